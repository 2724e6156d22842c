/*
 * Checks the arena end to end, from its plain rules to the lobby a signed-in player sees. The
 * first tests call static functions for history, board order, preview figures and shop grants,
 * while the Lobby tests drive the real menu by node paths. Many of those write into ServerManager,
 * ArenaFight or Account, then close and reopen the lobby so that its labels are built from the new
 * state. Requests must be settled and simulated time advanced before a label that depends on them
 * is read. The fight itself is followed just until the GamePlay scene loads.
 */
#include <fmt/format.h>

#include <gmock/gmock.h>
#include <algorithm>
#include <functional>

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/MapControl.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/ArenaHistoryDataInfos.h"
#include "game/modes/arena/ArenaShopDatas.h"
#include "game/modes/arena/screens/ArenaFindResult.h"
#include "game/modes/arena/screens/ArenaInfo.h"
#include "game/modes/arena/screens/ArenaLeaderboard.h"
#include "game/modes/arena/screens/ArenaLeaderboardInfo.h"
#include "game/modes/arena/screens/CanvasArena.h"
#include "game/modes/quests/AchievementData.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"
#include "game/online/rewards/ArenaRankRewardDatas.h"
#include "game/online/rewards/GiftControl.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// The name doubles as the user id, so a test that needs the player's own row must overwrite
// user_id. The default rank of 1 puts the rival on the board, and a rank of 0 keeps it off.
LeaderboardArenaInfo Rival(std::string name, int elo = 0, int rank = 1) {
    return {.rank_arena = rank, .elo = elo, .user_id = name, .username = name};
}

using ArenaRules = MenuTest;

// An id of -1 appends a fight, and a positive id rewrites the row that carries it. Eleven appended
// fights leave ten rows, with the oldest, "r0", pushed out.
TEST_F(ArenaRules, TheHistoryKeepsTenFightsAndARevengeRewritesItsRow) {
    for (int fight = 0; fight < 10; ++fight)
        ArenaHistoryDataInfos::SaveHistory(-1, Rival("r" + std::to_string(fight)), "then", true,
                                           false);
    ArenaHistoryDataInfos::SaveHistory(-1, Rival("eleventh"), "now", false, false);
    auto rows = ArenaHistoryDataInfos::Load().arenaHistoryDataInfos;
    ASSERT_EQ(rows.size(), 10u);
    // The ids still run from 1 to 10 after the oldest row has gone, so they are positions that are
    // renumbered on saving. An id kept from before another fight may therefore name a different
    // row.
    EXPECT_EQ(rows.front().id, 1);
    EXPECT_EQ(rows.back().id, 10);

    // Row 10 is the lost fight against "eleventh". Rewriting it takes over the new result and
    // date, but the stored enemy stays, whatever rival is passed in. The row is marked as a
    // revenge even though the last argument is false.
    ArenaHistoryDataInfos::SaveHistory(10, Rival("someone else"), "later", true, false);
    rows = ArenaHistoryDataInfos::Load().arenaHistoryDataInfos;
    EXPECT_EQ(rows.back().enemyInfo.username, "eleventh");
    EXPECT_TRUE(rows.back().isRevenge);
    EXPECT_TRUE(rows.back().isWin);
    EXPECT_EQ(rows.back().dateTime, "later");
}

// The order is by falling rating. "a" and "c" both have 10 and keep the order they came in, which
// takes a stable sort. "unranked" would lead with 99, but its rank of 0 removes it.
TEST_F(ArenaRules, TheBoardSortsByRatingKeepingTiesAndDropsTheUnranked) {
    const auto rows = ArenaLeaderboard::OrderList(
        {Rival("a", 10), Rival("b", 30), Rival("c", 10), Rival("unranked", 99, 0)});
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.username);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
}

// The bonus is the first rank minus the second, never below zero: 5 and 2 give 3, while 2 and 3
// give 0. The win rate here cuts its fraction, so 2 of 3 gives 66, where a board row rounds the
// same record to 67. No matches at all count as 100.
TEST_F(ArenaRules, ThePreviewsBonusAndRatesAreClampedAndTruncated) {
    EXPECT_EQ(ArenaFindResult::BonusElo(5, 2), 3);
    EXPECT_EQ(ArenaFindResult::BonusElo(2, 3), 0);
    EXPECT_EQ(ArenaFindResult::BonusElo(4, 2), 2);
    EXPECT_EQ(ArenaFindResult::WinRate(2, 3), 66);
    EXPECT_EQ(ArenaFindResult::WinRate(0, 0), 100);
}

TEST_F(ArenaRules, EachBenefitIsTranslatedWithItsOwnNumber) {
    // Each line is closed by a line break, the last one too, so an empty list gives an empty text
    // and not a lone break.
    EXPECT_EQ(ArenaInfo::BenefitLines({"Rating won +8%", "Health pickups +10%"}),
              "Rating won +8%\nHealth pickups +10%\n");
    EXPECT_EQ(ArenaInfo::BenefitLines({}), "");
}

