/*
 * Ties attack objects to the fighter they hurt for. ArmAttack writes the attacker into a whole
 * node tree, and AttackerOf reads it back, so that LaunchFollowUp can pass it on to the next
 * object.
 */
#include "game/battle/damage/LaunchAttack.h"

#include "game/battle/damage/DamageController.h"
#include "game/battle/fighter/BaseCharacterController.h"
#include "game/core/Config.h"

namespace korvel {

void PutOnSideOf(const BaseCharacterController& fighter, Node& object) {
    fighter.IsEnemySide() ? ChangeLayerToEnemy(object) : ChangeLayerToPlayer(object);
}

void ArmAttack(Node& object, BaseCharacterController* attacker) {
    object.ForEach([attacker](Node& part) {
        if (auto* damage = part.Get<DamageController>()) damage->characterController = attacker;
    });
    // Without an attacker there is no side to take, so tags and layers stay as they were.
    if (attacker) PutOnSideOf(*attacker, object);
}

BaseCharacterController* AttackerOf(const Node& object) {
    // The first one found can answer for the tree, since ArmAttack gives them all the same
    // attacker.
    const auto* damage = object.GetInChildren<DamageController>();
    return damage ? damage->characterController.get() : nullptr;
}

Node* LaunchFollowUp(const Node& origin, const Template& source, Vec2 position) {
    return source ? &LaunchAttack(AttackerOf(origin), source, position) : nullptr;
}

bool IsEnemyBody(const Node& touched) {
    // No attack touches a corpse, so one on that layer was killed by this very contact.
    return touched.layer == Config::LM_Enemy || touched.layer == Config::LM_Boss ||
           touched.layer == Config::LM_Dead_Enemy;
}

}  // namespace korvel
