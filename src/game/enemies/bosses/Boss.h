#pragma once

#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// What the bosses share. A boss acts from its first frame, tries its moves in a fixed order, takes
/// hits without flinching, and dies in slow motion.
class Boss : public EnemyCloseFight {
protected:
    void MovementAndAttack() final;
    /// Starts at most one move, or walks. The distance is along x.
    virtual void Decide(float distance) = 0;

    /// Starts the move if its cool-down is over, and says whether it did. When `clip` completes,
    /// the move ends and the cool-down starts.
    bool TryMove(Cooldown& cooldown, const std::string& clip, std::optional<TypeClip> sound = {});
    /// Lets a move go on with another clip, whose completion then ends it.
    void ContinueMove(const std::string& clip);
    void Idle() { PlayLoop(aniNormal); }
    /// A skill's damage at the boss's level.
    float SkillDamage(float base) const;

    void OnStrike(const std::string& /*clip*/) override {}
    void OnStrikeEnd(const std::string& /*clip*/) override {}
    void OnMoveEvent(const std::string& /*clip*/) override {}
    void OnMoveEndEvent(const std::string& clip) override;
    void OnClipEnd(const std::string& clip) override;

    void OnTakeDamage(const DamageAttack& hit) override;
    /// After a hit that can hurt has taken its health.
    virtual void OnWounded(const DamageAttack& /*hit*/) {}
    void Die() override;
    /// The slow motion, the drops and the events of a death.
    void CountAsSlain();

    int dropRolls = 1;

private:
    Cooldown* moveCooldown = nullptr;
    std::string closingClip;
};

}  // namespace korvel
