#pragma once

#include "engine/scene/Template.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/sound/TypeClip.h"

namespace korvel {

/// A hero's projectile, which bursts on the first enemy or on the ground unless told otherwise.
class BulletPlayer : public BulletControl {
public:
    void Fields(FieldVisitor& field) override;

    using BulletControl::MoveY;
    /// One upright leg of `distance`.
    void MoveY(int sign, Action callback);

private:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Strike();
    void Bounce();
    void MeetGround();
    void StayOnGround();
    void BlastAtPoint() const;
    Vec2 GroundBelow() const;

    /// It bounces once off the ground, and passes through enemies without a blast.
    bool canBound = false;
    /// It flies on after its first strike.
    bool canTrigger = false;
    /// It stays where it meets the ground, with `effectCollison` and `clip`.
    bool isHoldInLand = false;
    Template effectCollison;
    TypeClip clip = TypeClip::start;
    bool isShake = false;
    /// Its own blast, and the point of it where that goes off on the ground.
    Template boomb;
    Ref<Node> posBoom;

    /// It has struck an enemy.
    bool isTrigger = false;
    /// It has bounced.
    bool isGrounded = false;
};

}  // namespace korvel
