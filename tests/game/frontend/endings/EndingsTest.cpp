/*
 * Plays battles to their end and checks what the victory, defeat, revive and pause screens show,
 * and what they leave in the stored coins, items, experience, records and arena rating. A test
 * starts a battle or an arena match, sets the hero's or the lobby's numbers directly, and then
 * opens the result through the battle screen or by a deadly blow. Coins and items are read back
 * from storage, so a test compares balances taken before and after. Arena tests put a fake lobby
 * in place of the match's own, which keeps the rating and the history in memory. Waiting matters:
 * some checks need the very frame of the change, others the settled screen.
 */
#include <gmock/gmock.h>
#include "../battle/InterfaceTest.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Terms.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/items/DataItemDrop.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/frontend/endings/DetailItemWin.h"
#include "game/frontend/endings/ItemCollectInfo.h"
#include "game/menu/Onboarding.h"
#include "game/menu/popups/QuitGame.h"
#include "game/modes/arena/ArenaLobby.h"
#include "platform/local/LocalPlatform.h"
#include "support/TextFit.h"

namespace korvel {
namespace {

// Keeps the player's arena record and the match history in memory, so a test can seed the rating
// and read back what a result did to it.
class FakeLobby : public ArenaLobby {
public:
    LeaderboardArenaInfo own;
    /// Won, and in revenge.
    std::vector<std::pair<bool, bool>> history;

private:
    // Hands out the address of the member, so a change made by a result is seen at once in own.
    LeaderboardArenaInfo* OwnRecord() override { return &own; }
    void SaveHistory(bool isWin, bool wasRevenge) override {
        history.emplace_back(isWin, wasRevenge);
    }
    void CheckReadyData() override {}
};

class Endings : public InterfaceTest {
protected:
    // Videos count as watched to the end unless a test sets another outcome.
    Endings() { LocalPlatform::Ins->SetAds(Outcome::accept); }

    // Insists that the part is shown before clicking it, then waits a second for the outcome.
    // Tests that time something must count that second, and those that need the frame of the click
    // call the button directly. A failed assertion leaves only this helper, and the calling test
    // runs on.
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
    // Returns without waiting, so a test can check what the defeat does in its very first frame.
    static void Lose() { Screen().ShowResult(BattleResult::defeat); }
    static int64_t Coins() { return DataCoin::Load().coin; }
    static size_t Owned() { return DataItem2::Load().listData.size(); }

    // Refers to the live drop table, so a test can fix the first level's pay before winning it.
    static DataItemDropInfo& FirstLevel() {
        return DataControl::Ins->GetDataItemDrop().listData.front();
    }

    // The match must have started first, since the fake is added to the node of the current
    // ArenaMatch and then takes its place. Each call starts a new match with a new lobby, so cases
    // in a loop share no rating or history.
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
        // Shown is not yet settled: the panel is still growing when it first appears, so wait
        // before measuring its texts.
        Advance(3);
        EXPECT_THAT(UnfitTexts(Part("Gameover")), testing::IsEmpty()) << NameOf(language);
    }
    // The language is set for the whole program, so it has to be put back for the tests that
    // follow.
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
    // The first clear pays 100 + 20 + 3 = 123, and the video doubles it to 246.
    EXPECT_EQ(TextOf("Win/Coins/Amount"), "246");
    Click("Win/Replay");
    EXPECT_EQ(Coins(), coins + 246);
    EXPECT_EQ(BattlePlace(), MapPosition());

