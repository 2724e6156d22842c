#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/items/ItemInfo.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

struct DataItemDropInfo;

struct Payout {
    bool operator==(const Payout&) const = default;

    int64_t coin = 0;
    int64_t gem = 0;
    int stone = 0;
};

/// A won campaign level, and what it has yet to pay. None of this needs a scene:
///     Victory victory = Victory::Settle(place, Victory::StarsFor(hp, maxHp), coinsPickedUp);
///     victory.Credit(freeSlots);
struct Victory {
    /// As many as the victory screen has cells.
    static constexpr int maxItems = 4;

    /// From 1 to 3, by the health that is left.
    static int StarsFor(float hp, float maxHp);
    /// The first clear's gems and the star tiers that `progress` does not mark as paid.
    static Payout Unpaid(const DataItemDropInfo& row, const DataLevel& progress, int stars);
    /// Works out the pay from the saved progress and rolls the items. It then saves the victory,
    /// which opens the next level and moves `MapControl` on to it.
    static Victory Settle(MapPosition place, int stars, int coinCollect);

    /// For a watched video. Stones stay as they are.
    void Double();
    /// Pays for an item at once and leaves its place empty.
    void Sell(int index);
    int CountItems() const;
    /// Pays the currencies and bags the items that fit, and says how many those were. Afterwards
    /// there is nothing left to pay.
    int Credit(int freeSlots);

    MapPosition place;
    int stars = 0;
    bool isFirstClear = false;
    Payout pay;
    std::vector<std::optional<ItemInfo>> items;
};

/// What a won item sells for.
int64_t PriceOfWonItem(const ItemInfo& item);
/// Twice as many for a player who has bought double coins.
int64_t WithCoinBonus(int64_t coins);

}  // namespace korvel