TEST_F(ArenaRules, EveryGoodOfTheWarShopCanBeGranted) {
    // The test walks the shipped list, so a good added there with a code that cannot be granted
    // fails here under its own name.
    for (const ArenaShopData& good : ArenaShopDatas::Load().arenaData) {
        SCOPED_TRACE(good.item);
        ASSERT_TRUE(good.Grant().has_value());
        // A grant of the meat currency skips the check of its gift cells. Any other good must give
        // a value in each cell that GetGift returns for its code.
        if (good.Grant()->currency != Currency::meat ||
            good.Grant()->kind != Gift::Kind::currency) {
            for (const auto& cell : GiftControl::GetGift(good.Code()))
                EXPECT_TRUE(cell.has_value());
        }
    }
}

/// The lobby, signed in on the local server.
class Lobby : public OnlineMenuTest {
protected:
    // The account has to exist before the arena is opened, since the lobby shows its own row.
    // "Ada" is the name that the tests later read from that row.
    Lobby() {
        SignUpAndLogIn(*engine, "Ada");
        Tap("BtnModes");
        TapAndWait("ModeArena");
    }
};

// A new account has played nothing, which the board shows as a rate of 100%. The rating label
// reads 0/250 because its target is the bound of the second rank, not the 100 that closes the
// first.
TEST_F(Lobby, TheFirstVisitShowsTheLobbyWithTheOwnRow) {
    EXPECT_TRUE(IsShown("CanvasArena"));
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Name"), "Ada");
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Rate"), "100%");
    // Find may return null, so it is tested before its userInfo is asked for, and the ASSERT ends
    // the test there.
    ASSERT_TRUE(ArenaFight::Find() && ArenaFight::Find()->userInfo());
    EXPECT_EQ(TextOf("Standing/Rating/Label"), "0/250");
}

TEST_F(Lobby, EachOpeningShowsTheSeasonsDatesThePowerAndTheWarCoins) {
    // The times are written as one run of digits, year first. The label turns the date round to
    // day, month and year and leaves out the time of day.
    ASSERT_TRUE(ServerManager::Instance->arena.SetTimes("20260105093000", "20260112000000", ""));
    ServerManager::Instance->arena.session = 3;
    SetBalance(Currency::war, 12345);
    CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    // The fixture has already opened the lobby, so its labels were filled before these values were
    // set. Closing and showing it again makes it read them.
    lobby.Hide();
    lobby.Show(false);
    SettleRequests(*engine);
    EXPECT_EQ(TextOf("CanvasArena/Season/Dates"), "05/01/2026 - 12/01/2026");
    EXPECT_EQ(TextOf("CanvasArena/WarCoins/Amount"), "12,345");
    const std::string power = TextOf("CanvasArena/Power/Amount");
    // The pattern allows no leading zero, sign, separator or decimal point, so a power of zero
    // fails as well.
    EXPECT_THAT(power, testing::MatchesRegex("[1-9][0-9]*")) << "damage plus health, whole";

    // A purchase writes the new balance without separators, until the lobby opens again.
    Wallet::SaveDataWar(-45);
    // 12,345 less 45 is 12300. The label follows the purchase at once, without the lobby being
    // reopened.
    EXPECT_EQ(TextOf("CanvasArena/WarCoins/Amount"), "12300");
    lobby.Hide();
    lobby.Show(false);
    EXPECT_EQ(TextOf("CanvasArena/WarCoins/Amount"), "12,300");
}

// SetData receives the place, id, name, rating, rank, wins and matches, followed by the pictures
// to choose from. Pictures with short names stand in for the real art, so that one line of text
// tells which picture each part of the row took.
TEST_F(Lobby, ABoardRowShowsPlaceRatingRankAndRate) {
    const std::vector<Picture> medals{Picture("m1"), Picture("m2"), Picture("m3")};
    const std::vector<Picture> ranks{Picture("r1"), Picture("r2"), Picture("r3")};
    const std::vector<Picture> plates{Picture("b1"), Picture("b2"), Picture("b3"), Picture("b")};
    // The row is flattened into one string in the order place, name, rating, rate, medal, rank
    // picture and plate. A medal counts as shown when its node is active and its image is enabled;
    // otherwise a dash takes its place.
    const auto shown = [](const Node& row) {
        const Node& medal = *row.Find("Medal");
        return fmt::format(
            "{} {} {} {} {} {} {}", row.Find("Place")->Get<Text>()->PlainText(),
            row.Find("Name")->Get<Text>()->PlainText(), row.Find("Elo")->Get<Text>()->PlainText(),
            row.Find("Rate")->Get<Text>()->PlainText(),
            medal.IsActive() && medal.Get<Image>()->IsEnabled() ? medal.Get<Image>()->image.Name()
                                                                : "-",
            row.Find("Rank")->Get<Image>()->image.Name(), row.Get<Image>()->image.Name());
    };
    Node& own = At("ArenaLeaderboard/Own");
    // Ranks count from 1 and are clamped to the pictures there are: 0 gives r1, 2 gives r2, and 3
    // and 99 give r3. The plate follows the place, and places outside the first three take the
    // fourth plate. Rates round, so 2 of 3 is 67% and 1 of 8 is 13%, while zero or negative match
    // counts give 100%. A place of -1 reads as three dashes.
    const struct {
        LeaderboardArenaUIInfoData data;
        const char* ownRow;
    } cases[] = {
        {{2, "me", "Ada", 12345, 0, 2, 3}, "2 Ada 12345 67% - r1 b2"},
        {{1, "me", "Ada", 900, 3, 1, 8}, "1 Ada 900 13% - r3 b1"},
        {{-1, "me", "Ada", 40, 99, 0, 0}, "--- Ada 40 100% - r3 b"},
        {{7, "me", "Ada", 40, 2, 5, -1}, "7 Ada 40 100% - r2 b"},
    };
    for (const auto& c : cases) {
        // The own row is refilled for each case, so a picture left from the case before would show
        // up here. It shows no medal even on places 1 and 2.
        own.Get<ArenaLeaderboardInfo>()->SetData(c.data, medals, ranks, plates);
        EXPECT_EQ(shown(own), c.ownRow);
    }
    // Any other row shows its medal on the first three places.
    const auto& list = *At("ArenaLeaderboard").GetInChildren<RecyclingList>();
    // RowOf(0) is dereferenced next, so an empty list has to stop the test first.
    ASSERT_GE(list.Count(), 1);
    Node& row = *list.RowOf(0);
    // Place 3 takes the third medal and the third plate, rank 1 takes the first rank picture, and
    // 1 win in 2 matches is 50%.
    row.Get<ArenaLeaderboardInfo>()->SetData({3, "x", "Bo", 5, 1, 1, 2}, medals, ranks, plates);
    EXPECT_EQ(shown(row), "3 Bo 5 50% m3 r1 b3");
}

