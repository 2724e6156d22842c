/*
 * Works out what a won level pays, and later pays it. `Settle` compares the saved progress with
 * the level's drop row, rolls the items and saves the win. `Double` and `Sell` may then change
 * what is due, and `Credit` hands over the rest and empties the victory.
 */
#include "game/modes/campaign/Victory.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"
#include "engine/io/Prefs.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/items/DataItemDrop.h"
#include "game/core/progress/DataCoin.h"

namespace korvel {
namespace {

constexpr int wonItemLevel = 1;
// The map's equipment badge, which is not there to be told during a battle.
constexpr const char* equipmentBadgeKey = "noti10";
constexpr int equipmentBadgeOn = 10;

std::vector<std::optional<ItemInfo>> RollItems(const DataItemDropInfo& row, MapPosition place) {
    DataControl& data = *DataControl::Ins;
    std::vector<std::optional<ItemInfo>> items;
    // Each entry is a percentage with a roll of its own. At a chance of 30, a roll of 30 drops an
    // item and 31 does not. Once four items are held, the remaining entries are not rolled.
    for (const int chance : row.drop) {
        if (std::ssize(items) == Victory::maxItems) break;
        if (Random::Range(1, 101) > chance) continue;
        const ItemInfo* item =
            data.GetDataItemDrop().FindItemDrop(place.stage, place.level, data.dataItem);
        if (item) items.emplace_back(*item);
    }
    return items;
}

int PutInBag(const std::vector<std::optional<ItemInfo>>& items, int freeSlots) {
    DataItem2 bag = DataItem2::Load();
    int added = 0;
    for (const std::optional<ItemInfo>& item : items) {
        // Skips the places of sold items, which take no slot. With three items and two free slots,
        // two are added and the third is lost.
        if (!item || added >= freeSlots) continue;
        bag.Add(item->id, item->typeItem, item->typeItemDetail, wonItemLevel, 0);
        ++added;
    }
    // One save covers all the items, and the badge is lit only if that save succeeded.
    if (added > 0 && bag.Save()) Prefs::SetInt(equipmentBadgeKey, equipmentBadgeOn);
    return added;
}

}  // namespace

int Victory::StarsFor(float hp, float maxHp) {
    // In tenths, because 0.3f times a maximum can come out above its exact 30%.
    const double tenths = 10.0 * hp;
    // With a maximum of 100, 70 health gives 700 against 700 and so three stars, 30 gives two, and
    // 29 gives one.
    if (tenths >= 7.0 * maxHp) return 3;
    return tenths >= 3.0 * maxHp ? 2 : 1;
}

Payout Victory::Unpaid(const DataItemDropInfo& row, const DataLevel& progress, int stars) {
    Payout unpaid{.gem = progress.isReward ? 0 : row.gem};
    // Tiers count from 0, and coins and stones are marked separately. A level won with one star
    // and now with three pays only tiers 1 and 2, if tier 0 is marked.
    for (int tier = 0; tier < stars; ++tier) {
        if (!progress.isRewardCoins.at(tier)) unpaid.coin += row.coin.at(tier);
        if (!progress.isRewardStone.at(tier)) unpaid.stone += row.stone.at(tier);
    }
    return unpaid;
}

Victory Victory::Settle(MapPosition place, int stars, int coinCollect) {
    Victory victory;
    victory.place = place;
    victory.stars = stars;

    DataListMap campaign = DataListMap::Load();
    const DataLevel* progress = campaign.FindLevel(place.stage, place.level);
    const auto* row = DataControl::Ins->GetDataItemDrop().Find(place.stage, place.level);
    // A level missing from the progress or the table still pays the coins picked up, but gives no
    // items and is no first clear.
    if (progress && row) {
        victory.isFirstClear = !progress->isReward;
        victory.pay = Unpaid(*row, *progress, stars);
        victory.items = RollItems(*row, place);
    }
    // The bonus covers the picked-up coins as well: 100 and 20 become 240 with double coins.
    victory.pay.coin = WithCoinBonus(victory.pay.coin + coinCollect);

    // Has to come after the pay is worked out, since it changes the progress that `Unpaid` reads.
    campaign.OpenNextMap(place.stage, place.level, false, stars);
    campaign.Save();
    return victory;
}

void Victory::Double() {
    pay.coin *= 2;
    pay.gem *= 2;
}

void Victory::Sell(int index) {
    // The place is emptied rather than erased, so the other indexes hold and a second sale of the
    // same one pays nothing.
    if (const std::optional<ItemInfo> item = std::exchange(items.at(index), std::nullopt))
        DataControl::Ins->SaveDataCoin(PriceOfWonItem(*item));
}

int Victory::CountItems() const {
    const auto isHeld = [](const std::optional<ItemInfo>& item) { return item.has_value(); };
    return static_cast<int>(std::ranges::count_if(items, isHeld));
}

/// Goes straight to the files, since the data hub may be gone when the game is closing.
int Victory::Credit(int freeSlots) {
    // Items and pay are both emptied as they are taken, so a second call credits nothing.
    const int added = PutInBag(std::exchange(items, {}), freeSlots);
    const Payout due = std::exchange(pay, {});
    DataCoin::Change(&DataCoin::coin, due.coin);
    DataCoin::Change(&DataCoin::gem, due.gem);
    DataCoin::Change(&DataCoin::stone, due.stone);
    return added;
}

int64_t PriceOfWonItem(const ItemInfo& item) {
    // Priced at the level at which `PutInBag` would store the item.
    return DataControl::Ins->GetSellItem(item.id, item.typeItem, item.typeItemDetail, wonItemLevel);
}

int64_t WithCoinBonus(int64_t coins) {
    return DataControl::Ins->GetDoubleCoin() ? 2 * coins : coins;
}

}  // namespace korvel
