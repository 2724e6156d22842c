#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace korvel {

class Button;
struct PointerEvent;

/// Hands each finger, and the mouse, to the target that it comes down on.
class Pointer : public Service<Pointer> {
public:
    /// Is given the button and its `onClick`, which it may run later or not at all.
    using ClickHook = std::function<void(Button& button, Action click)>;

    /// Every node with a target at a point of the screen, topmost first.
    static std::vector<Node*> HitsAt(Vec2 point);

    /// The finger that has been down longest, whatever it is on.
    static std::optional<Touch> FirstTouch();
    /// The target under the mouse.
    static PointerTarget* Hovered() { return Current().hovered.get(); }

    /// Every click that a tree wires up goes through this, unless its button is `immediate`.
    ClickHook clickHook;
    /// A finger came down, on this target or on none.
    Signal<PointerTarget*> pressed;

    void Step();

private:
    struct Finger {
        Touch touch;
        /// What it came down on, even if that was deaf, until a drag is intercepted.
        Ref<PointerTarget> origin;
        Ref<PointerTarget> holder;
        bool slides = false;
    };

    void Handle(const PointerEvent& event);
    std::vector<Finger>::iterator FingerOf(int id);
    void Press(const PointerEvent& event);
    void Drag(Finger& finger);
    void Lift(int id, bool mayTap);
    void Wheel(float notches);
    static void HandOver(Finger& finger, PointerTarget* target);
    static PointerTarget* InterceptorOf(const Finger& finger);

    std::vector<Finger> fingers;
    std::optional<Vec2> mouse;
    Ref<PointerTarget> hovered;
};

}  // namespace korvel