TEST_F(Lobby, TheRankDetailsShowTheWayToTheNextRankAndTheBenefits) {
    // The totals change after the lobby has opened and before the tap, so the panel must take them
    // from ArenaFight when it is shown. 3 of 7 is 42.86, which rounds to 43%.
    ArenaFight::Get().totalWin = 3;
    ArenaFight::Get().totalMatch = 7;
    const CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    Tap("CanvasArena/Buttons/BtnRanks");
    ASSERT_TRUE(IsShown("ArenaInfo"));
    EXPECT_EQ(TextOf("ArenaInfo/Content/Rate/Amount"), "43%");
    EXPECT_EQ(TextOf("ArenaInfo/Content/Matches/Amount"), "7");
    // The benefits belong to the first rank, which a rating of 0 gives. A bonus of zero still gets
    // its line.
    EXPECT_EQ(TextOf("ArenaInfo/Content/Benefits"),
              "Rating won +0%\nHealth pickups +0%\nDamage pickups +0%\n");
    EXPECT_EQ(TextOf("ArenaInfo/Content/Bar/Label"), "0/250");
    // What is needed is the next rank's bound less the rating, 250 - 0.
    EXPECT_EQ(TextOf("ArenaInfo/Content/Need/Amount"), "250");
    // The power is the sum of damage and health formatted once. Formatting the two parts and
    // adding them could differ by the rounding.
    EXPECT_EQ(TextOf("ArenaInfo/Content/Power/Amount"), Numbers::F0(lobby.damage + lobby.hp));
}

TEST_F(Lobby, TheRankRewardsListEachPlaceWithItsGiftsInTheirOrderAsPlainAmounts) {
    // The expected places come from the same data the screen uses, so a changed reward table needs
    // no change here.
    const ArenaRankRewardDatas rewards = ArenaRankRewardDatas::OfArena();
    Tap("CanvasArena/Buttons/BtnRewards");
    ASSERT_TRUE(IsShown("ArenaRankingReward"));
    auto& list = *At("ArenaRankingReward/Content/Box/List").Get<RecyclingList>();
    ASSERT_EQ(list.Count(), std::ssize(rewards.listReward));
    for (int i = 0; i < list.Count(); ++i) {
        const ArenaRankRewardData& place = rewards.listReward[i];
        SCOPED_TRACE(place.rank);
        // The row is fetched after scrolling to the item and stepping two frames, because the list
        // need not hold a row for an item out of view.
        list.ScrollToItem(i);
        Step(2);
        const Node* row = list.RowOf(i);
        // RowOf gives a pointer, so a missing row ends the test before the pointer is used.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Find("Place/Label")->Get<Text>()->PlainText(), place.rank);
        std::vector<std::string> shown;
        std::vector<std::string> written;
        // Inactive cells are passed over, since a row may hold more cells than its place has
        // gifts.
        for (const Node* cell : row->Find("Gifts")->Children())
            if (cell->IsActive()) shown.push_back(cell->Find("Amount")->Get<Text>()->PlainText());
        for (const GiftCodeType& gift : place.giftCodeData.Values) written.push_back(gift.Value);
        // Comparing whole lists checks the number of gifts, their order and their texts at once.
        // The texts must equal the stored values, without a sign or separator.
        EXPECT_EQ(shown, written);
    }
}

