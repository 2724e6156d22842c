/*
 * Checks the growth formulas against worked values: most multiply a base by a fixed factor per
 * level, as in 100 * 1.08^2 = 116.64 for damage at level 2.
 */
#include "game/battle/hub/StatCurves.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using namespace StatCurves;

TEST(StatCurvesTest, EachStatGrowsAtItsOwnRate) {
    EXPECT_FLOAT_EQ(GetDamage(0, 80), 80);
    EXPECT_FLOAT_EQ(GetDamage(2, 100), 116.64f);
    EXPECT_FLOAT_EQ(GetHp(3, 100), 133.1f);
    EXPECT_FLOAT_EQ(GetDamageEnemy(5, 10), 16.1051f);
    EXPECT_NEAR(GetHpEnemy(70, 3000), 91279, 0.5);
    EXPECT_FLOAT_EQ(GetResult(3, 100, 20), 172.8f);
    EXPECT_EQ(GetCritHit(25, 7.5f), 7.5f);
    EXPECT_EQ(GetCritRate(25, 30), 30);
}

TEST(StatCurvesTest, StepTablesCompound) {
    const int ratios[] = {10, 20, 30};
    EXPECT_EQ(GetResultItem(0, 100, ratios), 100);
    // 100 * 1.1 * 1.2 * 1.3 is 171.6, and the fraction is dropped.
    EXPECT_EQ(GetResultItem(3, 100, ratios), 171);
    EXPECT_EQ(GetRewardSurvival(1), 100);
    EXPECT_FLOAT_EQ(GetRewardSurvival(5), 294.42487f);
}

}  // namespace
}  // namespace korvel
