#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Looks at the world from ten units in front of its node.
class Camera : public Component {
public:
    static constexpr float defaultFieldOfView = 43;

    /// The one that was enabled last, or none.
    static Camera* Main();
    /// What the screen shows of the world. With no camera, the default view around the origin.
    static Rect View();
    /// Canvas points count from the centre of the screen.
    static Vec2 WorldToCanvas(Vec2 point);
    static Vec2 CanvasToWorld(Vec2 point);

    void Fields(FieldVisitor& field) override;

    /// In world units, as the field of view gives it.
    float HalfHeight() const;
    void SetHalfHeight(float halfHeight);
    Vec2 ViewSize() const;
    Rect VisibleRect() const;

    /// Vertical, in degrees.
    float fieldOfView = defaultFieldOfView;
    Color background = black;
    /// Laid over the whole world, under the interface.
    Color veil{0, 0, 0, 0};

    // Passing changes of the view that leave the node and the field of view alone.
    Vec2 shake{0};
    float widening = 1;

    /// A rig tells here that the view is final for this frame.
    Signal<> moved;

private:
    void OnEnable() override;
};

}  // namespace korvel
