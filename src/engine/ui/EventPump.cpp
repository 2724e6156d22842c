/*
 * Drains SDL's event queue and reposts to `Input` what the game listens for. Pump gives each event
 * to Handle, which sorts them by type and passes keys, mouse and fingers on to helpers. Pointer
 * positions are turned into canvas coordinates on the way. The held keys and the finger numbers
 * outlive a pump, so a release in a later one still finds its press.
 */
#include "engine/ui/EventPump.h"

#include <SDL.h>

#include <optional>

#include "engine/render/Window.h"
#include "engine/ui/TextField.h"

namespace korvel {
namespace {

using Phase = PointerEvent::Phase;

std::optional<TypingEvent::Kind> EditOf(SDL_Keycode key) {
    using Kind = TypingEvent::Kind;
    switch (key) {
        case SDLK_BACKSPACE: return Kind::Backspace;
        case SDLK_DELETE: return Kind::Delete;
        case SDLK_LEFT: return Kind::Left;
        case SDLK_RIGHT: return Kind::Right;
        case SDLK_HOME: return Kind::Home;
        case SDLK_END: return Kind::End;
        case SDLK_TAB: return Kind::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Kind::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

EventPump::EventPump(Window& window, const std::vector<KeyBinding>& bindings) : window(window) {
    // Fingers are followed one by one, so none may count as the mouse as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Several keys may press the same button, but a key that is listed twice keeps the last button
    // only.
    for (const KeyBinding& binding : bindings)
        buttonOfKey[SDL_GetScancodeFromName(binding.key.c_str())] = binding.button;
}

bool EventPump::Pump(bool wait) {
    // Given no event to fill, SDL waits but leaves what arrived in the queue, so the loop below
    // still handles it.
    if (wait) SDL_WaitEvent(nullptr);
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event); any = true) Handle(event);
    return any;
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::Post(TypingEvent{.text = event.text.text}); break;
        case SDL_MOUSEMOTION: PostMouse(Phase::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                      event.button.y);
            break;
        // The precise value keeps the fractions of a notch that smooth wheels and touch pads
        // report.
        case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: PostFinger(Phase::Down, event); break;
        case SDL_FINGERMOTION: PostFinger(Phase::Move, event); break;
        case SDL_FINGERUP: PostFinger(Phase::Up, event); break;
        default: break;
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    const bool down = event.key.state == SDL_PRESSED;
    // Edits go by the key's meaning in the user's layout, buttons by its place on the keyboard.
    // Repeats count here, so holding Backspace goes on deleting; the check further down drops them
    // for buttons.
    if (const auto edit = EditOf(event.key.keysym.sym); edit && down)
        Input::Post(TypingEvent{.kind = *edit});

    const auto bound = buttonOfKey.find(event.key.keysym.scancode);
    if (bound == buttonOfKey.end() || event.key.repeat) return;
    const auto& [key, button] = *bound;
    const bool types = TextField::Focused() && button != Input::back;
    if (!down) {
        // Asks whether the key was holding its button, not whether a field has the focus now. A
        // key pressed before the field was focused still lets go, and one whose press was
        // swallowed sends no release.
        if (holdingKeys.erase(key) > 0) Input::Release(button);
    } else if (!types && holdingKeys.insert(key).second) {
        Input::Press(button);
    }
}

void EventPump::PostMouse(Phase phase, int x, int y) {
    // The mouse has the id 0. Fingers are numbered from 1, so the two never meet.
    Input::Post(PointerEvent{phase, 0, window.ToCanvas(Vec2(x, y))});
}

void EventPump::PostFinger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (phase == Phase::Down) idOfFinger[finger.fingerId] = ++lastFingerId;
    const auto known = idOfFinger.find(finger.fingerId);
    // A finger whose landing was not recorded has no number, and its moves and lift are dropped.
    if (known == idOfFinger.end()) return;
    // SDL gives finger positions as parts of the window from 0 to 1. Times the window's size, 0.5
    // across 800 becomes 400, the units that the mouse comes in.
    Input::Post(PointerEvent{phase, known->second,
                             window.ToCanvas(Vec2(finger.x, finger.y) * window.Size())});
    if (phase == Phase::Up) idOfFinger.erase(known);
}

}  // namespace korvel
