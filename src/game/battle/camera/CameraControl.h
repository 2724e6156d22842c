#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Camera;
class CameraRig;

/// What the battle may ask of the camera, whose rig is on the same node.
class CameraControl : public Component {
public:
    std::string Problem() const override;

    Camera& MainCamera() const;
    CameraRig& Rig() const;

    // The lines that the edges of the view keep within.
    float Left() const;
    float Right() const;
    float Top() const;
    float Bot() const;

    /// Never interrupts another shake.
    void SmallShake();
    /// For projectiles: a small shake, and none if the last one was of another kind.
    void ImpactShake();
    /// Replaces a small shake, and does not restart a big one.
    void BigShake();
    void HugeShake();

    /// Follows this node and no other.
    void SetTarget(Node& target, Vec2 offset = Vec2(0));
    void CameraFollow(bool x, bool y);
    void SetBound(float right, float left);
    void SetBoundLeft(float left);
    /// Glides there over three seconds.
    void SetBoundRight(float right);

    /// Slides the view sideways from its target. Ignored in the arena, and while a slide runs.
    void StartMoveOffset(float from, float to, float seconds);

    /// Whether the view widens with its speed.
    void SetZoom(bool isZoom);
    /// Changes the view's half height by `value` over `seconds`; calls back after `callbackDelay`.
    void Zoom(float value, bool isOut, float seconds, float callbackDelay, Action callback);
    /// By one unit. Zooming out ends by putting the battle in play.
    void Zoom(bool isOut, float seconds);
    void TransitionEnter();
    /// Calls back at once, not when the transition is over.
    void TransitionExit(const Action& callback = {});

private:
    /// In the order of the rig's presets.
    enum class TypeShake { small, big, huge };

    bool IsShaking() const;
    void Shake(TypeShake type);

    TypeShake typeShake = TypeShake::small;
    bool isMoved = false;
};

}  // namespace korvel
