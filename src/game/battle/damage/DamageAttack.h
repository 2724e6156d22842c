#pragma once

#include "engine/base/Ref.h"

namespace korvel {

class BaseCharacterController;

/// One hit, on its way from the attacker to whoever takes it.
struct DamageAttack {
    float damage = 0;
    bool isFall = false;
    /// Heroes and bosses lose no health to a hit without it.
    bool canHurt = false;
    bool isSkill = false;
    /// Heals the attacker by a share of the damage.
    bool isAddBlood = false;
    bool isPushBack = false;
    bool isDecreaseSpeed = false;
    bool isDecreaseJump = false;
    /// Stuns for `timeShock` seconds.
    bool isShock = false;
    float timeShock = 0;
    bool isCrit = false;
    /// The attacker, when known.
    Ref<BaseCharacterController> characterController;
};

}  // namespace korvel
