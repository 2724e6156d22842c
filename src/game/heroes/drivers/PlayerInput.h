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
    void OnEnable() override {
        isMoveToSpawnEnemy = false;
        askedSide = 0;
    }

    void InputMove();
    void TurnAsAsked();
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
    /// The side of the last arrow pressed that the hero has not turned to yet: -1, 1, or 0.
    int askedSide = 0;
};

}  // namespace korvel
