#pragma once

#include "engine/ui/layout/Arranger.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace korvel {

/// Moves its `content` by drag and by wheel, on real time. The node also needs a `Clip`.
class ScrollView : public PointerTarget, public Arranger {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;
    std::string Problem() const override;

    Node& Content() const { return *content; }
    /// How far the content has moved from its start.
    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Jumps there, as far as the content reaches by the end of the frame.
    void ScrollTo(float newOffset);

protected:
    void OnEnable() override { KeepArranged(*this); }

    /// 0 when it scrolls sideways, else 1.
    int Axis() const { return horizontal ? 0 : 1; }
    /// The way from the start of the content to its end.
    Vec2 Onwards() const { return horizontal ? Vec2(1, 0) : Vec2(0, -1); }
    /// Puts a child so far from the start of its parent.
    void PlaceAlong(Node& child, float distance) const;

private:
    void OnDisable() override;
    void Update() override;
    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool tap) override;
    bool OnWheel(float notches) override;
    bool Intercepts(const Touch& touch) const override;

    float Along(Vec2 screenPoint) const;
    float Overshoot() const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }
    void Coast(float seconds);
    void ArrangeBar();

    Ref<Node> content;
    /// A child that shows which part is in view.
    Ref<Node> bar;
    bool horizontal = false;

    float offset = 0;
    float velocity = 0;
    std::optional<int> finger;
    float fingerAt = 0;
    float offsetLastFrame = 0;
    /// Beyond an end because it was pulled or flung there, not because the content shrank.
    bool elastic = false;
};

}  // namespace korvel
