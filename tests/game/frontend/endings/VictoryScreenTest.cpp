#include "../battle/InterfaceTest.h"

#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItemDrop.h"
#include "game/core/progress/DataListMap.h"
#include "game/frontend/battle/hud/ComboCounter.h"
#include "platform/local/LocalPlatform.h"
#include "support/Analytics.h"

namespace korvel {
namespace {

/// The victory of a campaign level, watched from the moment it opens: the second level of the
/// second stage, whose row pays 100, 20 and 3 coins, 1, 2 and 4 stones and 5 gems.
class VictoryScreen : public InterfaceTest {
protected:
    VictoryScreen() { LocalPlatform::Ins->SetAds(Outcome::accept); }

    void Begin(std::vector<int> drops = {}) {
        StartBattle({.level = 12});
        DataItemDropInfo& row = Row();
        row.coin = {100, 20, 3};
        row.stone = {1, 2, 4};
        row.gem = 5;
        row.drop = std::move(drops);
    }
    static DataItemDropInfo& Row() {
        return const_cast<DataItemDropInfo&>(*DataControl::Ins->GetDataItemDrop().Find(1, 1));
    }

    /// Opens the screen and returns the time it opened at.
    void Open() {
        Screen().ShowResult(BattleResult::victory);
        opened = Time::RealNow();
    }
    /// Lets time run until so long after the opening.
    void Until(double seconds) {
        while (Time::RealNow() - opened < seconds - 0.5 / fps) Step();
    }
    /// How long after the opening the condition first held, to the frame.
    double WhenFirst(const std::function<bool()>& condition, double limit) {
        while (!condition() && Time::RealNow() - opened < limit) Step();
        return Time::RealNow() - opened;
    }

