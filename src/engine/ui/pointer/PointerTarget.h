#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// One finger, from its press to its release. Positions are those of a canvas.
struct Touch {
    int id = 0;
    Vec2 start{0};
    Vec2 position{0};
};

/// Makes its node's rectangle something that the pointer hits. Graphics alone are never hit.
class PointerTarget : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("interactable", interactable);
        field("margin", margin);
    }

    /// The node's live target. Of several, a `Blocker` counts last.
    static PointerTarget* On(const Node& node);

    /// Live and interactable, and so is every group around it.
    bool Hears() const;
    /// Whether a tap on it means something.
    virtual bool TakesTaps() const { return false; }

    /// When false it hears nothing, but still hides what lies beneath.
    bool interactable = true;
    /// How far beyond the rectangle it is still hit.
    float margin = 0;

protected:
    friend class Pointer;

    virtual void OnPress(const Touch& /*touch*/) {}
    virtual void OnDrag(const Touch& /*touch*/) {}
    /// Ends every press. It is a `tap` if the finger lifted with this still topmost under it.
    virtual void OnRelease(const Touch& /*touch*/, bool /*tap*/) {}
    /// Whether it used the notches; if not, the targets around it are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Whether it takes over a finger that came down on a target inside it.
    virtual bool Intercepts(const Touch& /*touch*/) const { return false; }
    /// Whether a finger may slide onto it from another such target, or from nothing.
    virtual bool TakesSlides() const { return false; }
};

/// Keeps the pointer from all that lies beneath. Over the whole screen, it makes a dialog modal.
class Blocker : public PointerTarget {};

}  // namespace korvel