    AwaitHero();
    // A single health point costs the second star. The nine collected coins are all that a replay
    // has to pay.
    Hero().currentHP = 1;
    Hero().coinCollect = 9;
    Win();
    EXPECT_FALSE(Shows("Star2/Won"));
    EXPECT_EQ(TextOf("Win/Gems/Amount"), " 0");
    EXPECT_TRUE(Shows("BagWarning"));
    Click("Win/Campaign/Home");
    // The replay adds its 9 collected coins to the 246 and no second 123. The item count below
    // likewise holds only the find of the first clear.
    EXPECT_EQ(Coins(), coins + 246 + 9);
    EXPECT_EQ(Owned(), owned + 1);
}

TEST_F(Endings, QuittingAsTheVictoryOpensCreditsEverythingOnce) {
    StartBattle();
    FirstLevel().coin = {100, 20, 3};
    const int64_t coins = Coins();
    const size_t owned = Owned();
    // Exactly the experience that the next level needs, so the quit must also save one level
    // gained.
    Hero().totalExp = Hero().nextExp;
    Screen().ShowResult(BattleResult::victory);
    // A single frame of the victory has to be enough for the credit to be stored.
    Step();

    Relaunch();
    // Launching a second time shows that nothing left over from the first is credited again.
    Relaunch();
    EXPECT_EQ(Coins(), coins + 123);
    EXPECT_EQ(Owned(), owned + 1);
    // The stored level counts from zero: 1 here is what the victory screen calls "Level 2".
    EXPECT_EQ(DataControl::Ins->FindHero(HeroType::Player1)->LoadRecord().currentLevel, 1);
}

TEST_F(Endings, ASoldFindPaysAtOnceAndLeavesACellThatOpensNothing) {
    StartBattle();
    MapControl::Ins->countSlot = 0;
    Hero().totalExp = Hero().nextExp;
    Win();
    EXPECT_EQ(TextOf("Win/HeroLevel"), "Level 2");
    // Taken after the victory has paid, so the difference below is the sale alone.
    const int64_t coins = Coins();

    Click("Win/Item1");
    Click("Detail/Sell");
    EXPECT_EQ("+" + std::to_string(Coins() - coins), TextOf("Detail/Sell/Price"));
    EXPECT_FALSE(Shows("BagWarning"));
    // Click insists that the cell is still shown; only its detail must stay closed.
    Click("Win/Item1");
    EXPECT_FALSE(Shows("Detail"));
}

TEST_F(Endings, AWonItemsCellShowsItsRarityAndTellsTheAchievementsOfRareAndLegendaryFinds) {
    StartBattle();
    MapControl::Ins->countSlot = 0;
    Win();
    std::vector<TypeQuest> quests;
    // Registered after the victory, so the quests told by its own finds do not mix with those of
    // the cases.
    EventDispatcher::RegisterListener<TypeQuest>(EventID::Quest, Screen(),
                                                 [&](TypeQuest quest) { quests.push_back(quest); });
    const DataItemInfo& sword = DataControl::Ins->dataItem.list.front();
    const struct {
        TypeItemDetail rarity;
        const char* frame;
        bool rare, legendary;
        std::vector<TypeQuest> told;
    } cases[] = {
        {TypeItemDetail::Normal, "core/ui/cells/normal", false, false, {}},
        {TypeItemDetail::Rare, "core/ui/cells/rare", true, false, {TypeQuest::collector1}},
        {TypeItemDetail::Legendary,
         "core/ui/cells/legendary",
         false,
         true,
         {TypeQuest::grandMaster1}},
    };
    ItemCollectInfo& cell = *Part("Win/Item2").Get<ItemCollectInfo>();
    for (const auto& [rarity, frame, rare, legendary, told] : cases) {
        SCOPED_TRACE(frame);
        // Rarities count from 1 and the sword's list holds them in that order, so rarity 1 is at
        // index 0. The assertion guards that order.
        const ItemInfo& item = sword.list.at(static_cast<size_t>(rarity) - 1);
        ASSERT_EQ(item.typeItemDetail, rarity);
        quests.clear();
        // Silenced before each case, so the sound heard below must come from this SetData.
        Audio::Stop("sounds/pickItem");
        cell.node().SetActive(true);
        cell.SetData(item);
        EXPECT_FALSE(cell.IsEmpty());
        EXPECT_EQ(quests, told);
        EXPECT_TRUE(Audio::IsPlaying("sounds/pickItem"));
        EXPECT_EQ(Part("Win/Item2/Cell").Get<Image>()->image.Name(), frame);
        EXPECT_TRUE(Shows("Win/Item2/Cell/Icon"));
        EXPECT_EQ(Part("Win/Item2/Cell/Icon").Get<Image>()->image, item.icon);
        EXPECT_EQ(Shows("Win/Item2/Rare"), rare);
        EXPECT_EQ(Shows("Win/Item2/Legendary"), legendary);
    }
    // The last case was legendary, so emptying the cell has a mark as well as an icon to take
    // away.
    cell.SetEmty();
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_FALSE(Shows("Win/Item2/Cell/Icon"));
    EXPECT_FALSE(Shows("Win/Item2/Rare") || Shows("Win/Item2/Legendary"));
}

TEST_F(Endings, TheDetailShowsTheItemsBaseStatsAndItsSellPrice) {
    StartBattle();
    MapControl::Ins->countSlot = 0;
    Win();
    DataItemInfo& sword = DataControl::Ins->dataItem.list.front();
    const std::pair<TypeItemDetail, const char*> prices[] = {{TypeItemDetail::Normal, "+49"},
                                                             {TypeItemDetail::Rare, "+59"},
                                                             {TypeItemDetail::Legendary, "+74"}};
    for (const auto& [rarity, price] : prices) {
        ItemInfo& item = sword.list.at(static_cast<size_t>(rarity) - 1);
        // The item's own coin value must not be the price: all three items hold 999, yet sell for
        // 49, 59 and 74 by rarity.
        item.coin = 999;
        // Halves go up: 12.5 shows as 13 and 3.25 as 3.3%, while 30.4 goes down to 30. Both halves
        // are exact in binary, so they are true ties.
        item.minDamage = 12.5f;
        item.minHp = 30.4f;
        item.minCritHit = 3.25f;
        item.minCritRate = 10;
        Part("Detail").SetActive(true);
        Part("Detail").Get<DetailItemWin>()->SetData(item, 0);
        EXPECT_EQ(Part("Detail/ItemName").Get<Text>()->Markup(),
                  "Name:  <color=#00FF34FF>" + item.nameItem + "</color>");
        EXPECT_EQ(TextOf("Detail/Damage/Amount"), "13");
        EXPECT_EQ(TextOf("Detail/Health/Amount"), "30");
        EXPECT_EQ(TextOf("Detail/CriticalHit/Amount"), "3.3%");
        EXPECT_EQ(TextOf("Detail/CriticalRate/Amount"), "10.0%");
        EXPECT_EQ(TextOf("Detail/Sell/Price"), price);
    }
}

TEST_F(Endings, ALevelAsksForARatingOnlyOnce) {
    // The same level is won twice, and only the first victory asks.
    for (const bool asks : {true, false}) {
        StartBattle({.level = 17});
        Win();
        EXPECT_EQ(Shows("RateQuestion"), asks);
    }
}

TEST_F(Endings, ADefeatWithNoKnownKillerKeepsTheCoinsButNoExperience) {
    StartBattle();
    // Doubles the 21 collected coins to the 42 credited below.
    DataControl::Ins->SetDoubleCoin();
    const int64_t coins = Coins();
    Hero().coinCollect = 21;
    Hero().totalExp = 5;
    Lose();

    EXPECT_TRUE(Shows("NoKiller"));
    EXPECT_EQ(Coins(), coins + 42);
    // No time has passed since the defeat, so the coins are stored and the clock stopped in the
    // same call.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Prefs::GetInt(Config::FIRST_LOSE), 1);
    Click("Gameover/Campaign/Replay");
    AwaitHero();
    // The five points earned before the defeat are dropped, whereas a survival defeat keeps them.
    EXPECT_EQ(Hero().exp, 0);
}

TEST_F(Endings, ACampaignDefeatNamesTheKillerAndTheLevelAndFreezesTheBattle) {
    // Level 14 is told to the player as the fourth level of the second stage.
    StartBattle({.level = 14});
    EnemyControl& killer = Spawn(EnemyType::enemy3);
    // Both values end in a half to show the rounding up: 1234.5 becomes 1235 and 56.5 becomes 57.
    killer.hp = 1234.5f;
    killer.attack = 56.5f;
    const int64_t coins = Coins();
    Hero().coinCollect = 7;
    // Protection would swallow the blow. The attacker handed over with the damage is the one that
    // the defeat names.
    Hero().isProtectByItem = false;
    Hero().TakeDamage({.damage = 1e9f, .canHurt = true, .characterController = killer});
    Lose();
    EXPECT_EQ(Hub().gameState, GameState::gameover);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shows("Gameover/Campaign"));
    EXPECT_FALSE(Shows("Gameover/Survival"));
    EXPECT_FALSE(Shows("Gameover/Arena"));
    EXPECT_EQ(TextOf("Gameover/Place"), "Level 4 - Stage 2");
    EXPECT_EQ(TextOf("Gameover/KillerName"), killer.nameEnemy);
    EXPECT_EQ(TextOf("Gameover/Health/Amount"), "1235");
    EXPECT_EQ(TextOf("Gameover/Damage/Amount"), "57");
    EXPECT_EQ(Part("Gameover/Portrait").Get<Image>()->image,
              Hub().enemyPrefab->GetIconEnemy(EnemyType::enemy3));
    EXPECT_EQ(TextOf("Gameover/Campaign/Coins/Amount"), "7");
    EXPECT_EQ(Coins(), coins + 7);

