#include <gmock/gmock.h>
#include "../battle/InterfaceTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/items/DataItemDrop.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/MapControl.h"
#include "game/menu/Onboarding.h"
#include "game/menu/popups/QuitGame.h"
#include "game/modes/arena/ArenaLobby.h"
#include "platform/local/LocalPlatform.h"
#include "support/TextFit.h"

namespace korvel {
namespace {

class FakeLobby : public ArenaLobby {
public:
    LeaderboardArenaInfo own;
    /// Won, and in revenge.
    std::vector<std::pair<bool, bool>> history;

private:
    LeaderboardArenaInfo* OwnRecord() override { return &own; }
    void SaveHistory(bool isWin, bool wasRevenge) override {
        history.emplace_back(isWin, wasRevenge);
    }
    void CheckReadyData() override {}
};

class Endings : public InterfaceTest {
protected:
    Endings() { LocalPlatform::Ins->SetAds(Outcome::accept); }

    void Click(std::string_view path) {
        ASSERT_TRUE(Shows(path)) << path;
        Part(path).Get<Button>()->Click();
        Advance(1);
    }

    /// Returns once the screen has shown all that it has.
    void Win() {
        Screen().ShowResult(BattleResult::victory);
        ASSERT_TRUE(AdvanceUntil([] { return Shows("Win/Next"); }, 8));
    }

    void AwaitHero() { ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 6)); }
    static void Lose() { Screen().ShowResult(BattleResult::defeat); }
    static int64_t Coins() { return DataCoin::Load().coin; }
    static size_t Owned() { return DataItem2::Load().listData.size(); }

    static DataItemDropInfo& FirstLevel() {
        return DataControl::Ins->GetDataItemDrop().listData.front();
    }

    FakeLobby& EnterArena(int elo) {
        StartArena();
        FakeLobby& lobby = ArenaMatch::Ins->node().Add<FakeLobby>();
        ArenaMatch::Ins = lobby;
        lobby.own.elo = elo;
        return lobby;
    }
};

TEST_F(Endings, TheVictoryAndTheDefeatFitTheirTextsInBothLanguages) {
    for (const Language language : {Language::English, Language::Spanish}) {
        Terms::SetLanguage(language);
        StartBattle();
        Win();
        EXPECT_THAT(UnfitTexts(Part("Win")), testing::IsEmpty()) << NameOf(language);
        StartBattle();
        Lose();
        ASSERT_TRUE(AdvanceUntil([] { return Shows("Gameover"); }, 8));
        Advance(3);
        EXPECT_THAT(UnfitTexts(Part("Gameover")), testing::IsEmpty()) << NameOf(language);
    }
    Terms::SetLanguage(Language::English);
}

TEST_F(Endings, AReplayStaysOnItsLevelAndPaysNoFirstClearAgain) {
    StartBattle();
    FirstLevel().coin = {100, 20, 3};
    MapControl::Ins->countSlot = 1;
    const int64_t coins = Coins();
    const size_t owned = Owned();

    Win();
    EXPECT_TRUE(Shows("Star3/Won"));
    EXPECT_FALSE(Shows("BagWarning"));
    Click("Win/Double");
    EXPECT_EQ(TextOf("Win/Coins/Amount"), "246");
    Click("Win/Replay");
    EXPECT_EQ(Coins(), coins + 246);
    EXPECT_EQ(BattlePlace(), MapPosition());

    AwaitHero();
    Hero().currentHP = 1;
    Hero().coinCollect = 9;
    Win();
    EXPECT_FALSE(Shows("Star2/Won"));
    EXPECT_EQ(TextOf("Win/Gems/Amount"), " 0");
    EXPECT_TRUE(Shows("BagWarning"));
    Click("Win/Campaign/Home");
    EXPECT_EQ(Coins(), coins + 246 + 9);
    EXPECT_EQ(Owned(), owned + 1);
}

