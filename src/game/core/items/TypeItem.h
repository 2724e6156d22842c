#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

/// An item's kind. `Skin` is armour and `Crytal` an amulet. Save files hold these numbers.
NAMED_ENUM(TypeItem, WeaponSwood = 0, WeaponHammer = 3, WeaponBow = 4, WeaponSpear = 5,
           WeaponDagger = 6, Skin = 1, Crytal = 2, Potion = 7);

/// An item's rarity.
NAMED_ENUM(TypeItemDetail, None, Normal, Rare, Legendary, End);

/// The kinds of goods in packs and rewards.
NAMED_ENUM(TypeItemIAP, coin, gem, removeAds, stone, ticket, bosster, exp, item);

constexpr bool IsWeapon(TypeItem kind) {
    return kind != TypeItem::Skin && kind != TypeItem::Crytal && kind != TypeItem::Potion;
}

/// The row of a rarity in a table of three. A value that is no rarity takes the nearest row.
constexpr int RarityIndex(TypeItemDetail rarity) {
    if (rarity <= TypeItemDetail::Normal) return 0;
    return rarity == TypeItemDetail::Rare ? 1 : 2;
}

/// How many hits of the combo a weapon of this rarity allows.
constexpr int ComboHitsOf(TypeItemDetail rarity) {
    return 3 + RarityIndex(rarity);
}

}  // namespace korvel