// 300 lies above Candle's 250, so the rank is Torch and the target is Lantern's 700. 250 is
// exactly Candle's bound and still belongs to Candle, with Torch's 450 next. 0 is Spark, and its
// target is 250. The label thus names the bound of the rank after the current one.
TEST_F(Lobby, TheOwnRatingSetsTheRankTheWayToTheNextAndTheBenefits) {
    // Ranks by upper bound: Spark 100, Candle 250, Torch 450, Lantern 700.
    const struct {
        int elo;
        const char* label;
        const char* icon;
        int ratingBonus;
        // The same number is expected of the damage pickups, so a table that gives the two
        // different bonuses needs another field here.
        int healthBonus;
    } cases[] = {
        {300, "300/700", "online/ranks/torch", 8, 10},
        {250, "250/450", "online/ranks/candle", 4, 5},
        {0, "0/250", "online/ranks/spark", 0, 0},
    };
    CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elo);
        // The server takes a change of at most 100 at a time.
        for (int change = c.elo - ArenaFight::Get().userInfo()->elo; change != 0;) {
            // The way to each rating is cut into allowed steps. From 0 to 300 these are three of
            // 100, then one of -50 down to 250, then -100, -100 and -50 down to 0. Each step is
            // settled before the next is sent.
            const int step = std::clamp(change, -100, 100);
            ServerManager::Instance->SetEloArena(step);
            SettleRequests(*engine);
            change -= step;
        }
        // The rank, its picture and the bonuses are read after a reopening, once the requests are
        // settled and a moment has passed.
        lobby.Hide();
        lobby.Show(false);
        SettleRequests(*engine);
        Advance(0.2f);
        // If the rating did not arrive, the checks below would fail for the wrong reason, so the
        // test stops here.
        ASSERT_EQ(ArenaFight::Get().userInfo()->elo, c.elo);
        EXPECT_EQ(TextOf("CanvasArena/Standing/Rating/Label"), c.label);
        EXPECT_EQ(At("CanvasArena/Standing/Rank").Get<Image>()->image.Name(), c.icon);
        EXPECT_EQ(ArenaFight::Get().bonusEloRank, c.ratingBonus);
        EXPECT_EQ(ArenaFight::Get().bonusItemHp, c.healthBonus);
        EXPECT_EQ(ArenaFight::Get().bonusItemDamage, c.healthBonus);
    }
}

// By rating the listed rows are Bo with 900, the player with 500 and Di with 20, so the player's
// place is 2. That place is counted on the sorted board and is separate from rank_arena, which is
// 4.
TEST_F(Lobby, TheOwnRowOnTheBoardIsWhatThePlayerIsKnownByUntilTheNextBoard) {
    const std::string me = Account::User_Id();
    LeaderboardArenaInfo own = Rival("Ada", 500, 4);
    // Rival put the name into user_id. The account's id replaces it, so that this row is the
    // player's own.
    own.user_id = me;
    own.total_win = 3;
    own.total_match = 7;
    // Within the board's half minute, the lobby reads the rows that the server client holds.
    ServerManager::Instance->leaderboardArenaData =
        ServerManager::ArenaRows{Rival("Bo", 900, 5), Rival("Cy", 100, 0), own, Rival("Di", 20, 1)};
    // The own record is kept apart from the board's rows and is set to the same values, so that
    // both sources agree in this first half.
    ServerManager::Instance->userInfo = own;
    CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    lobby.Hide();
    lobby.Show(false);
    Advance(0.2f);
    // Reopening the lobby writes the row's rating and rank to the account, and its wins and
    // matches to ArenaFight.
    EXPECT_EQ(Account::EloMe(), 500);
    EXPECT_EQ(Account::RankArena(), 4);
    EXPECT_EQ(ArenaFight::Get().totalWin, 3);
    EXPECT_EQ(ArenaFight::Get().totalMatch, 7);
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Place"), "2");
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Elo"), "500");
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Rate"), "43%");
    EXPECT_EQ(At("ArenaLeaderboard").GetInChildren<RecyclingList>()->Count(), 3)
        << "the unranked row is not listed";

    // Off the board, the own record speaks for the player, at no place.
    ServerManager::Instance->leaderboardArenaData = ServerManager::ArenaRows{Rival("Bo", 900, 5)};
    // The record now differs from the 500 and rank 4 shown before, so the checks below can tell it
    // from values left over. Here the account follows userInfo, since no row on the board has its
    // id.
    own.elo = 650;
    own.rank_arena = 3;
    ServerManager::Instance->userInfo = own;
    lobby.Hide();
    lobby.Show(false);
    Advance(0.2f);
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Place"), "---");
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Elo"), "650");
    EXPECT_EQ(Account::EloMe(), 650);
    EXPECT_EQ(Account::RankArena(), 3);
}

