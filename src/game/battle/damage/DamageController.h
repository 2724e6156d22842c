#pragma once

#include "engine/scene/Component.h"
#include "game/battle/damage/DamageAttack.h"
#include "game/battle/hub/Sides.h"

namespace korvel {

/// Makes its node's collider hurt. A fighter that is touched by it asks it for the hit and takes
/// that; the object itself does nothing.
class DamageController : public Component, public Sided {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    /// The hit that the attacker is dealing at this moment, with this object's own effects. Without
    /// an attacker it is empty, and cannot hurt.
    DamageAttack GetDamage();

    /// The attacker: by default the fighter that the node is part of. See also `LaunchAttack`.
    Ref<BaseCharacterController> characterController;

    bool isAutoShock = false;
    bool isDecreaseSpeed = false;
    bool isDecreaseJump = false;
    /// Its hits bring only their effects.
    bool notDamage = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine DamagePerTime();

    /// The collider goes on and off, `time` seconds each, and so hits whoever stays in it again.
    bool isDamagePerTime = false;
    float time = 0.3f;
};

}  // namespace korvel
