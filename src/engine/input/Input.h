#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace korvel {

/// A finger, or the mouse with its left button. Positions are those of a canvas.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    /// The same from a press to its release. The mouse is 0, and also moves while not pressed.
    int id = 0;
    Vec2 position{0};
};

/// What was typed: some text, or a key that edits.
struct TypingEvent {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Tab, Enter };

    Kind kind = Kind::Text;
    std::string text;
};

/// What the player does, frame by frame. Named buttons such as "Attack" are held by keys and by
/// the pad on the screen alike.
class Input : public Service<Input> {
public:
    /// The back key, which no screen draws.
    static constexpr std::string_view back = "Back";

    static bool Held(std::string_view button);
    static bool WentDown(std::string_view button);
    static bool WentUp(std::string_view button);

    static std::span<const PointerEvent> PointerEvents() { return Current().frame.pointer; }
    /// Where the mouse or a finger last was.
    static Vec2 PointerPosition() { return Current().pointerPosition; }
    /// Notches of the wheel in this frame; up is positive.
    static float Wheel() { return Current().frame.wheel; }
    static std::span<const TypingEvent> Typed() { return Current().frame.typing; }

    /// A button is held while any of its sources holds it. A change shows at once if the frame's
    /// updates have not begun and else in the next frame, and a press lasts at least a frame.
    static void Press(std::string_view button);
    static void Release(std::string_view button);
    /// A locked button reads as up, whatever holds it.
    static void SetLocked(std::string_view button, bool locked);

    // For the window and the playtest driver. These show in the next frame.
    static void Post(PointerEvent event) { Current().next.pointer.push_back(event); }
    static void Post(TypingEvent event) { Current().next.typing.push_back(std::move(event)); }
    static void PostWheel(float notches) { Current().next.wheel += notches; }

    /// Hands over the posted events.
    void BeginFrame();
    /// Settles the buttons for this frame, once the interface has seen the pointer.
    void LatchButtons();

private:
    struct Events {
        std::vector<PointerEvent> pointer;
        std::vector<TypingEvent> typing;
        float wheel = 0;
    };

    struct Button {
        int sources = 0;
        bool pressPending = false;
        bool locked = false;
        bool held = false;
        bool changed = false;
    };

    static Button StateOf(std::string_view button);

    Events frame;
    Events next;
    Vec2 pointerPosition{0};
    std::map<std::string, Button, std::less<>> buttons;
};

}  // namespace korvel