TEST_F(Endings, QuittingAsTheVictoryOpensCreditsEverythingOnce) {
    StartBattle();
    FirstLevel().coin = {100, 20, 3};
    const int64_t coins = Coins();
    const size_t owned = Owned();
    Hero().totalExp = Hero().nextExp;
    Screen().ShowResult(BattleResult::victory);
    Step();

    Relaunch();
    Relaunch();
    EXPECT_EQ(Coins(), coins + 123);
    EXPECT_EQ(Owned(), owned + 1);
    EXPECT_EQ(DataControl::Ins->FindHero(HeroType::Player1)->LoadRecord().currentLevel, 1);
}

TEST_F(Endings, ASoldFindPaysAtOnceAndLeavesACellThatOpensNothing) {
    StartBattle();
    MapControl::Ins->countSlot = 0;
    Hero().totalExp = Hero().nextExp;
    Win();
    EXPECT_EQ(TextOf("Win/HeroLevel"), "Level 2");
    const int64_t coins = Coins();

    Click("Win/Item1");
    Click("Detail/Sell");
    EXPECT_EQ("+" + std::to_string(Coins() - coins), TextOf("Detail/Sell/Price"));
    EXPECT_FALSE(Shows("BagWarning"));
    Click("Win/Item1");
    EXPECT_FALSE(Shows("Detail"));
}

TEST_F(Endings, ALevelAsksForARatingOnlyOnce) {
    for (const bool asks : {true, false}) {
        StartBattle({.level = 17});
        Win();
        EXPECT_EQ(Shows("RateQuestion"), asks);
    }
}

TEST_F(Endings, ADefeatWithNoKnownKillerKeepsTheCoinsButNoExperience) {
    StartBattle();
    DataControl::Ins->SetDoubleCoin();
    const int64_t coins = Coins();
    Hero().coinCollect = 21;
    Hero().totalExp = 5;
    Lose();

    EXPECT_TRUE(Shows("NoKiller"));
    EXPECT_EQ(Coins(), coins + 42);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Prefs::GetInt(Config::FIRST_LOSE), 1);
    Click("Gameover/Campaign/Replay");
    AwaitHero();
    EXPECT_EQ(Hero().exp, 0);
}

TEST_F(Endings, ASurvivalResultAddsTheWaveAndOnlyRaisesTheRecords) {
    StartBattle({.mode = ModeGame::Servival, .level = 6});
    Hero().score = 1200;
    Hero().totalExp = 5;
    Lose();
    EXPECT_EQ(TextOf("Survival/Score/Amount"), "1,206");

    Click("Survival/Replay");
    AwaitHero();
    EXPECT_EQ(Hero().exp, 5);
    Lose();
    EXPECT_EQ(TextOf("Survival/Score/Amount"), "1");
    EXPECT_EQ(Prefs::GetInt(Config::DATA_HIGH_SCORE), 1206);
    EXPECT_EQ(Prefs::GetInt(Config::HightWave), 6);
    EXPECT_EQ(Prefs::GetInt(Config::LastWave), 1);
}

TEST_F(Endings, AnUnfinishedVideoLeavesTheReviveOnOffer) {
    StartBattle();
    Hero().TakeDamage({.damage = 1e9f, .canHurt = true});
    ASSERT_TRUE(AdvanceUntil([] { return Shows("MoreLive"); }, 4));
    LocalPlatform::Ins->SetAds(Outcome::cancel);
    Click("MoreLive/Yes");
    EXPECT_TRUE(Hero().isDead);

    LocalPlatform::Ins->SetAds(Outcome::accept);
    Advance(5);
    Click("MoreLive/Yes");
    EXPECT_FALSE(Hero().isDead);
    EXPECT_NEAR(Hero().GetPerHp(), 0.1f, 0.01f);
}

