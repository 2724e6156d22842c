/*
 * Turns the events of an attack clip into a blow, either through hit box 0 or through an effect
 * launched at posCallSkill. With the hit box, OnStrike and OnStrikeEnd work as a pair, the second
 * switching off what the first switched on. With the effect, the end event does nothing.
 */
#include "game/enemies/EnemyCloseFight.h"

#include "engine/animation/Tween.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

REGISTER_COMPONENT(EnemyCloseFight);

void EnemyCloseFight::Fields(FieldVisitor& field) {
    EnemyControl::Fields(field);
    field("isUseEffect", isUseEffect);
    field("effectSkill", effectSkill);
    field("posCallSkill", posCallSkill);
}

std::string EnemyCloseFight::Problem() const {
    // OnStrike uses both without a check, so they are required as soon as isUseEffect is set.
    if (isUseEffect && !(effectSkill && posCallSkill))
        return "isUseEffect needs effectSkill and posCallSkill";
    return EnemyControl::Problem();
}

void EnemyCloseFight::OnStrike(const std::string& /*clip*/) {
    if (isUseEffect) {
        Launch<EffectSkill>(effectSkill, posCallSkill->WorldPosition()).Play();
    } else {
        SetHitBox(0, true);
    }
    SoundManager::PlayClip(typeClipAtk);
    timeAttack.Restart();
}

void EnemyCloseFight::OnStrikeEnd(const std::string& /*clip*/) {
    if (!isUseEffect) SetHitBox(0, false);
}

void EnemyCloseFight::OnMoveEndEvent(const std::string& /*clip*/) {
    StopBody();
    Tween::Kill(node());
}

}  // namespace korvel