TEST_F(Lobby, PastTheTopBoundTheRankDetailsShowHowFarBeyondItTheRatingIs) {
    // A single change is limited to 100, so 26 of them are needed to reach 2600, which is 100 past
    // the top bound of 2500.
    for (int step = 0; step < 26; ++step) {
        ServerManager::Instance->SetEloArena(100);
        SettleRequests(*engine);
    }
    CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    lobby.Hide();
    lobby.Show(false);
    SettleRequests(*engine);
    Advance(0.2f);
    ASSERT_EQ(ArenaFight::Get().userInfo()->elo, 2600);
    Tap("CanvasArena/Buttons/BtnRanks");
    // The top rank is its own next: its bound is the target, already passed.
    EXPECT_EQ(TextOf("ArenaInfo/Content/Bar/Label"), "2600/2500");
    // The difference is not held at zero: 2500 - 2600 is shown as -100.
    EXPECT_EQ(TextOf("ArenaInfo/Content/Need/Amount"), "-100");
    EXPECT_EQ(TextOf("CanvasArena/Standing/Rating/Label"), "2600/2500");
}

TEST_F(Lobby, TheBoardsRefreshShowsAStoredRatingOnlyOnceThereIsOne) {
    ArenaLeaderboard& board = *At("ArenaLeaderboard").Get<ArenaLeaderboard>();
    // The server has a rating of 30 while the locally stored one is still 0. UpdateScore treats
    // that 0 as nothing stored and shows the 30.
    ServerManager::Instance->SetEloArena(30);
    SettleRequests(*engine);
    board.UpdateScore();
    SettleRequests(*engine);
    EXPECT_NE(TextOf("ArenaLeaderboard/Own/Place"), "---");
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Elo"), "30");
    EXPECT_EQ(ArenaLeaderboard::CurrentElo(), 0);

    // The server still holds 30, so the 420 on the row can come from nowhere but the stored value.
    // The refresh leaves that value in place.
    ArenaLeaderboard::SetCurrentElo(420);
    board.UpdateScore();
    SettleRequests(*engine);
    EXPECT_EQ(TextOf("ArenaLeaderboard/Own/Elo"), "420");
    EXPECT_EQ(ArenaLeaderboard::CurrentElo(), 420);
}

TEST_F(Lobby, TheLobbysSwitchesReachTheFight) {
    CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    // Both switches are set on a lobby that is already open and are looked up on the fight after
    // the next showing.
    lobby.isTest = true;
    lobby.isCheckInterNet = true;
    lobby.Hide();
    lobby.Show(false);
    EXPECT_TRUE(ArenaFight::Find()->isTest);
    EXPECT_TRUE(ArenaFight::Find()->isCheckInterNet);
}

TEST_F(Lobby, TheOpponentShowsAfterTheWaitAndTheCountdownStartsTheFight) {
    Tap("CanvasArena/FindMatch");
    SettleRequests(*engine);
    // The answer to the search has been settled by now, yet the opponent is held back: the search
    // screen stays until its wait is over.
    EXPECT_FALSE(IsShown("CanvasArena/FindMatch"));
    EXPECT_TRUE(IsShown("ArenaFindMatch"));
    EXPECT_FALSE(IsShown("ArenaFindResult"));
    // 2.1 s is enough to outlast the wait of the search screen.
    Advance(2.1f);
    ASSERT_TRUE(IsShown("ArenaFindResult"));
    EXPECT_FALSE(TextOf("ArenaFindResult/Enemy/Name").empty());
    // The 7 s cover the 4 s of the countdown and the loading of the battle scene.
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 7));
    EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Arena);
}

// Levels are stored from zero, so the stored 6 and 4 are shown as 7 and 5. The own figures are
// green on the left and the rival's red on the right. The ranks 5 and 2 give a bonus of 3, which
// is left on ArenaFight for the coming fight.
TEST_F(Lobby, ThePreviewComparesTheTwoCardsAndFixesTheBonus) {
    const CanvasArena& lobby = *At("CanvasArena").Get<CanvasArena>();
    ArenaFindResult& preview = *At("ArenaFindResult").Get<ArenaFindResult>();
    Account::Level.Set(6);
    Account::RankArena.Set(2);
    ArenaFight::Get().totalWin = 1;
    ArenaFight::Get().totalMatch = 4;
    // The own figures are taken from the lobby, because they depend on the hero's gear and are not
    // fixed numbers.
    const std::string ownDamage = Numbers::F0(lobby.damage);
    const std::string ownHp = Numbers::F0(lobby.hp);
    // Markup keeps the colour tags that a plain reading of the text would drop, and the colours
    // are part of what is compared.
    const auto markup = [](std::string_view path) {
        return At(path).GetInChildren<Text>()->Markup();
    };
    LeaderboardArenaInfo rival = Rival("Brunna", 130, 5);
    rival.level = 4;
    // A rival's damage and health are texts, and the preview turns them into numbers: 120 + 900
    // gives the power of 1020.
    rival.damage = "120";
    rival.hp = "900";
    rival.total_win = 2;
    rival.total_match = 3;
    preview.Show(rival);
    EXPECT_EQ(TextOf("ArenaFindResult/Me/Level"), "Level 7");
    EXPECT_EQ(TextOf("ArenaFindResult/Enemy/Name"), "Brunna");
    EXPECT_EQ(TextOf("ArenaFindResult/Enemy/Level"), "Level 5");
    EXPECT_EQ(
        markup("ArenaFindResult/Compare/Damage"),
        " <color=#00ff00ff>" + ownDamage + "</color>     Damage      <color=#ff0000ff>120</color>");
    EXPECT_EQ(
        markup("ArenaFindResult/Compare/Health"),
        " <color=#00ff00ff>" + ownHp + "</color>     Health      <color=#ff0000ff>900</color>");
    EXPECT_EQ(markup("ArenaFindResult/Compare/WinRate"),
              " <color=#00ff00ff>25%</color>    Win Rate      <color=#ff0000ff>66%</color>");
    EXPECT_EQ(TextOf("ArenaFindResult/Enemy/Rating/Label"), "130");
    EXPECT_EQ(TextOf("ArenaFindResult/Enemy/Power/Amount"), "1020");
    EXPECT_EQ(ArenaFight::Get().bonusElo, 3);

    // A player who has shown no hero yet is seen at 70 % of the player's own card and level.
    rival.damage.clear();
    // An empty damage text is what marks a rival without a hero.
    preview.Show(rival);
    // The rival's own level of 4 would read as Level 5. The 7 is the player's level, used in its
    // place.
    EXPECT_EQ(TextOf("ArenaFindResult/Enemy/Level"), "Level 7");
    EXPECT_THAT(
        markup("ArenaFindResult/Compare/Damage"),
        testing::EndsWith("<color=#ff0000ff>" + Numbers::F0(lobby.damage * 0.7f) + "</color>"));
    // Health is estimated too, although rival.hp still says 900. Both parts are scaled first and
    // formatted as one sum.
    EXPECT_EQ(TextOf("ArenaFindResult/Enemy/Power/Amount"),
              Numbers::F0(lobby.hp * 0.7f + lobby.damage * 0.7f));
}

