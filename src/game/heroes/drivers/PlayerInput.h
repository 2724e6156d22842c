#pragma once

#include "game/heroes/drivers/FightingDriver.h"

namespace korvel {

/// Drives the player's hero by the named buttons, and fights by itself while the pad's auto switch
/// is on. Any button but the attack switches that off.
class PlayerInput : public FightingDriver {
public:
    void Fields(FieldVisitor& field) override;
    void Drive() override;

private:
    void OnEnable() override { isMoveToSpawnEnemy = false; }

    void InputMove();
    void InputAttack();
    void InputSkills();

    void AutoFight();
    bool HasReachedTheField();
    void FindNearestTarget();
    void MovementAndAttack();
    bool TrySkill();

    Vec2 sizeBoxCheckTarget{31, 15};
    /// How near auto-fight comes before it attacks.
    float offsetXAtk = 2;
    bool isMoveToSpawnEnemy = false;
    uint64_t freshPressFrame = 0;
};

}  // namespace korvel