    // The panel grows from nothing to its size in 0.4 s of real time, overshooting on the way.
    const Node& panel = Part("Gameover/Panel");
    EXPECT_LT(panel.scale.x, 0.1f);
    float largest = 0;
    // The game's clock stands still here, so the panel can grow only on real time. The largest
    // scale is kept because the overshoot is over by the time the panel settles at 1.
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        largest = std::max(largest, panel.scale.x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_FLOAT_EQ(panel.scale.x, 1);
}

TEST_F(Endings, ASurvivalResultShowsTheRunAndRunsOn) {
    Prefs::SetInt(Config::HightWave, 9);
    Prefs::SetInt(Config::DATA_HIGH_SCORE, 100000);
    StartBattle({.mode = ModeGame::Servival, .level = 1});
    DataControl::Ins->SetDoubleCoin();
    // The wave reached lies below the best of 9 and the score below 100000, so neither record may
    // move.
    Director().currentMapServival = 4;
    Hero().score = 12345;
    Hero().countEnemy = 1234;
    Hero().coinCollect = 13;
    Hero().totalExp = 1234;
    const int64_t coins = Coins();
    Lose();
    EXPECT_EQ(Hub().gameState, GameState::gameover);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("Gameover/Campaign"));
    EXPECT_TRUE(Shows("Gameover/Survival"));
    EXPECT_FALSE(Shows("Gameover/Arena"));
    EXPECT_EQ(TextOf("Gameover/Survival/Wave"), "Wave 4");
    EXPECT_EQ(TextOf("Gameover/BestWave/Amount"), "Wave 9");
    // The wave is added to the score: 12345 + 4 = 12349.
    EXPECT_EQ(TextOf("Gameover/Score/Amount"), "12,349");
    EXPECT_EQ(TextOf("Gameover/Kills/Amount"), "1234");
    EXPECT_EQ(TextOf("Gameover/Survival/Coins/Amount"), "+26");
    EXPECT_EQ(TextOf("Gameover/Experience/Amount"), "+1,234");
    EXPECT_EQ(Coins(), coins + 26);
    EXPECT_EQ(Prefs::GetInt(Config::DATA_HIGH_SCORE), 100000);
    EXPECT_EQ(Prefs::GetInt(Config::LastWave), 4);
    // The board waits for the panel.
    EXPECT_FALSE(Shows("Gameover/SeasonBoard"));
    // Just past the 0.4 s that the panel takes to grow.
    Advance(0.45f);
    EXPECT_TRUE(Shows("Gameover/SeasonBoard"));

