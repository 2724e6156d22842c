/*
 * Turns the item's type into one call on the arena's buff panel, so timing and strength are
 * decided there and not by the item.
 */
#include "game/frontend/battle/buffs/ItemArena.h"

#include "game/frontend/battle/CanvasGamePlay.h"
#include "game/frontend/battle/buffs/UIItemBuffArena.h"

namespace korvel {

REGISTER_COMPONENT(ItemArena);

void ItemArena::OnCollect(PlayerControl& collector) const {
    UIItemBuffArena& buffs = *CanvasGamePlay::Ins->uiItemBuffArena;
    switch (typeItem) {
        case TypeItemArena::damage: return buffs.StartBuffDamage(collector);
        case TypeItemArena::hp: return buffs.StartBuffHp(collector);
        case TypeItemArena::speed: return buffs.StartBuffSpeed(collector);
        // Like hp, this acts once and starts no timer: it resets the skill cooldown.
        case TypeItemArena::mana: return buffs.StartBuffCooldown(collector);
        case TypeItemArena::shield: return buffs.StartBuffShield(collector);
    }
}

}  // namespace korvel
