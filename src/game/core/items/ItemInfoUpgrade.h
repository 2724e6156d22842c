#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/items/TypeItem.h"

namespace korvel {

/// Bonuses in percent and prices, by upgrade level. Only the lists of the item's kind are filled.
struct ItemUpgrade {
    std::vector<int> ratioDamage;
    std::vector<int> ratiohp;
    std::vector<int> ratioHit;
    std::vector<int> ratioRate;
    /// What it costs to go from that level to the next.
    std::vector<int64_t> coin;
};

struct ItemUpgrades {
    TypeItemDetail itemDetail = TypeItemDetail::None;
    ItemUpgrade itemUpgrades;
};

/// The upgrade tables, each by `RarityIndex`.
struct ItemInfoUpgrade {
    using ByRarity = std::array<ItemUpgrades, 3>;

    const ItemUpgrade& TableOf(TypeItem kind, TypeItemDetail rarity) const;

    ByRarity weaponUpgrade;
    ByRarity amuletUpgrade;
    ByRarity armorUpgade;
};

}  // namespace korvel