    // The run goes on behind it, and its closing starts the count again.
    Advance(0.5f);
    EXPECT_GT(Time::Now(), 0);
    Click("Survival/Replay");
    EXPECT_EQ(Director().currentMapServival, 1);
    EXPECT_EQ(Hero().score, 0);
    EXPECT_EQ(Hero().countEnemy, 0);
}

TEST_F(Endings, ASurvivalResultAddsTheWaveAndOnlyRaisesTheRecords) {
    StartBattle({.mode = ModeGame::Servival, .level = 6});
    Hero().score = 1200;
    Hero().totalExp = 5;
    Lose();
    // The starting level is also the wave here, so the score shown is 1200 + 6 = 1206.
    EXPECT_EQ(TextOf("Survival/Score/Amount"), "1,206");

    Click("Survival/Replay");
    AwaitHero();
    EXPECT_EQ(Hero().exp, 5);
    Lose();
    // The second run ends at once with no score, leaving only its first wave: 0 + 1 = 1. The
    // records keep 1206 and 6, but the last wave follows the latest run.
    EXPECT_EQ(TextOf("Survival/Score/Amount"), "1");
    EXPECT_EQ(Prefs::GetInt(Config::DATA_HIGH_SCORE), 1206);
    EXPECT_EQ(Prefs::GetInt(Config::HightWave), 6);
    EXPECT_EQ(Prefs::GetInt(Config::LastWave), 1);
}

