/*
 * Checks what a won campaign level pays, from the stars to the credited bag and wallet. Settle
 * works out the payout and the drops and records the stars in the saved map; Double, Sell and
 * Credit then act on the Victory it returned. The fixture rewrites the first row of the live drop
 * table, so the expected sums follow from the numbers set there.
 */
#include "game/modes/campaign/Victory.h"

#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/items/DataItemDrop.h"
#include "game/core/progress/DataCoin.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

class Victories : public GameTest {
protected:
    // Coins and stones hold one amount per star tier, the gems are for the first clear.
    Victories() {
        Row().gem = 5;
        Row().coin = {100, 20, 3};
        Row().stone = {1, 2, 4};
    }

    // The reference goes into the loaded game data, so a change made through it is what the next
    // Settle reads.
    static DataItemDropInfo& Row() { return DataControl::Ins->GetDataItemDrop().listData.front(); }
    static Victory Win(int stars, int coins = 0) { return Victory::Settle({}, stars, coins); }
};

// The limits of 70 and 30 percent belong to the better result, and any win gives at least one
// star.
TEST(Stars, FollowTheHealthThatIsLeft) {
    const std::pair<float, int> cases[] = {{100, 3}, {70, 3}, {69.9f, 2}, {30, 2}, {29.9f, 1}};
    for (const auto& [hp, stars] : cases) EXPECT_EQ(Victory::StarsFor(hp, 100), stars) << hp;
}

// One star pays 100 + 7 coins, 5 gems and 1 stone. Three stars then add the two missing tiers, 20
// + 3 + 7 coins and 2 + 4 stones. Winning again with two pays just the 7 picked up, and the saved
// record stays at 3.
TEST_F(Victories, EachStarTierAndTheFirstClearArePaidOnce) {
    EXPECT_EQ(Win(1, 7).pay, (Payout{107, 5, 1}));
    EXPECT_EQ(Win(3, 7).pay, (Payout{30, 0, 6}));
    EXPECT_EQ(Win(2, 7).pay, (Payout{7, 0, 0}));

    DataListMap saved = DataListMap::Load();
    EXPECT_EQ(saved.FindLevel(0, 0)->star, 3);
    EXPECT_EQ(saved.FindLevel(0, 1)->status, MapStatus::open);
}

// 100 + 10 coins are doubled twice to 440, the 5 gems once to 10, and the stone stays 1.
TEST_F(Victories, ThePurchaseAndTheVideoBothDoubleCoinsButNeverStones) {
    DataControl::Ins->SetDoubleCoin();
    Victory victory = Win(1, 10);
    victory.Double();
    EXPECT_EQ(victory.pay, (Payout{440, 10, 1}));
}

TEST_F(Victories, DropsStopAtTheLastCellAndAFailedDrawTakesNone) {
    Row().drop = {0, 100, 0};
    EXPECT_EQ(Win(1).items.size(), 1u);
    // Nine certain draws are cut to maxItems. With the item data emptied, a certain draw finds
    // nothing and leaves no blank entry.
    Row().drop.assign(9, 100);
    EXPECT_EQ(Win(1).CountItems(), Victory::maxItems);
    DataControl::Ins->dataItem = {};
    EXPECT_TRUE(Win(1).items.empty());
}

TEST_F(Victories, CreditSkipsWhatWasSoldBagsWhatFitsAndPaysOnce) {
    Row().drop = {100, 100, 100};
    const DataCoin before = DataCoin::Load();
    const size_t owned = DataItem2::Load().listData.size();
    Victory victory = Win(1);
    const int64_t price = PriceOfWonItem(*victory.items[0]);
    const ItemInfo second = *victory.items[1];

    victory.Sell(0);
    // The second sale of the same cell pays nothing.
    victory.Sell(0);
    EXPECT_EQ(DataCoin::Load().coin, before.coin + price);
    // With room for one, the sold item is passed over, the second goes into the bag and the third
    // is left out. A later Credit adds nothing, however much room it is given.
    EXPECT_EQ(victory.Credit(1), 1);
    EXPECT_EQ(victory.Credit(9), 0);

    const DataItem2 bag = DataItem2::Load();
    ASSERT_EQ(bag.listData.size(), owned + 1);
    EXPECT_EQ(bag.listData.back().id2, second.id);
    EXPECT_EQ(bag.listData.back().level, 1);
    EXPECT_EQ(DataCoin::Load().coin, before.coin + price + 100);
    EXPECT_EQ(DataCoin::Load().gem, before.gem + 5);
    EXPECT_EQ(DataCoin::Load().stone, before.stone + 1);
}

}  // namespace
}  // namespace korvel
