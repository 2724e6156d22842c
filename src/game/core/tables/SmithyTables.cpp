/*
 * Loads what it costs to upgrade and to forge items, and what they gain by it. Both loaders
 * describe the columns of a kind as pairs of a name and a member pointer, so that one reader
 * serves weapons, armour and amulets. LoadForgeTable reads the shared attempts first and copies
 * them into the rows of each kind. Once the table is read, it turns those rows into one priced
 * entry for each catalogue item.
 */
#include "game/core/tables/SmithyTables.h"

#include "engine/base/Lists.h"
#include "engine/io/Table.h"

namespace korvel {

namespace {

using UpgradeList = std::vector<int> ItemUpgrade::*;
using ForgeList = std::vector<int> EpWeaponData::*;
using ForgeRows = std::array<EpWeaponData, rarities.size()>;

/// The lists that the rows of one kind of item have, by their names in the table.
template <class List>
using Columns = std::initializer_list<std::pair<std::string_view, List>>;

void ReadUpgrades(FieldVisitor& field, std::string_view kind, ItemInfoUpgrade::ByRarity& rows,
                  Columns<UpgradeList> columns) {
    ReadRows(field, kind, rows.size(), [&](size_t i) {
        field("itemDetail", rows[i].itemDetail);
        // A row's place decides its rarity and the name in the table confirms it, so two swapped
        // rows fail here.
        Require(field, "itemDetail", rows[i].itemDetail == rarities[i],
                "rows go Normal, Rare, Legendary");
        ItemUpgrade& table = rows[i].itemUpgrades;
        // Read before the other columns, because its length is passed to ReadList for each of
        // them.
        field("coin", table.coin);
        Require(field, "coin", table.coin.size() >= 2, "an item needs a level to be upgraded to");
        for (const auto& [name, list] : columns)
            ReadList(field, name, table.*list, table.coin.size());
    });
}

// Reads what weapons, armour and amulets have in common. The coin prices are not yet scaled for a
// set.
void ReadAttempts(FieldVisitor& field, EpWeaponData& row) {
    ReadList(field, "stoneNeed", row.stoneNeed, mostStars);
    ReadList(field, "coinNeed", row.coinNeed, mostStars);
    ReadList(field, "ratioSuccess", row.ratioSuccess, mostStars);
    // Looks for a cost below one, so 2, 0, 3 fails, while an empty list passes.
    Require(field, "stoneNeed", !FindIf(row.stoneNeed, [](int stones) { return stones < 1; }),
            "every attempt costs a stone or more");
}

// Takes the rows by value: each kind adds its bonus lists to its own copy, and the caller's
// attempts stay unchanged for the next kind.
ForgeRows ReadBonuses(FieldVisitor& field, std::string_view kind, ForgeRows rows,
                      Columns<ForgeList> columns) {
    ReadRows(field, kind, rows.size(), [&](size_t i) {
        for (const auto& [name, list] : columns) ReadList(field, name, rows[i].*list, mostStars);
    });
    return rows;
}

// The first set whose name begins the item's name wins, so the order matters if one set name
// begins another. Without a match the result is itemSetNames.size(), one past the last index.
int SetOf(const DataItemInfo& item) {
    const auto set = std::ranges::find_if(
        itemSetNames, [&](std::string_view name) { return item.mName.starts_with(name); });
    return static_cast<int>(set - itemSetNames.begin());
}

// Scales its own copy of the rows, so the prices of one item do not carry over to the next of its
// kind.
EpWeaponDatas PricedFor(const DataItemInfo& item, ForgeRows rows,
                        const std::vector<int>& percents) {
    const int percent = AtClamped(percents, SetOf(item));
    for (EpWeaponData& row : rows) {
        // Multiplies before it divides, since whole numbers would lose the fraction of the
        // percentage: 15 coins at 150 percent make 2250 / 100, which is cut to 22. The product has
        // to fit an int.
        for (int& coins : row.coinNeed) coins = coins * percent / 100;
    }
    return {item.mName, item.id, std::move(rows)};
}

}  // namespace

ItemInfoUpgrade LoadUpgradeTable() {
    ItemInfoUpgrade tables;
    ReadTable("core/tables/upgrades", [&](FieldVisitor& field) {
        ReadUpgrades(field, "weapon", tables.weaponUpgrade,
                     {{"ratioDamage", &ItemUpgrade::ratioDamage}});
        ReadUpgrades(field, "armour", tables.armorUpgade, {{"ratiohp", &ItemUpgrade::ratiohp}});
        ReadUpgrades(
            field, "amulet", tables.amuletUpgrade,
            {{"ratioHit", &ItemUpgrade::ratioHit}, {"ratioRate", &ItemUpgrade::ratioRate}});
    });
    return tables;
}

EpItemData LoadForgeTable(const DataItem& catalogue) {
    std::vector<int> percents;
    // These outlive the reading callback because the pricing loop needs them after it.
    ForgeRows weapon;
    ForgeRows armour;
    ForgeRows amulet;
    ReadTable("core/tables/forge", [&](FieldVisitor& field) {
        ReadList(field, "coinPercentBySet", percents, itemSetNames.size());
        ForgeRows attempts;
        ReadRows(field, "attempts", attempts.size(),
                 [&](size_t i) { ReadAttempts(field, attempts[i]); });
        weapon = ReadBonuses(field, "weapon", attempts,
                             {{"ratioDamage", &EpWeaponData::ratioDamage},
                              {"forgeCooldown", &EpWeaponData::forgeCooldown}});
        armour = ReadBonuses(field, "armour", attempts,
                             {{"ratiohp", &EpWeaponData::ratiohp},
                              {"forgeDecreaseDmg", &EpWeaponData::forgeDecreaseDmg}});
        amulet = ReadBonuses(field, "amulet", attempts,
                             {{"ratioHit", &EpWeaponData::ratioHit},
                              {"ratioRate", &EpWeaponData::ratioRate},
                              {"forgeAddExp", &EpWeaponData::forgeAddExp}});
    });

    EpItemData tables;
    for (const DataItemInfo& item : catalogue.list) {
        if (item.typeItem == TypeItem::Skin) {
            tables.epItemsArmor.push_back(PricedFor(item, armour, percents));
        } else if (item.typeItem == TypeItem::Crytal) {
            tables.epItemsAmulet.push_back(PricedFor(item, amulet, percents));
        } else {
            // Takes every type other than Skin and Crytal.
            tables.epItemsWeapon.push_back(PricedFor(item, weapon, percents));
        }
    }
    return tables;
}

}  // namespace korvel
