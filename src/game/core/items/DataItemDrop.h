#pragma once

#include <array>
#include <vector>

namespace korvel {

struct DataItem;
struct ItemInfo;

/// What one campaign level pays. Chances are in percent.
struct DataItemDropInfo {
    /// For the first victory.
    int gem = 0;
    /// For the first time that one, two and three stars are reached.
    std::array<int, 3> stone{};
    std::array<int, 3> coin{};
    /// How many coins the level's enemies may drop.
    int maxCoin = 0;
    /// The chance of each item that may be won.
    std::vector<int> drop;
    /// The chances of a weapon and of armour; the rest are amulets.
    std::array<int, 2> typeItem{};
    /// The chances of Normal and of Rare; the rest are Legendary.
    std::array<int, 2> typeItemDetail{};
    /// The chance of each item set, added to those before it.
    std::vector<int> listIdItem;
};

/// The loot table.
struct DataItemDrop {
    /// Stage and level count from 0. Null for a level without a row.
    const DataItemDropInfo* Find(int stage, int level) const;
    /// Rolls one won item. Null for a level without a row.
    const ItemInfo* FindItemDrop(int stage, int level, const DataItem& dataItem) const;

    std::vector<DataItemDropInfo> listData;
};

}  // namespace korvel
