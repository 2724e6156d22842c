/*
 * Turns touches on a control into one named button of `Input`. Presses, lifts and resets all pass
 * through Hold, which forwards changes only, so each press it sends gets one release.
 */
#include "engine/ui/PadButton.h"

#include "engine/input/Input.h"

namespace korvel {

REGISTER_COMPONENT(PadButton);

void PadButton::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("button", button);
}

void PadButton::Arrange() {
    Control::Arrange();
    Input::SetLocked(button, !interactable);
}

void PadButton::OnDestroy() {
    Input::SetLocked(button, false);
}

void PadButton::Reset() {
    Control::OnDisable();
    Hold(false);
}

void PadButton::OnPress(const Touch& touch) {
    Control::OnPress(touch);
    Hold(true);
}

void PadButton::OnRelease(const Touch& touch, bool tap) {
    Control::OnRelease(touch, tap);
    // Asked after Control has dealt with the release, so the button stays held while Control still
    // counts as pressed.
    Hold(IsPressed());
}

ControlState PadButton::CurrentState() const {
    // Shows it pressed also when something else, such as a key, holds the button.
    return interactable && Input::Held(button) ? ControlState::Pressed : Control::CurrentState();
}

void PadButton::Hold(bool held) {
    if (std::exchange(holding, held) == held) return;
    if (held) {
        Input::Press(button);
    } else {
        Input::Release(button);
    }
}

}  // namespace korvel
