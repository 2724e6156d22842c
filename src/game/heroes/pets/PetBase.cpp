/*
 * Holds what the pets share: Show sets side, facing and stats and then hands over to the pet's own
 * Enter, which builds its run from the helpers below.
 */
#include "game/heroes/pets/PetBase.h"

#include "engine/animation/Afterimage.h"
#include "engine/base/Random.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/core/heroes/DataPet.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

void PetBase::Fields(FieldVisitor& field) {
    BaseCharacterController::Fields(field);
    field("aniMove", aniMove, Names::Clip);
}

void PetBase::Show(Node& hero, const PetInfo& info, bool isEnemy) {
    typeCharacter = isEnemy ? TypeCharacter::Enemy : TypeCharacter::Actor;
    PutOnSideOf(*this, node());
    FlipCharacter(isEnemy);
    attack = attackTemp = info.damage;
    critRate = info.critRate;
    critHit = info.critDamge;
    isCrit = false;
    // Comes last because Enter may already roll for a critical hit or place the pet by its facing.
    Enter(hero.WorldPosition());
}

DamageAttack PetBase::GetDamageAttack(float bonusDamage) {
    DamageAttack hit = BaseCharacterController::GetDamageAttack(bonusDamage);
    // Overrides whatever the base class decided.
    hit.canHurt = true;
    return hit;
}

void PetBase::CheckCrit() {
    isCrit = critRate >= static_cast<float>(Random::Range(0, 100));
    // Starts from attackTemp each time, so criticals don't pile up: with 200 damage and a critHit
    // of 50, a critical gives 300 and the next plain roll 200 again.
    attack = isCrit ? attackTemp + attackTemp * critHit / 100 : attackTemp;
}

void PetBase::PlaceBehind(Vec2 owner, float distance, float left, float right) {
    const float x = owner.x - distance * static_cast<float>(FacingSign());
    // std::clamp requires that left is not greater than right.
    node().position = {std::clamp(x, left, right), owner.y};
}

void PetBase::ShowTrail(bool shown) {
    if (auto* ghost = node().GetInChildren<Afterimage>()) ghost->on = shown;
}

void PetBase::Linger(const std::string& clip, bool isMix, float seconds, Action next) {
    SetAnimation(clip, true, isMix);
    Extension::StartDelayMethod(*this, seconds, std::move(next));
}

}  // namespace korvel