TEST_F(Endings, ARevivalGivesBackATenthOfTheHealthOnceALife) {
    StartBattle();
    // Clears the protection first, so that each blow is deadly whatever the hero was given before.
    const auto fall = [this] {
        Hero().isProtectByItem = false;
        Hero().TakeDamage({.damage = 1e9f, .canHurt = true});
    };
    // A tenth of 1055 is 105.5, of which the revival gives the whole 105.
    Hero().hp = 1055;
    Hero().currentHP = 1055;
    fall();
    ASSERT_TRUE(AdvanceUntil([] { return Shows("MoreLive"); }, 5));
    EXPECT_EQ(TextOf("MoreLive/Offer"), "Watch a video to fight on with 10% of your health.");
    // The revival adds to what the blow left, so this has to be read before accepting.
    const float left = Hero().currentHP;
    Click("MoreLive/Yes");
    EXPECT_FALSE(Shows("MoreLive"));
    EXPECT_FALSE(Hero().isDead);
    EXPECT_EQ(Hero().currentHP, left + 105);
    EXPECT_EQ(Hub().gameState, GameState::playing);
    // Three seconds of protection, one of which the click above has waited.
    Advance(1.9f);
    EXPECT_TRUE(Hero().IsProtected());
    // The click's 1 s, then 1.9 s and now 0.15 s make 3.05 s, just past the three seconds.
    Advance(0.15f);
    EXPECT_FALSE(Hero().IsProtected());

    // The next fall in this life goes straight to the defeat, with its music.
    fall();
    EXPECT_FALSE(AdvanceUntil([] { return Shows("MoreLive"); }, 5));
    EXPECT_TRUE(Shows("Gameover"));
    EXPECT_TRUE(Audio::IsPlaying("sounds/gameOver"));
}

TEST_F(Endings, GivingUpShowsTheDefeatSilentlyAndAReplayOffersTheRevivalAgain) {
    StartBattle();
    // The second round shows that the replay counts as a new life with an offer of its own.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        Hero().isProtectByItem = false;
        Hero().TakeDamage({.damage = 1e9f, .canHurt = true});
        ASSERT_TRUE(AdvanceUntil([] { return Shows("MoreLive"); }, 5));
        // Clicked directly, because the defeat must take the offer's place at once and the silence
        // is checked one frame later.
        Part("MoreLive/No").Get<Button>()->Click();
        EXPECT_FALSE(Shows("MoreLive"));
        EXPECT_TRUE(Shows("Gameover"));
        Step();
        EXPECT_FALSE(Audio::IsPlaying("sounds/gameOver"));
        Click("Gameover/Campaign/Replay");
        AwaitHero();
    }
}

