/*
 * Heals at once, or hands the hero and an effect to that effect's own timer.
 */
#include "game/frontend/battle/buffs/UIItemBuff.h"

#include "game/battle/hero/PlayerControl.h"
#include "game/frontend/battle/buffs/BuffEffects.h"
#include "game/frontend/battle/buffs/BuffTimer.h"

namespace korvel {

REGISTER_COMPONENT(UIItemBuff);

void UIItemBuff::Fields(FieldVisitor& field) {
    field("damage", damage);
    field("shield", shield);
    field("seconds", seconds);
    field("healShare", healShare);
}

void UIItemBuff::StartBuffHp(PlayerControl& hero) {
    hero.Heal(healShare);
}

void UIItemBuff::StartBuffDamage(PlayerControl& hero) {
    // Damage and shield run side by side, while a second pickup of one kind starts its full time
    // over.
    damage->Begin(hero, seconds, BuffEffects::Damage);
}

void UIItemBuff::StartBuffShield(PlayerControl& hero) {
    shield->Begin(hero, seconds, BuffEffects::Shield);
}

}  // namespace korvel
