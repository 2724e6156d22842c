#pragma once

#include "game/battle/enemy/EnemyControl.h"

namespace korvel {

/// An enemy that shoots at either attack event: in a lob, or down at a hero who is close. It waits
/// for its cool-down only after a hit reaction.
class EnemyShoot : public EnemyControl {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

private:
    void OnStrike(const std::string& /*clip*/) override { Fire(); }
    void OnStrikeEnd(const std::string& /*clip*/) override { Fire(); }

    void Fire();
    void ShootDown(Node& shot) const;
    void Lob(Node& shot) const;

    /// A `BulletControl` with a `Rigidbody`, and perhaps a `MovementCurve`.
    Template bullet;
    Ref<Node> posGun;
    /// About how far beyond the hero a lob aims.
    float distanceTarget = 2;
};

}  // namespace korvel
