#pragma once

#include <cstdint>

#include "game/battle/hero/HeroStats.h"
#include "game/core/items/DataItem2.h"
#include "game/core/items/EpItemData.h"

/// What an entry of the bag is worth, as the bag's screens tell it.
namespace korvel::ItemStats {

/// The four stats at an upgrade level, as the hero's totals count them.
HeroStats At(const DataItemInfo2& entry, int level, const ForgeBonus& forge = {});
/// The same at the entry's own level, as it would be with this many stars.
HeroStats WithStars(const DataItemInfo2& entry, int stars);
const EpWeaponData& ForgeRow(const DataItemInfo2& entry);

int MaxLevel(const DataItemInfo2& entry);
/// The coins for the next level; 0 beyond the price list.
int64_t GetCostUpgrade(const DataItemInfo2& entry);
/// A stack counts as one potion.
int64_t SalePrice(const DataItem2::Entries& entries);

}  // namespace korvel::ItemStats