    double opened = 0;
};

TEST_F(VictoryScreen, ItNamesTheLevelTellsOfThePassAndShowsTheSpoilsWithALeadingSpace) {
    Begin();
    Hero().coinCollect = 1234 - 123;
    Screen().node().GetInChildren<ComboCounter>()->totalComboHit = 37;
    Time::SetScale(0.2f);
    Open();
    EXPECT_EQ(Time::Scale(), 1) << "slow motion ends as it opens";
    EXPECT_EQ(TextOf("Win/Place"), "Level 2 - Stage 2");
    EXPECT_EQ(TextOf("Win/Gems/Amount"), " 5");
    EXPECT_EQ(TextOf("Win/Stones/Amount"), " 7");
    EXPECT_EQ(TextOf("Win/MaxHit/Amount"), " 37");
    const std::string events = LoggedEvents();
    EXPECT_NE(events.find("Pass Level=2_2\n"), std::string::npos) << events;

    // The coins count up, in whole numbers with no grouping, once the panel is in.
    Until(2.3);
    EXPECT_EQ(TextOf("Win/Coins/Amount"), " 1234");
}

TEST_F(VictoryScreen, TheCoinsCountUpAfterTheScaleInAndTheDoubleOfferFollows) {
    Begin();
    Hero().coinCollect = 600 - 123;
    Open();
    // 0.4 s of scale-in, 1.2 s of waiting, then 0.6 s of counting.
    Until(1.55);
    EXPECT_EQ(TextOf("Win/Coins/Amount"), " 0");
    Until(1.9);
    const int midway = std::stoi(TextOf("Win/Coins/Amount"));
    EXPECT_TRUE(midway > 0 && midway < 600) << midway;
    EXPECT_FALSE(Shows("Win/Double"));
    const double offered = WhenFirst([] { return Shows("Win/Double"); }, 4);
    EXPECT_NEAR(offered, 2.2, 1.5 / fps);
    EXPECT_EQ(TextOf("Win/Coins/Amount"), " 600");

    // The doubled figures have no leading space; stones stay as they were.
    Part("Win/Double").Get<Button>()->Click();
    Advance(1);
    EXPECT_EQ(TextOf("Win/Coins/Amount"), "1200");
    EXPECT_EQ(TextOf("Win/Gems/Amount"), "10");
    EXPECT_EQ(TextOf("Win/Stones/Amount"), " 7");
    EXPECT_FALSE(Part("Win/Double").Get<Button>()->interactable);
}

TEST_F(VictoryScreen, ALevelClearedBeforeOffersTheDoubleAboutThreeTimesInTen) {
    DataListMap progress = DataListMap::Load();
    progress.FindLevel(1, 1)->isReward = true;
    ASSERT_TRUE(progress.Save());
    constexpr int victories = 30;
    int offered = 0;
    for (int i = 0; i < victories; ++i) {
        Begin();
        Open();
        Until(2.2 + 2 / fps);
        offered += Shows("Win/Double");
        EXPECT_EQ(TextOf("Win/Gems/Amount"), " 0") << "the level's gems come once";
    }
    EXPECT_GE(offered, 3);
    EXPECT_LE(offered, 16);
}

TEST_F(VictoryScreen, EachStarLandsInTurnFromFourTimesItsSize) {
    Begin();
    Hero().currentHP = Hero().hp * 0.5f;
    Open();
    EXPECT_NEAR(WhenFirst([] { return Shows("Win/Star1/Won"); }, 2), 0.4, 1.5 / fps);
    Until(0.55);
    EXPECT_NEAR(Part("Win/Star1/Won/Gold").scale.x, 2.5f, 0.2f) << "from 4 to 1 in 0.3 s";
    EXPECT_FALSE(Shows("Win/Star2/Won"));
    EXPECT_NEAR(WhenFirst([] { return Shows("Win/Star2/Won"); }, 2), 0.7, 1.5 / fps);
    EXPECT_FLOAT_EQ(Part("Win/Star1/Won/Gold").scale.x, 1);
    Until(1.5);
    EXPECT_FALSE(Shows("Win/Star3/Won")) << "two stars for half the health";
}

TEST_F(VictoryScreen, TheWayOutOpensASecondAfterTheLastFind) {
    const std::pair<std::vector<int>, double> cases[] = {
        // 1.7 s before the finds, then a second before each, a tenth to draw it, and a second.
        {{}, 2.7},
        {{0, 0}, 2.7},
        {{100}, 3.8},
        {{100, 0, 100}, 4.9},
    };
    for (const auto& [drops, exits] : cases) {
        Begin(drops);
        Open();
        EXPECT_FALSE(Shows("Win/Campaign/Home"));
        if (!drops.empty() && drops[0] == 100) {
            const double found = WhenFirst([] { return Shows("Win/Item1"); }, 6);
            EXPECT_NEAR(found, 2.7, 1.5 / fps) << drops.size();
        }
        const double shown = WhenFirst([] { return Shows("Win/Campaign/Next"); }, 8);
        EXPECT_NEAR(shown, exits, 1.5 / fps) << drops.size();
        EXPECT_TRUE(Shows("Win/Campaign/Home") && Shows("Win/Campaign/Replay"));
    }
}

TEST_F(VictoryScreen, TheExperienceBarShowsItsShareInTenthsOfAPercent) {
    Begin();
    Hero().totalExp = Hero().nextExp / 8;
    Open();
    Until(1.7 + 0.7);
    EXPECT_EQ(TextOf("Win/Experience/Bar/Label"), "12.5%");
    EXPECT_FLOAT_EQ(FillOf("Win/Experience/Bar/Fill"), 0.125f);
    EXPECT_EQ(TextOf("Win/HeroLevel"), "Level 1");
}

TEST_F(VictoryScreen, ALevelGainedEmptiesTheBarAndFloatsItsNoticeAway) {
    Begin();
    Hero().totalExp = Hero().nextExp;
    Open();
    EXPECT_EQ(TextOf("Win/HeroLevel"), "Level 1");
    // 1.7 s before the experience is saved, then 0.6 s to the top of the bar.
    const double up = WhenFirst([] { return Shows("Win/Experience/LevelUp"); }, 4);
    EXPECT_NEAR(up, 2.3, 1.5 / fps);
    EXPECT_EQ(TextOf("Win/HeroLevel"), "Level 2");
    EXPECT_EQ(TextOf("Win/Experience/Bar/Label"), "0.0%");
    // It rises for a second and has faded 1.6 s after it came.
    const double gone = WhenFirst([] { return !Shows("Win/Experience/LevelUp"); }, 6);
    EXPECT_NEAR(gone - up, 1.6, 1.5 / fps);
}

TEST_F(VictoryScreen, HomeAndNextLeaveAfterAnInterstitialAndReplayStaysWithoutOne) {
    const auto interstitials = [] { return TimesLogged("interstitial=opening"); };
    for (const std::string way : {"Replay", "Home", "Next"}) {
        Begin();
        DisarmCheckpoint();
        // Long enough since the last interstitial for another.
        Advance(125);
        Open();
        WhenFirst([] { return Shows("Win/Campaign/Next"); }, 8);
        const size_t before = interstitials();
        Part("Win/Campaign/" + way).Get<Button>()->Click();
        if (way == "Replay") {
            Advance(1);
            EXPECT_FALSE(Shows("Win"));
            EXPECT_EQ(interstitials(), before);
            continue;
        }
        EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "Menu"; }, 10)) << way;
        EXPECT_EQ(interstitials(), before + 1) << way;
        // Next goes on to the next level's pre-level screen.
        const auto preLevel = [] {
            const Node* screen = Scene::Root().Find("MissionTargetUI");
            return screen && screen->IsActive();
        };
        EXPECT_EQ(AdvanceUntil(preLevel, 2), way == "Next") << way;
    }
}

TEST_F(VictoryScreen, OnlyTwoLevelsAskForARatingAndEachOnlyOnce) {
    const struct {
        int level;  // counted from 1 across the stages
        bool rated;
        bool asks;
    } cases[] = {{17, false, true},  {20, false, true},  {20, false, false},
                 {18, false, false}, {11, false, false}, {17, true, false}};
    Prefs::Delete("RateMap26");
    for (const auto& c : cases) {
        if (c.rated) {
            Prefs::Delete("RateMap26");
            Prefs::SetInt("Rate", 1);
        }
        StartBattle({.level = c.level});
        Open();
        WhenFirst([] { return Shows("Win/Campaign/Next"); }, 8);
        EXPECT_EQ(Shows("RateQuestion"), c.asks) << c.level;
        if (Shows("RateQuestion")) Part("RateQuestion").SetActive(false);
    }
}

}  // namespace
}  // namespace korvel