TEST_F(Endings, AnUnfinishedVideoLeavesTheReviveOnOffer) {
    StartBattle();
    Hero().TakeDamage({.damage = 1e9f, .canHurt = true});
    ASSERT_TRUE(AdvanceUntil([] { return Shows("MoreLive"); }, 4));
    // The video now ends unfinished, so accepting must leave the hero dead.
    LocalPlatform::Ins->SetAds(Outcome::cancel);
    Click("MoreLive/Yes");
    EXPECT_TRUE(Hero().isDead);

    LocalPlatform::Ins->SetAds(Outcome::accept);
    Advance(5);
    // Click insists that the button is shown, which proves that the offer outlasted the unfinished
    // video and the wait.
    Click("MoreLive/Yes");
    EXPECT_FALSE(Hero().isDead);
    EXPECT_NEAR(Hero().GetPerHp(), 0.1f, 0.01f);
}

TEST_F(Endings, APauseShowsTheLevelOrTheWavesUnderABannerAndStopsTime) {
    const LocalAdNetwork& ads = *LocalPlatform::Ins->ads;
    Prefs::SetInt(Config::HightWave, 9);
    for (const ModeGame mode : {ModeGame::Campaign, ModeGame::Servival}) {
        const bool survival = mode == ModeGame::Servival;
        SCOPED_TRACE(survival);
        StartBattle({.mode = mode, .level = survival ? 1 : 14});
        Advance(3);
        // Set in both modes, but only survival may show it; the campaign names its level instead.
        Director().currentMapServival = 4;
        Part("PauseButton").Get<Button>()->Click();
        EXPECT_TRUE(Shows("Popups/Pause"));
        Step();
        EXPECT_EQ(Time::Scale(), 0);
        // A pause stops the clock without changing the battle's state.
        EXPECT_EQ(Hub().gameState, GameState::playing);
        EXPECT_TRUE(ads.IsBannerShown());
        EXPECT_EQ(Shows("Pause/Place"), !survival);
        EXPECT_EQ(Shows("Pause/Record"), survival);
        EXPECT_EQ(Shows("Pause/HighRecord"), survival);
        if (survival) {
            EXPECT_EQ(TextOf("Pause/Record"), "Wave: 4");
            EXPECT_EQ(TextOf("Pause/HighRecord"), "Best wave: 9");
        } else {
            EXPECT_EQ(TextOf("Pause/Place"), "Level 4 - Stage 2");
        }
        // The panel grows in 0.4 s of real time while the game stands still.
        EXPECT_LT(Part("Pause/Content").scale.x, 0.3f);
        // Game time is stopped, so this wait moves only what runs on real time.
        Advance(0.4f);
        EXPECT_FLOAT_EQ(Part("Pause/Content").scale.x, 1);

        Click("Pause/Resume");
        EXPECT_FALSE(Shows("Popups/Pause"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(ads.IsBannerShown());
    }
}

TEST_F(Endings, ThePausesSwitchesActAtOnceAndLastOnlyForTheRun) {
    StartBattle();
    Press(Input::back);
    const auto picture = [](std::string_view path) {
        return Part(path).Get<Image>()->image.Name();
    };
    EXPECT_EQ(picture("Pause/Sound/Switch"), "core/ui/gauges/switch-on");
    Part("Pause/Sound/Switch").Get<Button>()->Click();
    EXPECT_TRUE(SoundManager::Ins->isMuteSound);
    EXPECT_EQ(picture("Pause/Sound/Switch"), "core/ui/gauges/switch-off");
    Part("Pause/Music/Switch").Get<Button>()->Click();
    EXPECT_TRUE(SoundManager::Ins->isMuteMusic);
    EXPECT_EQ(picture("Pause/Music/Switch"), "core/ui/gauges/switch-off");
    Part("Pause/Sound/Switch").Get<Button>()->Click();
    EXPECT_FALSE(SoundManager::Ins->isMuteSound);
    EXPECT_EQ(picture("Pause/Sound/Switch"), "core/ui/gauges/switch-on");

    // A later pause shows them as they are; a new run has them on.
    Press(Input::back);
    Press(Input::back);
    EXPECT_EQ(picture("Pause/Music/Switch"), "core/ui/gauges/switch-off");
    EXPECT_EQ(picture("Pause/Sound/Switch"), "core/ui/gauges/switch-on");
    // Sound is on and music off by now, so only the music switch can show that the setting was not
    // stored.
    Relaunch();
    StartBattle();
    Press(Input::back);
    EXPECT_EQ(picture("Pause/Music/Switch"), "core/ui/gauges/switch-on");
    EXPECT_FALSE(SoundManager::Ins->isMuteMusic);
}

TEST_F(Endings, QuittingASurvivalRunFromThePauseKeepsOnlyANewBestScore) {
    Prefs::SetInt(Config::DATA_HIGH_SCORE, 500);
    StartBattle({.mode = ModeGame::Servival});
    const int64_t coins = Coins();
    Hero().score = 700;
    Hero().coinCollect = 40;
    Hero().totalExp = 30;
    Press(Input::back);
    Part("Pause/Quit").Get<Button>()->Click();
    ASSERT_TRUE(AdvanceUntil([] { return Scene::Name() == "Menu"; }, 5));
    // Quitting stores the bare score of 700, without the wave that the result screen adds. The 40
    // coins and the 30 points of experience are lost.
    EXPECT_EQ(Prefs::GetInt(Config::DATA_HIGH_SCORE), 700);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(DataControl::Ins->FindHero(HeroType::Player1)->LoadRecord().exp, 0);
}

TEST_F(Endings, APauseChangesTheOnboardingOnlyByQuittingTheTutorial) {
    StartBattle();
    for (const Onboarding state : {Onboarding::freshInstall, Onboarding::firstBattleOver}) {
        SetOnboarding(state);
        // The empty way closes the pause with the back key instead of a button.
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
    // Quitting the very first battle moves the onboarding on, which resuming and restarting never
    // did above.
    EXPECT_GT(CurrentOnboarding(), Onboarding::freshInstall);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Endings, AChoiceInTheFrameAfterQuittingIsIgnoredAndTheMenuStillComes) {
    // The empty choice stands for the back key alone, which is pressed in the other cases too.
    for (const std::string second : {"", "Pause/Restart", "Pause/Resume"}) {
        StartBattle();
        Press(Input::back);
        // Clicked directly, since the second that Click waits could carry the test past the moment
        // when the loading screen appears.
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

    // A plain victory brings 25, the revenge 1 more, and the two bonuses together 5, which makes
    // 31 and lifts 80 to 111.
    EXPECT_EQ(TextOf("Win/Change"), "Elo: +31");
    EXPECT_EQ(TextOf("Win/Rating/Label"), "111/450");
    // The history must still record the revenge although the flag is cleared afterwards.
    EXPECT_EQ(lobby.history, (std::vector{std::pair{true, true}}));
    EXPECT_FALSE(lobby.isRevenge);
    EXPECT_EQ(TextOf("RankName"), "CANDLE");
    // Quitting stays locked while the rank notice is open and is freed when it closes.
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
        // The sizes also need a floor, as two equally shrunken plates would pass the comparison
        // above.
        EXPECT_GE(plateAtOnce.x, 800) << screen;
        EXPECT_GE(titleAtOnce.x, 0.9f * drawn(title).Size().x) << screen;
        EXPECT_GT(titleAtOnce.x, 400) << screen;
    }
}

TEST_F(Endings, AnArenaVictoryShowsItsGainAndTheWayToTheNextRank) {
    struct Case {
        int elo, bonusElo, bonusEloRank;
        bool isRevenge;
        int storedRank;
        const char* change;
        const char* rating;
        float fill;
        const char* newRank;  // the notice's, or none
    };
    // The fill is the rating over the next bound, counted from zero. At 230 the stored rank
    // already fits and no notice comes, but 240 + 25 = 265 reaches a new one and moves the bound
    // from 450 to 700.
    const Case cases[] = {
        {10, 0, 0, false, 0, "Elo: +25", "35/250", 35 / 250.0f, nullptr},
        {10, 0, 0, true, 0, "Elo: +26", "36/250", 36 / 250.0f, nullptr},
        {200, 3, 10, false, 2, "Elo: +30", "230/450", 230 / 450.0f, nullptr},
        {240, 0, 0, false, 2, "Elo: +25", "265/700", 265 / 700.0f, "TORCH"},
    };
    for (const Case& c : cases) {
        FakeLobby& lobby = EnterArena(c.elo);
        lobby.bonusElo = c.bonusElo;
        lobby.bonusEloRank = c.bonusEloRank;
        lobby.isRevenge = c.isRevenge;
        lobby.own.rank_arena = c.storedRank;
        Screen().ShowResult(BattleResult::victory);
        EXPECT_EQ(TextOf("Win/Change"), c.change) << c.elo;
        EXPECT_EQ(TextOf("Win/Rating/Label"), c.rating) << c.elo;
        EXPECT_FLOAT_EQ(FillOf("Win/Rating/Fill"), c.fill) << c.elo;
        EXPECT_EQ(lobby.history, (std::vector{std::pair{true, c.isRevenge}})) << c.elo;
        EXPECT_EQ(Shows("RankUp"), c.newRank != nullptr) << c.elo;
        EXPECT_EQ(*QuitGame::isLock, c.newRank != nullptr) << c.elo;
        if (c.newRank) {
            EXPECT_EQ(TextOf("RankName"), c.newRank);
            // Closing the notice also frees the lock, which the next case needs to begin with.
            Click("RankUp/Onward");
            EXPECT_FALSE(Shows("RankUp"));
        }
    }
}

TEST_F(Endings, AnArenaVictoryPaysNothingWhenItCloses) {
    EnterArena(50);
    const int64_t coins = Coins();
    const size_t owned = Owned();
    const DataCoin before = DataCoin::Load();
    Screen().ShowResult(BattleResult::victory);
    // Gives the victory time to show everything before leaving, so a late payment would be caught
    // as well.
    Advance(6);
    Click("Win/Arena/Home");
    ASSERT_TRUE(AdvanceUntil([] { return Scene::Name() == "Menu"; }, 5));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(DataCoin::Load().gem, before.gem);
    EXPECT_EQ(DataCoin::Load().stone, before.stone);
    EXPECT_EQ(Owned(), owned);
}

TEST_F(Endings, ALostRevengeCostsThirtyFiveAndRewritesItsRow) {
    FakeLobby& lobby = EnterArena(100);
    lobby.isRevenge = true;
    Lose();
    EXPECT_EQ(TextOf("Gameover/Change"), "Elo: -35");
    // A lost revenge costs 35 where a plain loss costs 50: 100 - 35 = 65. The defeat writes its
    // label with spaces round the slash, the victory without.
    EXPECT_EQ(TextOf("Gameover/Rating/Label"), "65 / 250");
    EXPECT_FLOAT_EQ(FillOf("Gameover/Rating/Fill"), 65 / 250.0f);
    EXPECT_EQ(lobby.own.elo, 65);
    EXPECT_FALSE(lobby.isRevenge);
    EXPECT_EQ(lobby.history, (std::vector{std::pair{false, true}}));
    EXPECT_FALSE(Shows("RankUp")) << "a loss never shows a rank";
}

TEST_F(Endings, AnArenaLossStopsAtZero) {
    const FakeLobby& lobby = EnterArena(30);
    Lose();
    // The full cost is shown although the rating has only 30 to lose; it ends at 0 and not at -20.
    EXPECT_EQ(TextOf("Gameover/Change"), "Elo: -50");
    EXPECT_EQ(TextOf("Gameover/Rating/Label"), "0 / 250");
    EXPECT_EQ(lobby.own.elo, 0);
    EXPECT_EQ(lobby.history, (std::vector{std::pair{false, false}}));
}

}  // namespace
}  // namespace korvel
