/*
 * Reads the forge tables: what an item's stars add and what the next star costs.
 */
#include "game/core/items/EpItemData.h"

#include "engine/base/Lists.h"

namespace korvel {

ForgeBonus EpWeaponData::BonusAt(int star) const {
    if (star < 1) return {};
    // The first star reads index 0; without stars there is no bonus to read.
    const int index = star - 1;
    return {
        .damage = AtClamped(ratioDamage, index),
        .hp = AtClamped(ratiohp, index),
        .hit = AtClamped(ratioHit, index),
        .rate = AtClamped(ratioRate, index),
        .cooldown = AtClamped(forgeCooldown, index),
        .decreaseDmg = AtClamped(forgeDecreaseDmg, index),
        .addExp = AtClamped(forgeAddExp, index),
    };
}

ForgeAttempt EpWeaponData::AttemptFrom(int star) const {
    // Indexed by the stars already held, so an item with 0 stars reads the price of its first at
    // index 0.
    return {AtClamped(stoneNeed, star), AtClamped(coinNeed, star), AtClamped(ratioSuccess, star)};
}

const EpWeaponDatas* EpItemData::FindItem(int id) const {
    // Should two tables share an id, weapons win over armour, and armour over amulets.
    for (const auto* items : {&epItemsWeapon, &epItemsArmor, &epItemsAmulet}) {
        if (const EpWeaponDatas* item = FindBy(*items, &EpWeaponDatas::id, id)) return item;
    }
    return nullptr;
}

const EpWeaponData& EpItemData::RowOf(int id, TypeItemDetail rarity) const {
    // Static, so that the returned reference outlives the call.
    static const EpWeaponData empty;
    const EpWeaponDatas* item = FindItem(id);
    return item ? item->epTypeItem[RarityIndex(rarity)] : empty;
}

}  // namespace korvel
