/*
 * Builds the hit that a fighter takes from this object: the attacker's current hit, plus the
 * object's own effects. The attacker is set in the data, found among the parents, or written later
 * by ArmAttack.
 */
#include "game/battle/damage/DamageController.h"

#include "engine/physics/Collider.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/fighter/BaseCharacterController.h"

namespace korvel {

REGISTER_COMPONENT(DamageController);

void DamageController::Fields(FieldVisitor& field) {
    field("typeChar", typeChar);
    field("characterController", characterController);
    field("isDamagePerTime", isDamagePerTime);
    field("isAutoShock", isAutoShock);
    field("isDecreaseSpeed", isDecreaseSpeed);
    field("isDecreaseJump", isDecreaseJump);
    field("notDamage", notDamage);
    field("time", time);
}

std::string DamageController::Problem() const {
    return isDamagePerTime && !node().Get<Collider>() ? "there is no collider to pulse" : "";
}

void DamageController::OnCreate() {
    if (!characterController) characterController = node().GetInParents<BaseCharacterController>();
}

void DamageController::OnEnable() {
    if (isDamagePerTime) Run(DamagePerTime());
}

Routine DamageController::DamagePerTime() {
    const Ref<Collider> box = node().Get<Collider>();
    // Begins switched on. With a time of 0.3 a full cycle takes 0.6 seconds.
    for (bool on = true;; on = !on) {
        box->SetEnabled(on);
        co_await Seconds(time);
    }
}

DamageAttack DamageController::GetDamage() {
    if (!characterController) return {};

    DamageAttack hit = characterController->GetDamageAttack(0);
    // An Actor's hit keeps the attacker's own canHurt and names the attacker; for other kinds
    // canHurt is forced on.
    if (typeChar == TypeCharacter::Actor) {
        hit.characterController = characterController;
    } else {
        hit.canHurt = true;
    }
    if (notDamage) hit.damage = 0;
    // These flags can add an effect but not remove one that the attacker's hit already has.
    hit.isShock |= isAutoShock;
    hit.isDecreaseSpeed |= isDecreaseSpeed;
    hit.isDecreaseJump |= isDecreaseJump;

    PutOnSideOf(*characterController, node());
    return hit;
}

}  // namespace korvel
