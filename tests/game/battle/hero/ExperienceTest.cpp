/*
 * Experience is added to the hero's running total, banked by SaveExp and read back from the saved
 * record, so a level-up that is not stored shows up here. A wave's end is checked through the
 * saved score and wave records.
 */
#include "game/battle/hero/Experience.h"

#include "game/core/DataControl.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

class HeroExperience : public HeroTest {
protected:
    static HeroLevel Stored() {
        const HeroInfo2& record = Hero().dataHero->LoadRecord();
        return {record.currentLevel, record.exp};
    }

    static void Earn(float exp) {
        Hero().totalExp += exp;
        Hero().SaveExp();
    }
};

TEST(Experience, TheForgeTheStageAndTheComboAddToADefeat) {
    EXPECT_NEAR(WeighExp(100, 10, 2, 5), 123.92f, 0.001f);
}

TEST_F(HeroExperience, SeveralLevelUpsAreStoredAndCounted) {
    DataControl::Ins->listNextExp = {100, 200, 300, 400, 500};
    StartAlone({.heroLevel = 1});
    int quests = 0;
    EventDispatcher::RegisterListener(EventID::Quest, Scene::Root(), [&] { ++quests; });

    Earn(99);
    EXPECT_EQ(Stored(), (HeroLevel{0, 99}));
    Earn(501);
    // 99 + 501 = 600 pays for the first three levels, 100 + 200 + 300, with nothing left over.
    EXPECT_EQ(Stored(), (HeroLevel{3, 0}));
    EXPECT_EQ(Hero().nextExp, 400);
    EXPECT_EQ(quests, 3);

    Earn(5000);
    // 400 and 500 pay for the last two levels. With no further level to buy, the rest is cut to
    // one below the last need, 500 - 1.
    EXPECT_EQ(Stored(), (HeroLevel{5, 499})) << "the last level-up is stored too";
    Earn(5000);
    EXPECT_EQ(Stored(), (HeroLevel{5, 499}));
    EXPECT_EQ(quests, 5);
}

TEST_F(HeroExperience, DoubleExperienceDoublesOnlyTheGain) {
    StartAlone({.heroLevel = 1});
    Earn(30);
    DataControl::Ins->SetDoubleExp();
    Earn(10);
    Hero().SaveExp();
    // The 30 was banked before doubling began, so the sum is 30 + 2 * 10, and the extra save adds
    // nothing.
    EXPECT_EQ(Stored().exp, 50);
}

TEST_F(HeroExperience, AWavesEndScoresTheHealthLeftAndRaisesTheRecords) {
    StartAlone();
    Hero().currentHP = Hero().hp * 0.756f;
    Hero().AddScore(4);
    Director().currentMapServival = 6;
    Hero().AddScoreWhenWaveEnd();
    // 75.6% of the health counts as 76, rounded up, and 4 + 76 = 80.
    EXPECT_EQ(DataControl::HighScoreTournament(), 80);
    EXPECT_EQ(DataControl::BestWaveTournament(), 6);
}

}  // namespace
}  // namespace korvel