TEST_F(Lobby, ASearchThatFindsNobodyShowsTheBoardAgain) {
    // Taking the server away leaves the search without an answer, and the lobby handles that as no
    // opponent found.
    server.reset();
    TapAndWait("CanvasArena/FindMatch");
    EXPECT_EQ(LastToast(), "Not match found");
    EXPECT_FALSE(IsShown("ArenaFindMatch"));
    EXPECT_TRUE(IsShown("ArenaLeaderboard"));
    // No opponent may be left on ArenaFight, or a later start could fight a rival that this search
    // never found.
    EXPECT_FALSE(ArenaFight::Get().HasOpponent());
}

TEST_F(Lobby, TheCountdownShowsFiveToOneAndThenFights) {
    TapAndWait("CanvasArena/FindMatch");
    // The countdown is watched from the first moment the preview is up, so that the 5 is not
    // missed.
    ASSERT_TRUE(AdvanceUntil([] { return IsShown("ArenaFindResult"); }, 3));
    std::vector<std::string> ticks;
    float started = 0;
    const bool fought = AdvanceUntil(
        [&] {
            // The change of mode marks the start of the battle and ends the watching.
            if (MapControl::Ins->modeGame == ModeGame::Arena) return true;
            const std::string digit = TextOf("ArenaFindResult/Countdown");
            // The label is read again and again while one digit stands. Empty texts and repeats
            // are skipped, so ticks holds each change once.
            if (digit.empty() || (!ticks.empty() && ticks.back() == digit)) return false;
            ticks.push_back(digit);
            // The clock starts when the 5 is first seen, which leaves the length of the search out
            // of the measurement.
            if (digit == "5") started = Time::Now();
            return false;
        },
        6);
    ASSERT_TRUE(fought);
    EXPECT_THAT(ticks, ElementsAre("5", "4", "3", "2", "1"));
    // Ticks of 0.8 s: the battle begins loading 4 s after the 5.
    EXPECT_NEAR(Time::Now() - started, 4, 0.1);
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 3));
}

