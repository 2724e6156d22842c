#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ease.h"
#include "engine/render/camera/CameraShake.h"
#include "engine/scene/Component.h"

namespace korvel {

class Camera;

/// A line that the edge of the view keeps within while it is on. Giving it in a tree turns it on.
struct CameraBound {
    float value = 0;
    bool on = false;
};

void VisitField(FieldVisitor& field, CameraBound& bound);

/// Moves the `Camera` of its node, in game time, after everything else has moved.
class CameraRig : public Component {
public:
    struct Target {
        Ref<Node> node;
        /// Its weight among the targets, along each axis.
        Vec2 influence{1};
        Vec2 offset{0};
    };

    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    /// Forgets the movement so far and carries on from where the node is.
    void ResetMovement() { lastGoal.reset(); }
    /// Goes to its goal in the next frame without gliding, as it does in its first.
    void Snap() { snapping = true; }

    void ChangeHalfHeight(float halfHeight, float seconds, Ease ease = Ease::inOutQuad);
    /// The world appears out of `transitionColor`, or sinks into it and stays there.
    void TransitionEnter();
    void TransitionExit();

    std::vector<Target> targets;
    /// Added to the targets' centre.
    Vec2 offset{0};
    bool followX = true;
    bool followY = true;
    /// How many seconds it trails a moving target.
    Vec2 smoothness{0.15f};

    /// Where two leave less room than the view needs, it is centred between them. A bound that is
    /// moved into the view pushes it smoothly.
    CameraBound left;
    CameraBound right;
    CameraBound top;
    CameraBound bottom;

    CameraShake shake;

    /// Widens the view by up to the share `speedZoomAmount`, reached at `speedZoomSpeed`.
    bool speedZoom = false;
    float speedZoomAmount = 0.1f;
    float speedZoomSpeed = 10;

    Color transitionColor = black;
    float enterTime = 0.5f;
    float exitTime = 0.5f;

private:
    struct Change {
        float Advance(float seconds);
        bool IsOver() const { return elapsed >= duration; }

        float from = 0;
        float to = 0;
        float duration = 0;
        Ease ease = Ease::linear;
        float elapsed = 0;
    };

    void LateUpdate() override;

    Camera& Lens() const;
    void AdvanceChanges(float seconds);
    Vec2 Goal(Vec2 position) const;
    void Follow(float seconds);
    void ZoomBySpeed(float speed, float seconds);

    std::optional<Vec2> lastGoal;
    bool snapping = true;
    std::optional<Change> resizing;
    std::optional<Change> transition;
};

}  // namespace korvel
