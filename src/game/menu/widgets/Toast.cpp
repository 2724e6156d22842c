/*
 * Shows a message by fading one group's alpha in and, once that completes, out again.
 */
#include "game/menu/widgets/Toast.h"

#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"

namespace korvel {
namespace {

constexpr float fadeInSeconds = 0.3f;
constexpr float holdSeconds = 1;
constexpr float fadeOutSeconds = 1;

}  // namespace

void Toast::Fields(FieldVisitor& field) {
    field("group", group);
    field("label", label);
}

void Toast::Show(std::string_view message) {
    label->SetPlainText(Tr(message));
    // The previous message's tween would otherwise go on changing the same alpha.
    Tween::Kill(*group);
    group->alpha = 0;
    // Full at 0.3 s, held until 1.3 s and gone at 2.3 s.
    Tween::Fade(*group, 1, fadeInSeconds).OnComplete([this] {
        Tween::Fade(*group, 0, fadeOutSeconds).Delay(holdSeconds);
    });
}

void Toast::Hide() {
    Tween::Kill(*group);
    group->alpha = 0;
}

REGISTER_COMPONENT(Toast);

}  // namespace korvel
