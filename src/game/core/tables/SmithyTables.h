#pragma once

#include "game/core/items/DataItem.h"
#include "game/core/items/EpItemData.h"
#include "game/core/items/ItemInfoUpgrade.h"

namespace korvel {

ItemInfoUpgrade LoadUpgradeTable();

/// Gives every item of the catalogue the rows of its kind, with coin prices scaled for its set.
EpItemData LoadForgeTable(const DataItem& catalogue);

}  // namespace korvel
