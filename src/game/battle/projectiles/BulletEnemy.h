#pragma once

#include "engine/scene/Template.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/sound/TypeClip.h"

namespace korvel {

/// A projectile of an enemy or a boss. It ends on the hero. On the ground it blinks out if its own
/// node has a sprite, and otherwise ends at once if it `canDestroy`.
class BulletEnemy : public BulletControl {
public:
    void Fields(FieldVisitor& field) override;

    /// Level legs of `distance`, until it is out of sight.
    void MoveLevel(int sign);
    /// Legs of `dir`, for which `timeMove` counts as a speed.
    void MoveAlong(int sign, Vec2 dir);

    /// Leaves its end effect.
    void Recycle() override;

private:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void StayOnGround();
    void DropOnGround();
    void SetResting(bool resting);
    Routine AnimateRecycle();

    /// Whether it leaves `effect`, which hurts for the same attacker if it can.
    bool usingEffect = false;
    Template effect;
    /// Played on the hero and on the ground.
    TypeClip typeClip = TypeClip::start;
    bool isShake = false;
    /// It stays where it meets the ground, with `effectCollison` at the height of
    /// `posYSpawnEffect`.
    bool isHoldInLand = false;
    Template effectCollison;
    Ref<Node> posYSpawnEffect;
};

}  // namespace korvel
