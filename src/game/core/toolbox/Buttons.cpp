/*
 * Gives clicks a sound and a pulse before their action, and switches buttons and groups on or off.
 * OnClick leads to the button's AnimateBtn, which plays the sound and leaves the pulse and the
 * action to the one for nodes.
 */
#include "game/core/toolbox/Buttons.h"

#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"

namespace korvel::Extension {
namespace {

constexpr float pressedScale = 0.9f;
constexpr float pressSeconds = 0.03f;

}  // namespace

void OnClick(Button& button, Object& owner, Action action) {
    button.clicked.Disconnect(owner);
    button.clicked.Connect(owner, [&button, action = Action(Guard(owner, std::move(action)))] {
        AnimateBtn(button, action);
    });
}

void AnimateBtn(Button& button, Action action) {
    // Tested before the sound, so that a dropped click is silent too.
    if (Tween::IsRunning(button.node())) return;
    SoundManager::PlayClip(TypeClip::click);
    AnimateBtn(button.node(), std::move(action));
}

void AnimateBtn(Node& target, Action action) {
    if (Tween::IsRunning(target)) return;
    Tween::Kill(target);
    target.scale = Vec2(1);
    // Shrinks to 0.9 and returns, 0.03 seconds each way, so the action waits about 0.06 seconds.
    const Tween pulse =
        Tween::Scale(target, pressedScale, pressSeconds).Loops(2, LoopKind::yoyo).Unscaled();
    if (action) pulse.OnComplete(std::move(action));
}

// Switching on sets the label's alpha to 1, whatever it was before.
void HideButton(Button& button, bool interactable, float alpha) {
    button.interactable = interactable;
    if (Text* label = button.node().GetInChildren<Text>())
        label->color.a = interactable ? 1 : alpha;
}

void Hide(Group& group, bool interactable, float alpha) {
    group.interactable = interactable;
    group.alpha = interactable ? 1 : alpha;
}

}  // namespace korvel::Extension
