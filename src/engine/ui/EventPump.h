#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace korvel {

class Window;

struct KeyBinding {
    /// A key by its place on a US keyboard, as SDL names it: "A", "Left Shift".
    std::string key;
    std::string button;
};

/// Passes the window's mouse, fingers and keys on to `Input`. While a text field has the keyboard,
/// keys press no button but the back key.
class EventPump {
public:
    EventPump(Window& window, const std::vector<KeyBinding>& bindings);

    /// Handles all that has happened, first waiting for something if asked to. Whether anything
    /// happened at all.
    bool Pump(bool wait);

    bool IsCloseRequested() const { return closeRequested; }

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void PostMouse(PointerEvent::Phase phase, int x, int y);
    void PostFinger(PointerEvent::Phase phase, const SDL_Event& event);

    Window& window;
    std::map<int, std::string> buttonOfKey;
    std::set<int> holdingKeys;
    std::map<int64_t, int> idOfFinger;
    int lastFingerId = 0;
    bool closeRequested = false;
};

}  // namespace korvel
