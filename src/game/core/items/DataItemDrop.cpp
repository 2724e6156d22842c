/*
 * Rolls the loot of a campaign level. `FindItemDrop` takes the level's row, rolls kind, rarity and
 * set independently, and has the catalogue turn the three into an item.
 */
#include "game/core/items/DataItemDrop.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/items/DataItem.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

namespace {

// Thresholds are running totals: with 50, 80 and 100, a roll of 60 gives the second set. A roll
// above them all gives the first.
std::string_view SetOfRoll(int roll, const std::vector<int>& thresholds) {
    for (size_t i = 0; i < std::min(thresholds.size(), itemSetNames.size()); ++i) {
        if (thresholds[i] >= roll) return itemSetNames[i];
    }
    return itemSetNames.front();
}

// With 40 and 30, rolls up to 40 give a weapon of a random kind, 41 to 70 armour, and higher ones
// an amulet.
TypeItem KindOfRoll(int roll, int weapon, int armour) {
    if (roll <= weapon) return weaponKinds[Random::Range(0, static_cast<int>(weaponKinds.size()))];
    return roll <= weapon + armour ? TypeItem::Skin : TypeItem::Crytal;
}

}  // namespace

const DataItemDropInfo* DataItemDrop::Find(int stage, int level) const {
    // Rows lie stage after stage, so a `level` of `levelsPerStage` or more would read a later
    // stage's row.
    return AtOrNull(listData, stage * levelsPerStage + level);
}

const ItemInfo* DataItemDrop::FindItemDrop(int stage, int level, const DataItem& dataItem) const {
    const DataItemDropInfo* row = Find(stage, level);
    if (!row) return nullptr;
    const int kindRoll = Random::Range(0, 101);
    const TypeItemDetail rarity =
        RarityOfRoll(Random::Range(1, 101), row->typeItemDetail[0], row->typeItemDetail[1]);
    const std::string_view set = SetOfRoll(Random::Range(1, 101), row->listIdItem);
    const TypeItem kind = KindOfRoll(kindRoll, row->typeItem[0], row->typeItem[1]);
    return dataItem.FindItemByName(kind, set, RarityIndex(rarity));
}

}  // namespace korvel
