/*
 * Reads the loot table stage by stage and flattens it into a row for each level. ReadStageOdds
 * reads and checks what the levels of a stage share, before any of them is read. ReadLevel then
 * completes a copy of those odds with the level's own values.
 */
#include "game/core/tables/LootTable.h"

#include <algorithm>

#include "engine/io/Table.h"
#include "game/core/items/ItemInfo.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

namespace {

template <size_t length>
void ReadArray(FieldVisitor& field, std::string_view name, std::array<int, length>& values) {
    std::vector<int> list;
    ReadList(field, name, list, length);
    // Copies no more than the list holds, so after a short list the remaining elements keep their
    // values.
    std::copy_n(list.begin(), std::min(length, list.size()), values.begin());
}

void ReadChances(FieldVisitor& field, std::string_view name, std::array<int, 2>& chances) {
    ReadArray(field, name, chances);
    // Chances of 50 and 30 make 80 and pass; 70 and 40 make 110 and fail.
    Require(field, name, chances[0] + chances[1] <= 100, "the chances add up to more than 100");
}

DataItemDropInfo ReadStageOdds(FieldVisitor& field) {
    DataItemDropInfo odds;
    field("drop", odds.drop);
    ReadChances(field, "typeItem", odds.typeItem);
    ReadChances(field, "typeItemDetail", odds.typeItemDetail);
    const std::vector<int>& sets = odds.listIdItem;
    ReadList(field, "listIdItem", odds.listIdItem, itemSetNames.size());
    // These are running totals: 20, 50, 100 stands for chances of 20, 30 and 50. An empty list
    // passes too, and is tested first because back() needs an element.
    Require(field, "listIdItem",
            sets.empty() || (std::ranges::is_sorted(sets) && sets.back() == 100),
            "each chance is added to those before it, up to 100");
    return odds;
}

// The row comes by value, so what one level writes does not reach the next.
DataItemDropInfo ReadLevel(FieldVisitor& field, DataItemDropInfo row) {
    field("gem", row.gem);
    ReadArray(field, "coin", row.coin);
    ReadArray(field, "stone", row.stone);
    field("maxCoin", row.maxCoin);
    field("drop", row.drop);
    return row;
}

}  // namespace

DataItemDrop LoadLootTable() {
    DataItemDrop loot;
    ReadTable("core/tables/DataItemDrop", [&](FieldVisitor& field) {
        ReadRows(field, "stages", stageCount, [&](size_t) {
            const DataItemDropInfo odds = ReadStageOdds(field);
            ReadRows(field, "levels", levelsPerStage,
                     [&](size_t) { loot.listData.push_back(ReadLevel(field, odds)); });
        });
    });
    return loot;
}

}  // namespace korvel
