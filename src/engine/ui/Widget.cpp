/*
 * Gives widgets the tint for their control's state, with hovered drawn like normal, and the length
 * of a drawing unit on a canvas or in the world.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Canvas.h"

namespace korvel {
namespace {

constexpr Color pressedShade{0.88f, 0.76f, 0.72f};
constexpr Color disabledShade{0.55f, 0.53f, 0.64f};

}  // namespace

Color Widget::Shade() const {
    if (state == ControlState::Pressed) return pressedShade;
    return state == ControlState::Disabled ? disabledShade : white;
}

float Widget::Unit() const {
    return node().GetInParents<Canvas>() ? 1 : worldUnit;
}

}  // namespace korvel
