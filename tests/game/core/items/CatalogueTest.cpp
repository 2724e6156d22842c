/*
 * Checks the item catalogue and the arithmetic built on it: lookups by id, name, kind and price,
 * loot rolls, forge and upgrade bonuses, and buying and selling prices. The tests reach the loaded
 * tables through the DataControl singleton, and those that need known figures overwrite the tables
 * in place or build small ones of their own. Random draws are checked either by repeating them
 * often enough for each expected outcome to turn up, or by replaying an equal stream beside the
 * game's. Where pointers are compared, the test proves which entry was found, not merely one with
 * equal contents.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Prefs.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "support/GameTest.h"

namespace korvel {

namespace {

using enum TypeItem;
using Rarity = TypeItemDetail;

class CatalogueTest : public GameTest {
protected:
    // Bound while the fixture is constructed, so GameTest's constructor must already have set Ins;
    // its SetUp would run too late. Some tests shrink or reprice these tables in place while the
    // first one counts 56 items, so each test needs freshly loaded ones.
    DataControl& hub = *DataControl::Ins;
    DataItem& items = hub.dataItem;
};

TEST_F(CatalogueTest, VariantsTakeOnlyTheStatsOfTheirKindAndGrowWithRarity) {
    ASSERT_EQ(items.list.size(), 56u);
    for (const DataItemInfo& item : items.list) {
        SCOPED_TRACE(item.mName);
        // Variants are stored by rarity: index 0 is Normal, 1 is Rare and 2 is Legendary.
        const ItemInfo& normal = item.list.at(0);
        const ItemInfo& legendary = item.list.at(2);
        const bool isWeapon = IsWeapon(item.typeItem);
        // Comparing the growth with a bool tests both directions: a weapon's damage must rise with
        // rarity, and the damage of armour or an amulet must not.
        EXPECT_EQ(legendary.minDamage > normal.minDamage, isWeapon);
        EXPECT_EQ(legendary.minHp > normal.minHp, item.typeItem == Skin);
        EXPECT_EQ(legendary.minCritRate > normal.minCritRate, item.typeItem == Crytal);
        EXPECT_EQ(legendary.idEffect != 0, isWeapon);
        EXPECT_GT(legendary.coin, normal.coin);
        if (!isWeapon) continue;
        // The skin name and the icon name are matched by their last character, so both must be
        // non-empty, as back() on an empty string is undefined.
        const std::string skin = hub.FindSkin(HeroType::Player1, static_cast<int>(normal.skin));
        EXPECT_EQ(skin.back(), normal.icon.Name().back()) << "carries another weapon than it shows";
    }
}

TEST_F(CatalogueTest, LookupsTellPotionsFromEquipmentWithTheSameId) {
    // Id 1 belongs to both a potion and a sword, so the kind decides which table is searched. For
    // a potion the rarity has no say: Legendary still gives the plain entry.
    EXPECT_EQ(items.FindItem(1, Potion, Rarity::Legendary), &items.listExps.front());
    EXPECT_EQ(items.FindItem(1, WeaponSwood, Rarity::Rare), &items.list[0].list[1]);
    EXPECT_EQ(items.FindItem(1, Skin, Rarity::Rare), nullptr);
    EXPECT_EQ(items.FindItem(1, Rarity::None), nullptr);
    EXPECT_EQ(items.FindItem(1001, Rarity::Rare)->typeItem, Skin);
    EXPECT_EQ(items.FindItemByName(Crytal, "King", 2), items.FindItem(2002, Rarity::Legendary));
    // The name match is case-sensitive, and a miss gives the catalogue's first variant instead of
    // null. Here that is a sword, although an amulet was asked for.
    EXPECT_EQ(items.FindItemByName(Crytal, "king", 2), &items.list[0].list.front());

    std::set<TypeItem> wearable;
    for (const DataItemInfo* item : items.FindItemMap(1, HeroType::Player3))
        wearable.insert(item->typeItem);
    // The set drops repeats, leaving one weapon kind for this hero next to the armour and amulets
    // that are not tied to a weapon.
    EXPECT_EQ(wearable, (std::set{WeaponBow, Skin, Crytal}));
    EXPECT_TRUE(items.FindItemMap(1, HeroType::None).empty());
}

TEST_F(CatalogueTest, PriceRangesIncludeTheirEndsAndOfferEachItemOnce) {
    // These pointers stay valid after the resize below, because shrinking a vector does not
    // reallocate it and both items are among the first seven.
    const ItemInfo* armour = items.FindItem(1001, Rarity::Normal);
    const ItemInfo* amulet = items.FindItem(2001, Rarity::Normal);
    const int rarePrice = items.FindItem(1001, Rarity::Rare)->coin;
    items.list.resize(7);
    std::set<const ItemInfo*> drawn;
    for (int i = 0; i < 50; ++i) {
        // The range runs from the Normal to the Rare price of the armour, both included, so two
        // variants of the armour fit. The Normal one must stand for the item each time, otherwise
        // the set would hold more than two pointers.
        drawn.insert(items.FindItemByCoin(armour->coin, rarePrice, {Skin, Crytal}));
        // Together with the last check of this test this proves that the upper end counts: no Rare
        // item costs less than rarePrice, so the weapon found here costs exactly that.
        EXPECT_TRUE(IsWeapon(items.FindWeaponByCoin(0, rarePrice, Rarity::Rare)->typeItem));
    }
    EXPECT_EQ(drawn, (std::set{armour, amulet}));
    EXPECT_EQ(items.FindItemByCoin(0, armour->coin - 1, {Skin}), nullptr);
    EXPECT_EQ(items.FindItemAllByCoin(0, rarePrice - 1, Rarity::Rare), nullptr);
}

TEST_F(CatalogueTest, OnlyTheSingleItemRollCanComeUpZero) {
    std::set<Rarity> single;
    std::set<Rarity> ofKind;
    for (int i = 0; i < 1000; ++i) {
        // The arguments are the chances of Normal and Rare. Normal appears despite its chance of 0
        // because this roll can be 0, which does not exceed 0. It is a rare outcome, hence the
        // thousand rounds.
        single.insert(items.FindItem(1, 0, 100)->typeItemDetail);
        // This roll starts at 1, so a chance of 0 is never met, while a roll of 100 passes 99 and
        // gives Legendary.
        for (const ItemInfo* item : items.FindItem(Skin, 0, 99))
            ofKind.insert(item->typeItemDetail);
    }
    EXPECT_EQ(single, (std::set{Rarity::Normal, Rarity::Rare}));
    EXPECT_EQ(ofKind, (std::set{Rarity::Rare, Rarity::Legendary}));
    // An unknown id gets the first item's first variant, whatever the chances say.
    EXPECT_EQ(items.FindItem(-7, 0, 0), &items.list[0].list.front());
}

TEST_F(CatalogueTest, LootDrawsKindRarityAndSetInThatOrder) {
    const DataItemDrop loot{
        {{.typeItem = {60, 25}, .typeItemDetail = {70, 25}, .listIdItem = {50, 80, 95}}}};
    // Has to match the seed of the game's own stream, with nothing drawn from that one beforehand.
    // One extra or missing draw on either side would shift all later rounds.
    RandomStream dice(1);
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive, so the kind is rolled from 0 to 100 and the other two from
        // 1 to 100.
        const int kindRoll = dice.Range(0, 101);
        const int rarityRoll = dice.Range(1, 101);
        const int setRoll = dice.Range(1, 101);
        // The kind and rarity chances add up: 60 and 25 make 0 to 60 a weapon, 61 to 85 armour and
        // 86 to 100 an amulet.
        TypeItem kind = kindRoll > 85 ? Crytal : Skin;
        // The fourth draw happens for weapons alone and comes after the three rolls, so it must
        // stay conditional and below them.
        if (kindRoll <= 60) kind = weaponKinds[dice.Range(0, 5)];
        const int rarity = (rarityRoll > 70) + (rarityRoll > 95);
        // The set thresholds are absolute, not added up. A roll of 85 passes 50 and 80 and gives
        // set 2, while one above 95 reaches no threshold and falls back to set 0.
        const int set = setRoll > 95 ? 0 : (setRoll > 50) + (setRoll > 80);

        const ItemInfo& won = *loot.FindItemDrop(0, 0, items);
        ASSERT_EQ(won.typeItem, kind);
        ASSERT_EQ(RarityIndex(won.typeItemDetail), rarity);
        // The last two digits of an id hold the set counted from 1, for all kinds: armour 1001 and
        // amulet 2001 both belong to set 0.
        ASSERT_EQ(won.id % 100, set + 1);
    }
}

TEST_F(CatalogueTest, TheSetRollNamesTheSetInItsOrderAndFallsBackToHeroic) {
    // Each row puts every set roll from 1 to 100 on index `set`; at -1 no threshold is reached.
    const std::vector<std::pair<int, std::string_view>> sets = {
        {0, "Heroic"},   {1, "King"},           {2, "Emperor"},     {3, "Blaze"},  {4, "Undead"},
        {5, "Ragnarok"}, {6, "Internal Flame"}, {7, "Chaos Earth"}, {8, "Heroic"}, {-1, "Heroic"}};
    for (const auto& [set, name] : sets) {
        SCOPED_TRACE(name);
        // For set 3 the thresholds become 0, 0, 0, 100: each roll from 1 to 100 passes the zeros
        // and stops at index 3. The max keeps -1 from turning into a huge vector size.
        std::vector<int> thresholds(std::max(set, 0), 0);
        thresholds.push_back(set < 0 ? 0 : 100);
        // The kind roll can be 0, so the weapon chance has to be -1 to rule weapons out; adding
        // 101 brings the armour limit to 100. The rarity roll starts at 1, so there 0 is enough to
        // rule out Normal.
        const DataItemDrop loot{
            {{.typeItem = {-1, 101}, .typeItemDetail = {0, 100}, .listIdItem = thresholds}}};
        for (int i = 0; i < 20; ++i) {
            const ItemInfo& won = *loot.FindItemDrop(0, 0, items);
            const DataItemInfo& item = *items.FindListItem(won.id, won.typeItem);
            ASSERT_EQ(won.typeItem, Skin);
            ASSERT_EQ(won.typeItemDetail, Rarity::Rare);
            ASSERT_NE(item.mName.find(name), std::string::npos) << item.mName;
        }
    }
}

TEST_F(CatalogueTest, AWeaponDropTakesAnyOfTheFiveKinds) {
    const DataItemDrop loot{
        {{.typeItem = {100, 0}, .typeItemDetail = {100, 0}, .listIdItem = {100}}}};
    std::set<TypeItem> kinds;
    // With five equally likely kinds, the chance that one is still unseen after 300 draws is
    // negligible.
    for (int i = 0; i < 300; ++i) {
        const ItemInfo& won = *loot.FindItemDrop(0, 0, items);
        EXPECT_EQ(won.typeItemDetail, Rarity::Normal);
        kinds.insert(won.typeItem);
    }
    EXPECT_EQ(kinds, (std::set<TypeItem>{weaponKinds.begin(), weaponKinds.end()}));
}

TEST_F(CatalogueTest, TheSingleItemRollLogsEveryItemItPassesOver) {
    std::vector<std::string> lines;
    // Declared after the lines it writes to, so it is destroyed before them. The filter keeps
    // unrelated log output from upsetting the count.
    const Log::Listener listener([&](Log::Level, std::string_view line) {
        if (line.find("item drop") != std::string_view::npos) lines.emplace_back(line);
    });
    // With three items left and the last one sought, exactly two are passed over. This relies on
    // the first three having different ids.
    items.list.resize(3);
    const int third = items.list[2].id;
    EXPECT_EQ(items.FindItem(third, 100, 0), &items.list[2].list[0]);
    ASSERT_EQ(lines.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT(lines[i], testing::EndsWith("item drop nullllllllllllllllllllllllllll " +
                                                items.list[i].mName));
}

TEST_F(CatalogueTest, LookupsByNameIdAndTypeTakeTheFirstMatch) {
    // The first two entries share id 4, two potions share id 2 and two icons share a kind, so each
    // lookup has a later candidate that it must not return.
    DataItem catalogue{
        .list = {{.id = 4, .typeItem = Skin, .mName = "Blaze Mail", .list = {{.id = 4}}},
                 {.id = 4, .typeItem = WeaponBow, .mName = "Blaze Bow", .list = {{.id = 40}}},
                 {.id = 5, .typeItem = Crytal, .mName = "King Charm", .list = {{.id = 5}}}},
        .listSkillItem = {{.id = 3, .nameItem = "third"}, {.id = 0, .nameItem = "zeroth"}},
        .listExps = {{.id = 2, .exp = 50}, {.id = 2, .exp = 90}},
        .listIcon = {{Picture("gem-a"), TypeItemIAP::gem},
                     {Picture("stone"), TypeItemIAP::stone},
                     {Picture("gem-b"), TypeItemIAP::gem}}};
    EXPECT_EQ(catalogue.FindListItem(4, WeaponBow), &catalogue.list[1]);
    EXPECT_EQ(catalogue.FindListItem(5, Skin), nullptr);
    // Any part of the name may match, and the first entry containing it wins. Unlike
    // FindItemByName, this lookup returns null on a miss.
    EXPECT_EQ(catalogue.FindItem("Blaze"), &catalogue.list[0]);
    EXPECT_EQ(catalogue.FindItem("Charm"), &catalogue.list[2]);
    EXPECT_EQ(catalogue.FindItem("blaze"), nullptr);
    EXPECT_EQ(catalogue.FindExp(2)->exp, 50);
    EXPECT_EQ(catalogue.FindExp(3), nullptr);
    // Boosters are found by their id, not their position: id 0 sits at index 1.
    EXPECT_EQ(catalogue.FindBoster(0)->nameItem, "zeroth");
    EXPECT_EQ(catalogue.FindBoster(3)->nameItem, "third");
    EXPECT_EQ(catalogue.FindBoster(1), nullptr);
    EXPECT_EQ(catalogue.FindIconItem(TypeItemIAP::gem).Name(), "gem-a");
    EXPECT_EQ(catalogue.FindIconItem(TypeItemIAP::ticket).Name(), "");
}

TEST_F(CatalogueTest, PurchaseFlagsHoldOnlyWhenStoredAsOne) {
    EXPECT_FALSE(hub.GetDoubleCoin());
    EXPECT_FALSE(hub.GetDoubleExp());
    hub.SetDoubleCoin();
    EXPECT_EQ(Prefs::GetInt("BuyDoubleCoin"), 1);
    EXPECT_TRUE(hub.GetDoubleCoin());
    EXPECT_FALSE(hub.GetDoubleExp());
    hub.SetDoubleExp();
    EXPECT_EQ(Prefs::GetInt("BuyDoubleExp"), 1);
    // The getters compare with exactly 1, so 2 and -1 count as not bought, just like 0.
    for (const int stored : {2, -1, 0}) {
        Prefs::SetInt("BuyDoubleCoin", stored);
        EXPECT_FALSE(hub.GetDoubleCoin()) << stored;
    }
}

TEST_F(CatalogueTest, TheDeveloperPotionsStackByKind) {
    DataItem2 bag;
    bag.Add(1, WeaponSwood, Rarity::Normal, 1, 0);
    bag.AddExp(2, 4);
    // AddPostion is static and works on the stored bag, so the bag has to be saved before the call
    // and loaded again after it; the local copy does not see the change.
    ASSERT_TRUE(bag.Save());
    DataItem::AddPostion();
    const DataItem2 after = DataItem2::Load();
    std::vector<std::array<int, 3>> stacks;
    for (const DataItemInfo2& entry : after.FindExp())
        stacks.push_back({entry.id, entry.id2, entry.countEXP});
    // Each row is the bag entry's id, the potion kind and the count. Kind 2 grows from 4 to 9 in
    // its old entry, while kinds 1 and 3 get new entries. Entry 1 is the sword, which FindExp
    // leaves out.
    EXPECT_EQ(stacks, (std::vector<std::array<int, 3>>{{2, 2, 9}, {3, 1, 3}, {4, 3, 7}}));
}

TEST_F(CatalogueTest, TheForgeRowIsSoughtInWeaponsThenArmourThenAmulets) {
    const EpItemData tables{
        .epItemsWeapon = {{.nameItem = "w", .id = 6}},
        .epItemsArmor = {{.nameItem = "a", .id = 6}, {.nameItem = "a9", .id = 9}},
        .epItemsAmulet = {{.nameItem = "m", .id = 9}, {.nameItem = "m3", .id = 3}}};
    EXPECT_EQ(tables.FindItem(6)->nameItem, "w");
    EXPECT_EQ(tables.FindItem(9)->nameItem, "a9");
    EXPECT_EQ(tables.FindItem(3)->nameItem, "m3");
    EXPECT_EQ(tables.FindItem(4), nullptr);
    const EpWeaponData amulet{.ratioRate = {2, 4}, .forgeAddExp = {5, 6}};
    // Star 0 gives nothing and star n reads index n - 1: rates 2 and 4 equal twice the star, and 5
    // and 6 equal 4 plus the star.
    for (const int star : {0, 1, 2}) {
        EXPECT_EQ(amulet.BonusAt(star).hit, 0) << "an empty table gives nothing";
        EXPECT_EQ(amulet.BonusAt(star).rate, star == 0 ? 0 : 2 * star);
        EXPECT_EQ(amulet.BonusAt(star).addExp, star == 0 ? 0 : 4 + star);
    }
}

TEST_F(CatalogueTest, LootRowsGoTenToAStageAndShareTheirStagesOdds) {
    const DataItemDrop& loot = hub.GetDataItemDrop();
    ASSERT_EQ(loot.listData.size(), 100u);
    // Rows are found at stage * 10 + level, so stage 2, level 3 is row 23.
    EXPECT_EQ(loot.Find(2, 3), &loot.listData[23]);
    EXPECT_EQ(loot.Find(2, 3)->listIdItem, loot.Find(2, 9)->listIdItem);
    EXPECT_NE(loot.Find(2, 9)->listIdItem, loot.Find(3, 0)->listIdItem);
    EXPECT_NE(loot.Find(2, 9)->drop, loot.Find(2, 8)->drop);
    EXPECT_EQ(loot.Find(0, -1), nullptr);
    // Stage 10 would begin at row 100, just past the end, so there is no row and no drop.
    EXPECT_EQ(loot.FindItemDrop(10, 0, items), nullptr);
}

TEST_F(CatalogueTest, StatsTruncateAtEachStepAndStayInsideTheirTables) {
    // Index 1 is the Rare table, matching the rarity of the item below.
    hub.dataItemUpgrade.weaponUpgrade[1].itemUpgrades.ratioDamage = {0, 15};
    hub.dataItemUpgrade.armorUpgade[1].itemUpgrades.ratiohp = {0, 50};
    hub.dataItemUpgrade.amuletUpgrade[1].itemUpgrades = {.ratioHit = {0, 20},
                                                         .ratioRate = {0, 100}};
    ItemInfo item{.typeItemDetail = Rarity::Rare,
                  .minDamage = 25.9f,
                  .minHp = 101,
                  .minCritHit = 12.7f,
                  .minCritRate = 4};
    const auto stats = [&](TypeItem kind, int level, int forge) {
        return std::array{hub.GetDamageUpgrade(kind, item, level, forge),
                          hub.GetHpUpgrade(kind, item, level, forge),
                          hub.GetHitUpgrade(kind, item, level, forge),
                          hub.GetRateUpgrade(kind, item, level, forge)};
    };
    // 25.9 raised by 15 and then 10 percent is about 32.8 when fractions are carried along; 31
    // shows that they are cut between the steps.
    EXPECT_EQ(stats(WeaponBow, 1, 10), (std::array{31, 0, 10, 10}));
    // A level below the table uses its first entry, here 0 percent, and one above it, like 99 in
    // the next line, uses its last.
    EXPECT_EQ(stats(WeaponBow, -4, 0), (std::array{25, 0, 0, 0}));
    EXPECT_EQ(stats(Skin, 99, 10), (std::array{0, 166, 10, 10}));
    // An amulet's forge bonus is added as points, not percent: a rate of 4 raised by 100 percent
    // is 8, and 3 more make 11.
    EXPECT_EQ(stats(Crytal, 1, 3), (std::array{0, 0, 17, 11}));
    // None and End have no upgrade table of their own, and must still yield the base damage
    // instead of indexing outside the array.
    for (const Rarity stray : {Rarity::None, Rarity::End}) {
        item.typeItemDetail = stray;
        EXPECT_EQ(hub.GetDamageUpgrade(WeaponBow, item, 0, 0), 25);
    }
}

TEST_F(CatalogueTest, SellPrices) {
    std::vector<ItemInfo>& sword = items.list[0].list;
    sword[0].coin = sword[2].coin = 333;
    sword[1].coin = 1000;
    items.listExps[0].coin = 7;
    // The three prices fit 5, 6 and 7.5 percent of the purchase price per level for Normal, Rare
    // and Legendary, rounded down: 25 percent of 333 is 83.25, 18 percent of 1000 is 180, and 37.5
    // percent of 333 is 124.875.
    EXPECT_EQ(hub.GetSellItem(1, WeaponSwood, Rarity::Normal, 5), 83);
    EXPECT_EQ(hub.GetSellItem(1, WeaponSwood, Rarity::Rare, 3), 180);
    EXPECT_EQ(hub.GetSellItem(1, WeaponSwood, Rarity::Legendary, 5), 124);
    EXPECT_EQ(hub.GetSellItem(1, WeaponSwood, Rarity::Normal, 0), 0);
    // Unknown equipment still brings 10 coins, while an unknown potion brings nothing. A known
    // potion sells at its full price.
    EXPECT_EQ(hub.GetSellItem(77, WeaponSwood, Rarity::Normal, 5), 10);
    EXPECT_EQ(hub.GetSellItem(1, Potion, Rarity::None, 0), 7);
    EXPECT_EQ(hub.GetSellItem(77, Potion, Rarity::None, 0), 0);
}

TEST_F(CatalogueTest, BuyingUpgradingAndSellingNeverMakesMoney) {
    for (const DataItemInfo& item : items.list) {
        for (const ItemInfo& bought : item.list) {
            const ItemUpgrade& table =
                hub.dataItemUpgrade.TableOf(item.typeItem, bought.typeItemDetail);
            int64_t spent = bought.coin;
            // Levels count from 1, and coin[level] is the cost of going from that level to the
            // next. Entry 0 is therefore never added, and the last level has no further cost to
            // read.
            for (int level = 1; level <= std::ssize(table.coin); ++level) {
                ASSERT_LT(hub.GetSellItem(item.id, item.typeItem, bought.typeItemDetail, level),
                          spent)
                    << item.mName;
                if (level < std::ssize(table.coin)) spent += table.coin[level];
            }
        }
    }
}

TEST_F(CatalogueTest, ForgeBonusesLagOneStarBehindPrices) {
    const EpWeaponData row{.stoneNeed = {1, 2, 3, 4, 5}, .ratioDamage = {10, 20, 30, 40, 50}};
    EXPECT_EQ(row.BonusAt(0), ForgeBonus{});
    // A bonus for star 3 reads index 2, whereas an attempt from star 0 already reads index 0. Past
    // the end both stay on the last entry.
    EXPECT_EQ(row.BonusAt(3), ForgeBonus{.damage = 30});
    EXPECT_EQ(row.BonusAt(9), ForgeBonus{.damage = 50});
    EXPECT_EQ(row.AttemptFrom(0).stone, 1);
    EXPECT_EQ(row.AttemptFrom(5).stone, 5);
    // RowOf answers an unknown id with a row that gives nothing, where FindItem would return null.
    EXPECT_EQ(hub.epItemData.RowOf(77, Rarity::Rare).BonusAt(3), ForgeBonus{});
}

TEST_F(CatalogueTest, EveryItemHasTheForgeRowsOfItsKindAtItsSetsPrice) {
    for (const DataItemInfo& item : items.list) {
        for (const Rarity rarity : rarities) {
            const ForgeBonus bonus = hub.epItemData.RowOf(item.id, rarity).BonusAt(1);
            EXPECT_EQ(bonus.damage > 0 && bonus.cooldown > 0, IsWeapon(item.typeItem));
            EXPECT_EQ(bonus.hp > 0 && bonus.decreaseDmg > 0, item.typeItem == Skin);
            EXPECT_EQ(bonus.hit > 0 && bonus.rate > 0 && bonus.addExp > 0, item.typeItem == Crytal);
        }
    }
    const auto price = [&](int id) {
        return hub.epItemData.RowOf(id, Rarity::Rare).AttemptFrom(0).coin;
    };
    EXPECT_LT(price(1), price(2));
    EXPECT_LT(price(7), price(8));
    // Ids 8 and 2008 share their last two digits and so their set; the price follows the set, not
    // the kind.
    EXPECT_EQ(price(8), price(2008));
}

}  // namespace

}  // namespace korvel
