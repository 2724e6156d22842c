#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

NAMED_ENUM(MissileStart, up, right);

/// Flies nose up, homes on the hero, and explodes on contact or when its time is over.
class Missile : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// `toTheRight` counts only for a missile that starts sideways.
    void Shoot(bool toTheRight);
    /// Aims at the middle of the hero, if a hero is within range.
    bool FindNearestTarget();

private:
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Chase();
    void Explode();

    MissileStart moveType = MissileStart::up;
    Template Explosion;
    float MoveSpeed = 5;
    float RotateSpeed = 1;
    /// It steers only while it has more than this many seconds left.
    float durationTarget = 4;
    /// Seconds until it steers again.
    float Tracking = 0.5f;
    bool IsChasing = false;

    float lifeTime = 10;
    bool isFlip = false;
    Ref<Node> Target;
    Vec2 offset{0};
};

}  // namespace korvel
