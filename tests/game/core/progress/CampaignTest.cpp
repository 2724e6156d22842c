/*
 * Plays through campaign progress, which lives in two places: DataListMap holds the stages and
 * levels with their stars and rewards, and the MapControl singleton holds the position of the
 * current run. A victory goes through OpenNextMap, which marks the level, opens the one after it
 * and moves MapControl on, so the tests look at both sides. The campaign member is a copy in
 * memory, and the tests that read it back from storage save it first.
 */
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "support/GameTest.h"

namespace korvel {

namespace {

class CampaignTest : public GameTest {
protected:
    /// Wins a level that was started from the map.
    void Win(int stage, int level, int stars, bool isHack = false) {
        // OpenNextMap advances MapControl from its own position, not from the arguments, so both
        // have to name the same level.
        MapControl::Ins->stage = stage;
        MapControl::Ins->SetLevel(level);
        campaign.OpenNextMap(stage, level, isHack, stars);
    }

    static MapPosition NextBattle() { return {MapControl::Ins->stage, MapControl::Ins->Level()}; }

    DataListMap campaign = DataListMap::Load();
};

TEST_F(CampaignTest, AVictoryIsSavedInTheFilesFormat) {
    campaign = FromJson<DataListMap>(
                   R"({"listStage":[{"nameMap":"Map1","status":1,"listLevel":[{},{"id":1}]}]})")
                   .value();
    // Two stars unlock the first two of the three stone and coin rewards. The empty level in the
    // input shows that missing fields take their defaults.
    Win(0, 0, 2);
    campaign.Save();
    MapControl::Ins->SetMapCurrent(0, 1);
    EXPECT_EQ(ToJson(DataListMap::Load()),
              R"({"currentMapPlaying":1,"currentStage":0,"listStage":[{"nameMap":"Map1",)"
              R"("status":1,"listLevel":[{"id":0,"status":2,"isReward":true,"star":2,)"
              R"("isRewardStone":[true,true,false],"isRewardCoins":[true,true,false]},)"
              R"({"id":1,"status":1,"isReward":false,"star":0,)"
              R"("isRewardStone":[false,false,false],"isRewardCoins":[false,false,false]}]}]})");
    EXPECT_EQ(MapControl::Ins->GetMapCurrent(), (MapPosition{0, 1}));
}

TEST_F(CampaignTest, EachVictoryOpensTheNextLevelUntilTheRoadEnds) {
    EXPECT_EQ(campaign.FindMissionLast(), 0);
    for (int next = 1; next < 100; ++next) {
        Win(NextBattle().stage, NextBattle().level, 3);
        // Progress is also counted as one flat number: after 37 victories the next battle is stage
        // 3, level 7.
        ASSERT_EQ(NextBattle(), (MapPosition{next / 10, next % 10}));
        ASSERT_EQ(campaign.listStage[next / 10].status, MapStatus::open);
        ASSERT_EQ(campaign.FindMissionLast(), next);
        // The open level counts along with the passed ones, hence one more than the number of
        // victories.
        ASSERT_EQ(campaign.CountPass(), next + 1);
        ASSERT_EQ(campaign.FindPassMissionInStage(next / 10), next % 10 + 1);
    }
    Win(9, 9, 3);
    EXPECT_TRUE(campaign.FindLevel(9, 9)->isReward);
    // There is nothing behind the last level, so the run stays where it is.
    EXPECT_EQ(NextBattle(), (MapPosition{9, 9}));
    EXPECT_EQ(campaign.FindMissionLast2(), (MapPosition{0, 0}));
}

TEST_F(CampaignTest, OnlyAFirstVictoryCountsForTheDailyQuestAndTheBestStarsStay) {
    std::vector<int> quests;
    EventDispatcher::RegisterListener<int>(EventID::DailyQuest, *MapControl::Ins,
                                           [&](int id) { quests.push_back(id); });
    Win(0, 0, 3);
    // Replaying a passed level raises no second quest event, and its single star does not replace
    // the three.
    Win(0, 0, 1);
    EXPECT_EQ(quests, std::vector{1});
    EXPECT_EQ(campaign.FindLevel(0, 0)->star, 3);

    Win(0, 1, 1, true);
    EXPECT_FALSE(campaign.FindLevel(0, 1)->isReward);
    EXPECT_EQ(campaign.FindMissionLast2(), (MapPosition{0, 3}));
}

TEST_F(CampaignTest, LevelsThatDoNotExistChangeNothing) {
    const std::string before = ToJson(campaign);
    // Flattened, stage 0, level 10 would be the same as stage 1, level 0, so this row proves that
    // stage and level are each checked against their own range.
    for (const MapPosition at : {MapPosition{10, 0}, {0, 10}, {0, -1}, {-1, 9}}) {
        Win(at.stage, at.level, 3);
        EXPECT_EQ(NextBattle(), at);
    }
    EXPECT_EQ(ToJson(campaign), before);
    EXPECT_EQ(campaign.FindPassMissionInStage(10), 0);
    EXPECT_EQ(DataListMap().FindMissionLast(), -1);
}

TEST_F(CampaignTest, NewlyShippedStagesAreAppendedOnce) {
    Win(0, 0, 2);
    campaign.listStage.resize(3);
    campaign.Save();
    Relaunch();
    // Missing stages are merged in at launch, and the stored UpdateDataMap flag prevents a repeat.
    // Deleting the flag lets the next launch append the other seven without touching earned stars.
    EXPECT_EQ(DataListMap::Load().listStage.size(), 3u);

    Prefs::Delete("UpdateDataMap");
    Relaunch();
    DataListMap merged = DataListMap::Load();
    ASSERT_EQ(merged.listStage.size(), 10u);
    EXPECT_EQ(merged.listStage[3].nameMap, "Red Canyon");
    EXPECT_EQ(merged.FindLevel(0, 0)->star, 2);
}

TEST_F(CampaignTest, TheHeroAndTheLevelOutlastALaunchButTheStageDoesNot) {
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player1);
    Prefs::SetInt("DataHeroEquip", 4);
    Win(2, 4, 1);
    Relaunch();
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player4);
    // The victory led to stage 2, level 5. The level is stored, but the stage starts again at 0.
    EXPECT_EQ(NextBattle(), (MapPosition{0, 5}));
}

TEST_F(CampaignTest, AVictoryMovesTheRunOnFromWhereItStandsAndReopensWhatFollows) {
    Win(0, 3, 2);
    Win(0, 4, 1);
    ASSERT_EQ(campaign.FindLevel(0, 4)->status, 2);
    Win(0, 3, 3);
    EXPECT_EQ(campaign.FindLevel(0, 4)->status, 1) << "passed, but open again";
    EXPECT_EQ(campaign.FindLevel(0, 3)->star, 3);

    MapControl::Ins->stage = 0;
    MapControl::Ins->SetLevel(7);
    // Called directly because Win would first move MapControl to level 1. The run goes from 7 to
    // 8, not to 2.
    campaign.OpenNextMap(0, 1, false, 1);
    EXPECT_EQ(NextBattle(), (MapPosition{0, 8})) << "raised from its own level";

    for (int stage = 0; stage < 10; ++stage)
        for (int level = 0; level < 10; ++level) campaign.OpenNextMap(stage, level, false, 1);
    // The sum is 99, the flat number of stage 9, level 9, which remains the answer once nothing is
    // left to open.
    EXPECT_EQ(campaign.FindMissionLast(), 10 + 10 * 10 - 11);
}

}  // namespace

}  // namespace korvel
