/*
 * Switches each buff's effect on the hero on or off, together with its visible sign. Calling with
 * false puts back the unbuffed state.
 */
#include "game/frontend/battle/buffs/BuffEffects.h"

#include "engine/animation/Afterimage.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {

void BuffEffects::Damage(PlayerControl& hero, bool on) {
    // The bonus is one and a half times the attack: 40 gives 60.
    hero.bonusAttack = on ? hero.attack * 150 / 100 : 0;
    hero.buffDamageItem->SetActive(on);
}

void BuffEffects::ArenaDamage(PlayerControl& hero, bool on) {
    hero.bonusAttack = on ? GameManager::Ins->spawnManager->playerControl->attack * 20 / 100 : 0;
    // Raises the bonus itself by a percentage: 40 with a bonusItemDamage of 50 becomes 60.
    hero.bonusAttack += ArenaMatch::Ins->bonusItemDamage * hero.bonusAttack / 100;
    hero.buffDamageItem->SetActive(on);
}

void BuffEffects::Shield(PlayerControl& hero, bool on) {
    hero.isProtectByItem = on;
    hero.shieldItem->SetActive(on);
}

void BuffEffects::Speed(PlayerControl& hero, bool on) {
    if (on) {
        hero.AddSpeed();
    } else {
        hero.ResetSpeed();
    }
    if (hero.afterimage) hero.afterimage->on = on;
}

}  // namespace korvel
