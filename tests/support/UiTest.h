#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace korvel {

/// An engine with a canvas, and fingers to touch it with. Each touch takes a frame.
class UiTest : public EngineTest {
protected:
    /// Puts nodes on a new canvas and lets them settle.
    void Show(const std::string& nodes);
    static Node& At(std::string_view path);

    template <class T>
    static T& The(std::string_view path) {
        return *Ref<T>(At(path).Get<T>());
    }

    void Down(Vec2 point, int finger = 0) { Post(PointerEvent::Phase::Down, point, finger); }
    void Move(Vec2 point, int finger = 0) { Post(PointerEvent::Phase::Move, point, finger); }
    void Up(Vec2 point, int finger = 0) { Post(PointerEvent::Phase::Up, point, finger); }
    void Tap(Vec2 point);
    /// Presses and moves at an even pace, without lifting.
    void Drag(Vec2 from, Vec2 to, int frames);

private:
    void Post(PointerEvent::Phase phase, Vec2 point, int finger);
};

}  // namespace korvel
