/*
 * Works out stats, level caps and prices from the tables in `DataControl`, and stores nothing. The
 * level and the stars can be given apart from the entry, so a caller can ask for values that the
 * entry has not reached.
 */
#include "game/economy/bag/ItemStats.h"

#include "game/core/DataControl.h"
#include "game/economy/bag/Bag.h"

namespace korvel::ItemStats {
namespace {

const ItemUpgrade& UpgradeTable(const DataItemInfo2& entry) {
    return DataControl::Ins->dataItemUpgrade.TableOf(entry.typeItem, entry.typeItemDetail);
}

}  // namespace

// Goes by the `level` argument and ignores the entry's own. An item that the catalogue does not
// know gives default stats instead of failing.
HeroStats At(const DataItemInfo2& entry, int level, const ForgeBonus& forge) {
    const ItemInfo* item = Bag::ItemOf(entry);
    if (!item) return {};
    const DataControl& data = *DataControl::Ins;
    const TypeItem kind = entry.typeItem;
    const int row = UpgradeRow(level);
    return {
        .attack = static_cast<float>(data.GetDamageUpgrade(kind, *item, row, forge.damage)),
        .hp = static_cast<float>(data.GetHpUpgrade(kind, *item, row, forge.hp)),
        .critHit = static_cast<float>(data.GetHitUpgrade(kind, *item, row, forge.hit)),
        .critRate = static_cast<float>(data.GetRateUpgrade(kind, *item, row, forge.rate)),
    };
}

HeroStats WithStars(const DataItemInfo2& entry, int stars) {
    return At(entry, entry.level, ForgeRow(entry).BonusAt(stars));
}

const EpWeaponData& ForgeRow(const DataItemInfo2& entry) {
    return DataControl::Ins->epItemData.RowOf(entry.id2, entry.typeItemDetail);
}

// The cap is the length of one column of the upgrade table: hp for `Skin`, hit for `Crytal` and
// damage for all other kinds. A column of 20 values makes 20 the highest level.
int MaxLevel(const DataItemInfo2& entry) {
    const ItemUpgrade& table = UpgradeTable(entry);
    if (entry.typeItem == TypeItem::Skin) return static_cast<int>(table.ratiohp.size());
    if (entry.typeItem == TypeItem::Crytal) return static_cast<int>(table.ratioHit.size());
    return static_cast<int>(table.ratioDamage.size());
}

int64_t GetCostUpgrade(const DataItemInfo2& entry) {
    const std::vector<int64_t>& prices = UpgradeTable(entry).coin;
    const auto level = static_cast<size_t>(entry.level);
    // The current level is the index: with prices 100, 200 and 300, level 1 costs 200. From level
    // 3 on there is no price, and 0 says so.
    return level < prices.size() ? prices[level] : 0;
}

int64_t SalePrice(const DataItem2::Entries& entries) {
    int64_t total = 0;
    for (const DataItemInfo2& entry : entries) {
        // The size of a stack does not enter into the price, so each entry adds the value of one
        // piece.
        total += DataControl::Ins->GetSellItem(entry.id2, entry.typeItem, entry.typeItemDetail,
                                               entry.level);
    }
    return total;
}

}  // namespace korvel::ItemStats
