/*
 * Checks how the bag numbers, stacks, sorts and finds its entries. An entry has an id of its own
 * within the bag and an id2 that points into the catalogue, so different kinds of item may share
 * an id2. Equipment gets a new entry when added, while potions with the same id2 are gathered into
 * one entry with a running count. Both take the next free id and go to the end of the list.
 */
#include <gmock/gmock.h>

#include "engine/io/Json.h"
#include "game/core/items/DataItem2.h"

namespace korvel {

namespace {

using enum TypeItem;
using testing::ElementsAre;

// Keeps the order of the entries, so the comparisons below check the order as well as the
// contents.
std::vector<int> IdsOf(const DataItem2::Entries& entries) {
    std::vector<int> ids;
    for (const DataItemInfo2& entry : entries) ids.push_back(entry.id);
    return ids;
}

TEST(BagTest, PotionsStackApartFromEquipmentWithTheSameCatalogueId) {
    DataItem2 bag = FromJson<DataItem2>("{}").value();
    bag.Add(2, WeaponHammer, TypeItemDetail::Rare, 4, 1);
    // The hammer also has id2 2 but is no potion, so a new entry is made; the second call finds
    // that one and brings it to 3 + 5 = 8.
    bag.AddExp(2, 3);
    bag.AddExp(2, 5);
    EXPECT_EQ(ToJson(bag),
              R"({"listData":[)"
              R"({"id":1,"id2":2,"typeItem":3,"typeItemDetail":2,"level":4,"star":1,"countEXP":0},)"
              R"({"id":2,"id2":2,"typeItem":7,"typeItemDetail":0,"level":0,"star":0,"countEXP":8})"
              R"(]})");
}

TEST(BagTest, TabsKeepTheBagsOrderAndNewIdsFollowTheLargest) {
    const DataItem2 bag{
        {{7, 0, WeaponBow}, {1, 0, Skin}, {3, 0, Potion}, {4, 0, Crytal}, {2, 0, WeaponSwood}}};
    // The bow comes before the sword as in the bag, though its id is larger.
    EXPECT_THAT(IdsOf(bag.FindItemByTab(0)), ElementsAre(7, 2));
    EXPECT_THAT(IdsOf(bag.FindItemByTab(1)), ElementsAre(1));
    EXPECT_THAT(IdsOf(bag.FindItemByTab(2)), ElementsAre(4));
    EXPECT_THAT(IdsOf(bag.FindItemByTab(9)), ElementsAre(3));
    EXPECT_EQ(bag.CountWeapon(), 3);
    // One more than the largest id, 7, and not the number of entries plus one, which would give 6.
    EXPECT_EQ(bag.GetNextId(), 8);
}

TEST(BagTest, ANewStackGoesLastWithTheNextIdAndLookupsTakeTheFirstMatch) {
    // Two entries share id 2, and two that are not potions share id2 2, so a careless search would
    // hit the wrong one.
    DataItem2 bag{{{1, 2, Skin}, {2, 2, Crytal}, {7, 5, Potion}, {2, 9, Skin}}};
    // The stack at id2 5 does not match, so a new one follows, with id 7 + 1 = 8.
    bag.AddExp(2, 5);
    EXPECT_EQ(bag.listData.back(),
              (DataItemInfo2{.id = 8, .id2 = 2, .typeItem = Potion, .countEXP = 5}));
    bag.Add(4, WeaponSpear, TypeItemDetail::Legendary, 1, 0);
    EXPECT_EQ(bag.listData.back(), (DataItemInfo2{.id = 9,
                                                  .id2 = 4,
                                                  .typeItem = WeaponSpear,
                                                  .typeItemDetail = TypeItemDetail::Legendary,
                                                  .level = 1}));
    // The answer points at the entry inside the bag, not at a copy, and it is the earlier of the
    // two with id 2.
    EXPECT_EQ(bag.FindItem(2), &bag.listData[1]);
    EXPECT_EQ(bag.FindItem(3), nullptr);
    EXPECT_EQ(bag.CountArmor(), 2);
    EXPECT_EQ(bag.CountNec(), 1);
    EXPECT_THAT(IdsOf(bag.FindItemByTab(3)), ElementsAre(7, 8));
    EXPECT_TRUE(FromJson<DataItem2>("{}").value().listData.empty());
}

}  // namespace

}  // namespace korvel