TEST_F(Lobby, LeavingTheSearchOrThePreviewBringsTheButtonsBackAndNeverFights) {
    TapAndWait("CanvasArena/FindMatch");
    Tap("ArenaFindMatch/Cancel");
    EXPECT_TRUE(IsTappable("CanvasArena/FindMatch"));
    // 3 s are longer than the search's wait, so an opponent still due to be shown would have
    // appeared by now.
    Advance(3);
    EXPECT_FALSE(IsShown("ArenaFindResult"));

    TapAndWait("CanvasArena/FindMatch");
    // This passes the wait of the search, so the preview is up and its countdown is running when
    // it is left.
    Advance(2.5f);
    Tap("ArenaFindResult/BackToBoard");
    EXPECT_TRUE(IsTappable("CanvasArena/FindMatch"));
    // 6 s outlast the 4 s countdown, so one that had not been stopped would have left the Menu
    // scene.
    Advance(6);
    EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(Lobby, FindingTheNextOpponentStopsTheCountdown) {
    TapAndWait("CanvasArena/FindMatch");
    Advance(3);
    // Offline, the button answers with the toast. Once the network is back, the same button closes
    // the preview and searches again.
    environment.reachable = false;
    Tap("ArenaFindResult/FindNext");
    EXPECT_EQ(LastToast(), "No Internet Connection");
    environment.reachable = true;
    Tap("ArenaFindResult/FindNext");
    EXPECT_FALSE(IsShown("ArenaFindResult"));
    SettleRequests(*engine);
    Advance(1);
    EXPECT_EQ(Scene::Name(), "Menu");
}

// The revenge button is offered for a lost fight whose revenge is still open. Ann was beaten, and
// Cy's row was saved as already avenged, so only Bob's row has it.
TEST_F(Lobby, TheHistoryListsTheFightsOldestFirstWithTheTotals) {
    ArenaHistoryDataInfos::SaveHistory(-1, Rival("Ann"), "1/5/2026 9:30 AM", true, false);
    ArenaHistoryDataInfos::SaveHistory(-1, Rival("Bob"), "1/6/2026 10:00 AM", false, false);
    ArenaHistoryDataInfos::SaveHistory(-1, Rival("Cy"), "1/7/2026 11:00 AM", false, true);
    // The totals come from ArenaFight and not from the rows. The three rows hold one win and two
    // defeats, while the screen says 3 wins and 7 - 3 = 4 losses.
    ArenaFight::Get().totalWin = 3;
    ArenaFight::Get().totalMatch = 7;
    Tap("CanvasArena/BtnHistory");
    EXPECT_EQ(TextOf("ArenaHistory/Content/Wins"), "Wins: 3");
    EXPECT_EQ(TextOf("ArenaHistory/Content/Losses"), "Losses: 4");
    const auto& list = *At("ArenaHistory/Content/Box/List").Get<RecyclingList>();
    ASSERT_EQ(list.Count(), 3);
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i) {
        const Node& row = *list.RowOf(i);
        // The result is read with its markup so that the colour is compared too, green for a
        // victory and red for a defeat.
        rows.push_back(row.Find("Opponent")->Get<Text>()->PlainText() + " | " +
                       row.Find("Date")->Get<Text>()->PlainText() + " | " +
                       row.Find("Result")->Get<Text>()->Markup() + " | " +
                       (row.Find("Revenge")->IsActive() ? "revenge" : "-"));
    }
    EXPECT_THAT(rows,
                ElementsAre("Ann | 1/5/2026 9:30 AM |  <color=#00ff00ff>VICTORY</color> | -",
                            "Bob | 1/6/2026 10:00 AM |  <color=#ff0000ff>DEFEAT</color> | revenge",
                            "Cy | 1/7/2026 11:00 AM |  <color=#ff0000ff>DEFEAT</color> | -"));
}

TEST_F(Lobby, ARevengeIsNotSpentOffline) {
    ArenaHistoryDataInfos::SaveHistory(-1, Rival("Straw Dummy"), "then", false, false);
    Tap("CanvasArena/BtnHistory");
    ASSERT_TRUE(IsTappable("HistoryRow/Revenge"));
    environment.reachable = false;
    Tap("HistoryRow/Revenge");
    EXPECT_EQ(LastToast(), "No Internet Connection");
    // The history is loaded again from storage, which shows that the refused tap has saved
    // nothing.
    EXPECT_FALSE(ArenaHistoryDataInfos::Load().arenaHistoryDataInfos.front().isRevenge);

    environment.reachable = true;
    Tap("HistoryRow/Revenge");
    // The revenge is stored as spent right after the tap, before the battle scene has loaded.
    // Quitting during the load therefore does not give it back.
    EXPECT_TRUE(ArenaHistoryDataInfos::Load().arenaHistoryDataInfos.front().isRevenge);
    EXPECT_TRUE(ArenaFight::Find()->isRevenge);
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 3));
}

TEST_F(Lobby, TheWarShopListsItsGoodsWithCountAndPriceAndTheDialogRepeatsThem) {
    SetBalance(Currency::war, 100'000);
    Tap("CanvasArena/BtnShop");
    const std::vector<ArenaShopData> goods = ArenaShopDatas::Load().arenaData;
    const Node& cells = At("ArenaShop/Content/Goods");
    // The cells and the goods are matched by index below, so their numbers must agree before the
    // loop.
    ASSERT_EQ(cells.Children().size(), goods.size());
    for (size_t i = 0; i < goods.size(); ++i) {
        SCOPED_TRACE(goods[i].item);
        const Node& cell = *cells.Children()[i];
        EXPECT_EQ(cell.Find("Count")->Get<Text>()->PlainText(),
                  "X" + std::to_string(goods[i].count));
        EXPECT_EQ(cell.Find("Buy/Price")->Get<Text>()->PlainText(), Numbers::N0(goods[i].cost));
    }
    // This picks the cell with the longest price text, the first of them if several tie, so the
    // dialog is checked with the widest number it has to show. The double star goes from the
    // iterator to the pointer and on to the node.
    const Node& dear = **std::ranges::max_element(cells.Children(), {}, [&](const Node* cell) {
        return cell->Find("Buy/Price")->Get<Text>()->PlainText().size();
    });
    // The button is clicked through its node, because the path ShopCell/Buy does not say which
    // cell is meant.
    dear.Find("Buy")->Get<Button>()->Click();
    ASSERT_TRUE(IsShown("ArenaAskBuy"));
    EXPECT_EQ(TextOf("ArenaAskBuy/Count"), dear.Find("Count")->Get<Text>()->PlainText());
    EXPECT_EQ(TextOf("ArenaAskBuy/Price/Amount"), dear.Find("Buy/Price")->Get<Text>()->PlainText());
}

TEST_F(Lobby, TheWarShopTakesExactlyThePriceOnceConfirmed) {
    // The first good costs 400. One coin less is refused at the cell, before the dialog opens.
    SetBalance(Currency::war, 399);
    Tap("CanvasArena/BtnShop");
    Tap("ShopCell/Buy");
    EXPECT_EQ(LastToast(), "Not Enough WarCoin");
    EXPECT_FALSE(IsShown("ArenaAskBuy"));

    // A balance equal to the price is enough. Refusing the dialog leaves the 400 untouched, and
    // confirming takes them all and adds 60 gems.
    SetBalance(Currency::war, 400);
    SetBalance(Currency::gem, 0);
    Tap("ShopCell/Buy");
    Tap("ArenaAskBuy/No");
    EXPECT_EQ(Wallet::Balance(Currency::war), 400);
    Tap("ShopCell/Buy");
    Tap("ArenaAskBuy/Yes");
    Step(2);
    EXPECT_EQ(Wallet::Balance(Currency::war), 0);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 60);
}