TEST_F(Endings, APauseChangesTheOnboardingOnlyByQuittingTheTutorial) {
    StartBattle();
    for (const Onboarding state : {Onboarding::freshInstall, Onboarding::firstBattleOver}) {
        SetOnboarding(state);
        for (const std::string way : {"", "Pause/Resume", "Pause/Restart"}) {
            Press(Input::back);
            way.empty() ? Press(Input::back) : Click(way);
            EXPECT_EQ(CurrentOnboarding(), state) << way;
            AwaitHero();
        }
    }
    SetOnboarding(Onboarding::freshInstall);
    Press(Input::back);
    Click("Pause/Quit");
    EXPECT_GT(CurrentOnboarding(), Onboarding::freshInstall);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Endings, AChoiceInTheFrameAfterQuittingIsIgnoredAndTheMenuStillComes) {
    for (const std::string second : {"", "Pause/Restart", "Pause/Resume"}) {
        StartBattle();
        Press(Input::back);
        Part("Pause/Quit").Get<Button>()->Click();
        ASSERT_TRUE(AdvanceUntil([] { return Shows("Screen/Loading"); }, 1));
        if (!second.empty()) Part(second).Get<Button>()->Click();
        Press(Input::back);
        EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "Menu"; }, 5)) << second;
    }
}

TEST_F(Endings, AnArenaVictoryRaisesTheRatingByWhatItShowsAndAnnouncesANewRank) {
    FakeLobby& lobby = EnterArena(80);
    lobby.bonusElo = 3;
    lobby.bonusEloRank = 10;
    lobby.isRevenge = true;
    Screen().ShowResult(BattleResult::victory);

    EXPECT_EQ(TextOf("Win/Change"), "Elo: +31");
    EXPECT_EQ(TextOf("Win/Rating/Label"), "111/450");
    EXPECT_EQ(lobby.history, (std::vector{std::pair{true, true}}));
    EXPECT_FALSE(lobby.isRevenge);
    EXPECT_EQ(TextOf("RankName"), "CANDLE");
    EXPECT_TRUE(*QuitGame::isLock);
    Click("RankUp/Onward");
    EXPECT_FALSE(*QuitGame::isLock);
}

TEST_F(Endings, AnArenaResultIsFullSizeFromItsFirstFrame) {
    // Where a part is drawn, in the canvas's pixels.
    const auto drawn = [](std::string_view path) {
        const Node& part = Part(path);
        return part.WorldTransform().Bounds(part.LocalRect());
    };
    for (const auto& [result, screen] :
         {std::pair(BattleResult::victory, "Win"), {BattleResult::defeat, "Gameover"}}) {
        EnterArena(80);
        Screen().ShowResult(result);
        Advance(1 / fps);
        const std::string plate = fmt::format("{}/Arena/Plate", screen);
        const std::string title = fmt::format("{}/Arena/Ribbon", screen);
        const Vec2 plateAtOnce = drawn(plate).Size();
        const Vec2 titleAtOnce = drawn(title).Size();
        // Settled, and the frame of the other modes has long ended its scale-in.
        Advance(2);
        EXPECT_EQ(Part(fmt::format("{}/Panel", screen)).scale, Vec2(1)) << screen;
        EXPECT_NEAR(plateAtOnce.x, drawn(plate).Size().x, 1) << screen;
        EXPECT_NEAR(plateAtOnce.y, drawn(plate).Size().y, 1) << screen;
        EXPECT_GE(plateAtOnce.x, 800) << screen;
        EXPECT_GE(titleAtOnce.x, 0.9f * drawn(title).Size().x) << screen;
        EXPECT_GT(titleAtOnce.x, 400) << screen;
    }
}

TEST_F(Endings, AnArenaLossStopsAtZero) {
    const FakeLobby& lobby = EnterArena(30);
    Lose();
    EXPECT_EQ(TextOf("Gameover/Change"), "Elo: -50");
    EXPECT_EQ(TextOf("Gameover/Rating/Label"), "0 / 250");
    EXPECT_EQ(lobby.own.elo, 0);
    EXPECT_EQ(lobby.history, (std::vector{std::pair{false, false}}));
}

}  // namespace
}  // namespace korvel
