/*
 * Gathers input as it arrives and shows it as a state that holds for a frame. `Press` and
 * `Release` record what the sources do, `LatchButtons` settles what the button queries read, and
 * `BeginFrame` swaps in the posted events.
 */
#include "engine/input/Input.h"

#include <utility>

namespace korvel {

Input::Button Input::StateOf(std::string_view button) {
    const auto found = Current().buttons.find(button);
    return found == Current().buttons.end() ? Button{} : found->second;
}

bool Input::Held(std::string_view button) {
    return StateOf(button).held;
}

bool Input::WentDown(std::string_view button) {
    return Held(button) && StateOf(button).changed;
}

bool Input::WentUp(std::string_view button) {
    return !Held(button) && StateOf(button).changed;
}

void Input::Press(std::string_view button) {
    Button& state = Current().buttons[std::string(button)];
    if (state.sources++ == 0) state.pressPending = true;
}

void Input::Release(std::string_view button) {
    Button& state = Current().buttons[std::string(button)];
    // Stops at zero, so that a stray release does not keep the next press from counting as the
    // first.
    state.sources = std::max(0, state.sources - 1);
}

void Input::SetLocked(std::string_view button, bool locked) {
    Current().buttons[std::string(button)].locked = locked;
}

void Input::BeginFrame() {
    frame = std::exchange(next, {});
    if (!frame.pointer.empty()) pointerPosition = frame.pointer.back().position;
}

void Input::LatchButtons() {
    for (auto& [name, button] : buttons) {
        // Forgets a press made under the lock: a button still held when unlocked reads as up until
        // it is pressed anew.
        if (button.locked) button.pressPending = false;
        const bool letGo = button.sources == 0 || button.locked;
        // A release and a press within one frame are shown one after the other.
        button.changed = button.pressPending || (button.held && letGo);
        if (!button.changed) continue;
        button.held = !button.held;
        // After a flip to up the pending press stays: a held button released and pressed again
        // reads as up now and down in the next frame.
        if (button.held) button.pressPending = false;
    }
}

}  // namespace korvel
