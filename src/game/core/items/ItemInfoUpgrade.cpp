/*
 * Chooses the upgrade table for a kind and rarity; kinds other than armour and amulets, potions
 * included, read the weapon tables.
 */
#include "game/core/items/ItemInfoUpgrade.h"

namespace korvel {

const ItemUpgrade& ItemInfoUpgrade::TableOf(TypeItem kind, TypeItemDetail rarity) const {
    const int row = RarityIndex(rarity);
    if (kind == TypeItem::Skin) return armorUpgade[row].itemUpgrades;
    if (kind == TypeItem::Crytal) return amuletUpgrade[row].itemUpgrades;
    return weaponUpgrade[row].itemUpgrades;
}

}  // namespace korvel
