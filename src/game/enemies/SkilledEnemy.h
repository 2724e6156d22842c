#pragma once

#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// A melee enemy with a skill that it uses whenever the hero is in range and the cool-down allows.
/// It is eager: neither its entrance nor a hit reaction keeps it from starting a move.
class SkilledEnemy : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnDisable() override;
    bool IsHeld() const override { return isDead || isShocked || isAttacking || isFall; }
    bool TrySkill(float distance) override;
    bool BacksOff(float /*distance*/) override { return false; }

    virtual void Skill() = 0;

    /// Starts a move whose hits deal this many times the attack of its level.
    void StartMove(std::string_view clip, float damageFactor, bool armoured = false);
    /// Ends a move and its armour, and starts its cool-down.
    void EndMove(Cooldown& cooldown);
    using EnemyControl::EndMove;

    /// The burst on the ground that heavy blows share.
    static void ShowImpact(const Node& at);

    Cooldown cooldownSkill;
    float offsetSkill = 4;
};

}  // namespace korvel
