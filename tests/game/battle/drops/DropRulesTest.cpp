/*
 * Rolls the campaign and survival drop rules many times without a battle and compares the tallies
 * with the expected odds. Campaign results are checked both for the amounts that can occur and for
 * one exact share.
 */
#include "game/battle/drops/DropRules.h"

#include <gmock/gmock.h>

#include <map>

#include "game/battle/waves/SurvivalTier.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::Key;

using DropRulesTest = EngineTest;

constexpr int rolls = 100'000;

// A value gets a key only once it is rolled, so matching the keys proves that each listed amount
// occurs and no other does.
std::map<int, int> CampaignTally(EnemyRank rank, int dropped, int budget) {
    std::map<int, int> tally;
    for (int i = 0; i < rolls; ++i) ++tally[RollCampaignCoins(rank, dropped, budget)];
    return tally;
}

TEST_F(DropRulesTest, CampaignCoinsGoByRankUntilTheBudgetIsOverspent) {
    EXPECT_THAT(CampaignTally(EnemyRank::common, 0, 0),
                ElementsAre(Key(0), Key(4), Key(5), Key(6)));
    // Coins that just equal the budget still allow a drop; one coin more, as in the next line,
    // stops them.
    EXPECT_THAT(CampaignTally(EnemyRank::miniBoss, 50, 50), ElementsAre(Key(0), Key(10)));
    EXPECT_THAT(CampaignTally(EnemyRank::boss, 51, 50), ElementsAre(Key(0)));
    EXPECT_NEAR(CampaignTally(EnemyRank::boss, 0, 50)[20], 0.31 * rolls, 0.005 * rolls);
}

TEST_F(DropRulesTest, SurvivalTriesGoldAndThenEachBuffInTurn) {
    // A later kind is tried only when those before it fail, so even odds halve the shares: 50,000,
    // 25,000, 12,500 and 6,250.
    const SurvivalTier evenOdds{.ratioDropGold = 49,
                                .ratioDropItemDamage = 49,
                                .ratioDropItemShield = 49,
                                .ratioFropItemHealing = 49};
    std::map<TypeItemDrop, int> pickups;
    for (int i = 0; i < rolls; ++i) {
        const Drop drop = RollSurvivalDrop(evenOdds, 3);
        pickups[drop.kind] += drop.count;
    }
    const double slack = 0.01 * rolls;
    EXPECT_NEAR(pickups[TypeItemDrop::coin] / 3.0, rolls / 2.0, slack);
    EXPECT_NEAR(pickups[TypeItemDrop::damage], rolls / 4.0, slack);
    EXPECT_NEAR(pickups[TypeItemDrop::shield], rolls / 8.0, slack);
    EXPECT_NEAR(pickups[TypeItemDrop::hp], rolls / 16.0, slack);

    // A gold drop of no coins ends the roll; it does not move on to the damage buff.
    EXPECT_EQ(RollSurvivalDrop({.ratioDropGold = 99, .ratioDropItemDamage = 99}, 0).count, 0);
}

}  // namespace
}  // namespace korvel
