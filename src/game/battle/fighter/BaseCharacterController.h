#pragma once

#include <string>
#include <string_view>

#include "game/battle/damage/DamageAttack.h"
#include "game/core/BattleTypes.h"
#include "game/core/services/OverridableBehaviour1.h"

namespace korvel {

class AnimatedFigure;
class Rigidbody;

/// What heroes, enemies and pets share: health, the hit being dealt, a figure and a body.
class BaseCharacterController : public OverridableBehaviour1 {
public:
    void Fields(FieldVisitor& field) override;

    /// Only notes the input, in `MoveDir`.
    virtual void MoveHorizontal(float x) { MoveDir = {x, 0}; }
    virtual void FlipCharacter(bool isFlip) { node().flipped = isFlip; }
    bool IsFlipChar() const { return node().flipped; }
    /// The way that the node's own x axis points: 1 or -1.
    int FacingSign() const { return IsFlipChar() ? -1 : 1; }

    /// The hit being dealt. The bonus does not count for a skill.
    virtual DamageAttack GetDamageAttack(float bonusDamage);
    /// Subtracts the damage, and marks the fighter dead at 0.
    virtual void TakeDamage(const DamageAttack& damageValue);
    /// The share of health that is left, rounded up to whole percent.
    float GetPercentHp() const;
    /// Where its body is in the world: the shapes on its own node.
    Rect Body() const;

    /// The side that the objects it launches are put on.
    virtual bool IsEnemySide() const { return typeCharacter == TypeCharacter::Enemy; }
    /// Moves the fighter and all its hit boxes to the enemy side.
    void SetupEnemy();

    /// Does nothing if that clip is already the current one, or the name is empty.
    void SetAnimation(std::string_view nameAni, bool loop, bool isMix, float timeMix = 0.1f);
    /// Plays the clip once from its start, even if it is the current one.
    void SetAnimation(std::string_view nameAni);
    /// A clip stays current after it has completed.
    const std::string& CurrentAnimation() const;
    void SetSkin(std::string_view skin);

    TypeCharacter typeCharacter = TypeCharacter::Actor;
    /// Full health.
    float hp = 0;
    float currentHP = 0;
    bool isDead = false;
    /// What an enemy's defeat gives in the campaign; a hero's progress within its level.
    float exp = 0;
    // What an enemy's defeat gives in the other modes.
    float expTournament = 0;
    float scoreTournament = 1;
    float moveSpeed = 0;
    /// The percentage that a hero's `UpdateSpeed` adds to `moveSpeed`.
    int decreaseSpeed = 20;
    Vec2 MoveDir{0};

    /// An attack or a skill is being played.
    bool isAttacking = false;
    bool isSkill = false;
    /// The chance of a critical hit and its extra damage, both in percent.
    float critRate = 0;
    float critHit = 0;

    // The hit being dealt.
    float attack = 0;
    /// Takes the place of `attack` during a skill.
    float attackMagic = 0;
    bool isCrit = false;
    bool isDamageFall = false;
    bool isDamagePush = false;
    bool isAddBlood = false;
    bool isShock = false;
    float timeShock = 0;

    // Found on creation: the first figure below the node, and the node's own body, if any.
    Ref<AnimatedFigure> ani;
    Ref<Rigidbody> rib;

protected:
    void OnCreate() override;
    /// Refills the health and undoes any turn.
    void OnEnable() override;

    // What the figure reports.
    virtual void State_Start(const std::string& /*clip*/) {}
    virtual void State_Event(const std::string& /*clip*/, const std::string& /*event*/) {}
    virtual void State_Complete(const std::string& /*clip*/) {}
};

}  // namespace korvel
