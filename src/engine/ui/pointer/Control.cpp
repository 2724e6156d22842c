/*
 * Follows the fingers on a target, makes a tap of the last one's release, and hands the resulting
 * state to the widgets on and below its node each time it is arranged.
 */
#include "engine/ui/pointer/Control.h"

#include "engine/ui/Pointer.h"

namespace korvel {
namespace {

void Spread(const Node& node, ControlState state) {
    for (const auto& component : node.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->state = state;
    }
    for (const Node* child : node.Children()) {
        // A child that is a target itself is left out with all below it, so that an outer control
        // does not overwrite its state.
        if (!child->Get<PointerTarget>()) Spread(*child, state);
    }
}

}  // namespace

void Control::Fields(FieldVisitor& field) {
    PointerTarget::Fields(field);
    field("shades", shades);
}

void Control::Arrange() {
    const ControlState state = shades ? CurrentState() : ControlState::Normal;
    // Normal is spread just once, after another state. Other states are spread each time, which
    // also reaches widgets added meanwhile.
    if (state != ControlState::Normal || shown != ControlState::Normal) Spread(node(), state);
    shown = state;
}

ControlState Control::CurrentState() const {
    // The order decides: disabled wins over pressed, and pressed over hovered.
    if (!interactable) return ControlState::Disabled;
    if (IsPressed()) return ControlState::Pressed;
    return Pointer::Hovered() == this ? ControlState::Hovered : ControlState::Normal;
}

void Control::OnPress(const Touch& touch) {
    fingers.push_back(touch.id);
}

void Control::OnRelease(const Touch& touch, bool tap) {
    // A finger that is not on the list, such as after `OnDisable` emptied it, does nothing. With
    // two fingers down, only the second release can tap.
    if (std::erase(fingers, touch.id) > 0 && fingers.empty() && tap) OnTap(touch);
}

}  // namespace korvel