TEST_F(Lobby, EachGoodOfTheWarShopGrantsWhatItsCodeNames) {
    // Potions of one kind are counted by their countEXP over all entries, so the result does not
    // depend on whether new ones join an old entry or get their own.
    const auto potions = [](int id) {
        int count = 0;
        for (const DataItemInfo2& entry : DataItem2::Load().listData)
            if (entry.typeItem == TypeItem::Potion && entry.id2 == id) count += entry.countEXP;
        return count;
    };
    // An item is matched by id, rarity and a star of 0. Potions are left out because they carry an
    // id2 as well, which could equal the item's.
    const auto items = [](int id, TypeItemDetail rarity) {
        return std::ranges::count_if(DataItem2::Load().listData, [&](const DataItemInfo2& entry) {
            return entry.typeItem != TypeItem::Potion && entry.id2 == id &&
                   entry.typeItemDetail == rarity && entry.star == 0;
        });
    };
    // What each good of the shipped list adds, read after a confirmed purchase.
    const struct {
        const char* item;
        // The reader is called before and after the purchase, and the difference is compared. What
        // the account already owned does not matter.
        std::function<int64_t()> held;
        int64_t gained;
        // Goods without a deed leave this field and the next at zero. The quest's count is still
        // read for them, but deeds of 0 skips its check.
        TypeQuest quest;
        int deeds;
    } goods[] = {
        {"gem", [] { return Wallet::Balance(Currency::gem); }, 60},
        {"coin", [] { return Wallet::Balance(Currency::coin); }, 5000},
        {"stone", [] { return Wallet::Balance(Currency::stone); }, 15},
        {"ticket", [] { return Wallet::Balance(Currency::ticket); }, 2},
        {"meat", [] { return Wallet::Balance(Currency::meat); }, 30},
        {"exp2", [&] { return int64_t{potions(2)}; }, 3},
        {"bosster2", [] { return int64_t{Stock::CountBosster(2)}; }, 2},
        // A rare or legendary good is one find for the achievements, not one for the shop and
        // another for the bag.
        {"vkr201", [&] { return int64_t{items(201, TypeItemDetail::Rare)}; }, 1,
         TypeQuest::collector1, 1},
        {"vkl101", [&] { return int64_t{items(101, TypeItemDetail::Legendary)}; }, 1,
         TypeQuest::grandMaster1, 1},
        {"vkl1", [&] { return int64_t{items(1, TypeItemDetail::Legendary)}; }, 1,
         TypeQuest::grandMaster1, 1},
    };
    const std::vector<ArenaShopData> shipped = ArenaShopDatas::Load().arenaData;
    // The table is matched to the shipped list by index. A good added, removed or moved stops the
    // test here or at the name check in the loop.
    ASSERT_EQ(shipped.size(), std::size(goods));
    Tap("CanvasArena/BtnShop");
    const Node& cells = At("ArenaShop/Content/Goods");
    for (size_t i = 0; i < shipped.size(); ++i) {
        const auto& good = goods[i];
        SCOPED_TRACE(good.item);
        ASSERT_EQ(shipped[i].item, good.item);
        // The balance is set to the exact price each time, so it must be 0 after the purchase.
        SetBalance(Currency::war, shipped[i].cost);
        const int64_t before = good.held();
        const int deedsBefore = Achievements::GetCurrent(good.quest);
        cells.Children()[i]->Find("Buy")->Get<Button>()->Click();
        Advance(0.6f);
        Tap("ArenaAskBuy/Yes");
        Step(2);
        EXPECT_EQ(Wallet::Balance(Currency::war), 0);
        EXPECT_EQ(good.held() - before, good.gained);
        if (good.deeds > 0) {
            // The difference must be exactly 1. Counting the find both in the shop and on its way
            // into the bag would give 2.
            EXPECT_EQ(Achievements::GetCurrent(good.quest) - deedsBefore, good.deeds);
        }
    }
}

}  // namespace
}  // namespace korvel
