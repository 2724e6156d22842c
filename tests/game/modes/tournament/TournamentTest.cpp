/*
 * Checks the tournament mode at two levels: rule functions called directly with small tables of
 * numbers, and the menu screens driven by taps and simulated time. The screen cases set up shared
 * state first (preferences, wallet, booster stock, the server client's season and leaderboard
 * rows), then open or reopen a panel so that it reads that state, then compare texts, visibility
 * and balances. That order matters, since a change made while a panel is up may show only after
 * the panel is shown again. Cases that switch the language set it back to English at their end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/Boosters.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/MapControl.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"
#include "game/modes/tournament/LeaderboardUI.h"
#include "game/modes/tournament/TournamentPlays.h"
#include "game/modes/tournament/TournamentResultUI.h"
#include "game/modes/tournament/UIHallOfFame.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"
#include "game/online/rewards/GiftCodeInfor.h"
#include "platform/local/LocalPlatform.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;

using TournamentRules = MenuTest;

// GetTicketPlay folds the plays left and a ticket cost into one code: refused, byVideo, or the
// number of tickets to take. At cost 1, ten plays left give the video, nine down to one give a
// ticket, and both 0 and 11 are refused. At cost 3 the upper limit does not hold: 11 left still
// yields 3, while 0 is refused as before.
TEST_F(TournamentRules, ThePlayOfACostDependsOnThePlaysLeft) {
    struct Case {
        int left;
        int cost;
        int code;
    };
    const Case cases[] = {{10, 1, TournamentPlays::byVideo},
                          {9, 1, 1},
                          {1, 1, 1},
                          {0, 1, TournamentPlays::refused},
                          {11, 1, TournamentPlays::refused},
                          {11, 3, 3},
                          {0, 3, TournamentPlays::refused}};
    for (const auto& [left, cost, code] : cases) {
        // The plays left are stored state, not an argument, so each row has to write them before
        // asking for the code.
        TournamentPlays::SetCountTimePlay(left);
        EXPECT_EQ(TournamentPlays::GetTicketPlay(cost), code) << left << " left, cost " << cost;
    }
}

// Each unit is shown with two digits and carries into the next: 86400 + 3600 + 61 seconds is one
// day, one hour and 61 seconds, and those 61 become 01M 01S.
TEST_F(TournamentRules, TheSeasonClockShowsDaysHoursMinutesAndSeconds) {
    EXPECT_EQ(TournamentPlays::CountdownText(90), "00D 00H 01M 30S");
    EXPECT_EQ(TournamentPlays::CountdownText(86400 + 3600 + 61), "01D 01H 01M 01S");
    // The highest value of every smaller unit at once; one more second would carry all the way
    // into a seventh day.
    EXPECT_EQ(TournamentPlays::CountdownText(6 * 86400 + 23 * 3600 + 59 * 60 + 59),
              "06D 23H 59M 59S");
    // A time already past is held at zero instead of showing negative parts.
    EXPECT_EQ(TournamentPlays::CountdownText(-5), "00D 00H 00M 00S");
}

// OrderList returns the rows by falling score with ranks counted from 1. Of the four rows, "zero"
// goes, b leads with 9, and the tie at 5 keeps its input order, so a is second and c third. Tied
// rows do not share a rank.
TEST_F(TournamentRules, TheBoardDropsEmptyScoresAndNumbersTheRestInOrder) {
    const auto rows = LeaderboardUI::OrderList(
        {{"a", 5, 0, "a"}, {"b", 9, 0, "b"}, {"zero", 0, 0, "z"}, {"c", 5, 0, "c"}});
    // An assertion that stops the test here, because the lines below index the rows and would read
    // past the end of a shorter list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].userName, "b");
    EXPECT_EQ(rows[1].userName, "a");
    EXPECT_EQ(rows[2].userName, "c");
    EXPECT_EQ(rows[2].rank, 3);
}

// The rows sit on both edges of each band of the roll: 1 to 5 gives 3 gems, 6 to 35 gives 1000
// coins, 36 to 100 gives one potion. Moving a band edge by one breaks a row on either side of it.
TEST_F(TournamentRules, ARatingGivesGemsCoinsOrAPotionByItsRoll) {
    struct Case {
        int roll;
        Gift::Kind kind;
        Currency currency;
        int64_t amount;
    };
    const Case cases[] = {{1, Gift::Kind::currency, Currency::gem, 3},
                          {5, Gift::Kind::currency, Currency::gem, 3},
                          {6, Gift::Kind::currency, Currency::coin, 1000},
                          {35, Gift::Kind::currency, Currency::coin, 1000},
                          {36, Gift::Kind::potion, Currency::coin, 1},
                          {100, Gift::Kind::potion, Currency::coin, 1}};
    for (const auto& [roll, kind, currency, amount] : cases) {
        const Gift gift = UIHallOfFameInfo::RollReward(roll);
        EXPECT_EQ(gift.kind, kind) << roll;
        // A potion has no meaningful currency; the coin in those rows only fills the field and is
        // not compared.
        if (kind == Gift::Kind::currency) {
            EXPECT_EQ(gift.currency, currency) << roll;
        }
        EXPECT_EQ(gift.amount, amount) << roll;
    }
}

// Show formats the dates in the order of the current language: 5 January reads 01/05 in English
// and 05/01 in Spanish. The season's word is translated too.
TEST_F(TournamentRules, TheResultNamesTheSeasonAndItsDates) {
    SeasonClock season;
    season.session = 7;
    // Parse gives a result that may be empty; it is dereferenced unchecked here because the text
    // is a fixed, complete date and time.
    season.timeStart = *ServerTime::Parse("20260105000000");
    season.timeEnd = *ServerTime::Parse("20260112235959");
    At("TournamentResultUI").Get<TournamentResultUI>()->Show(season);
    EXPECT_EQ(TextOf("TournamentResultUI/Season"), "SEASON 7: 01/05/2026 - 01/12/2026");
    Terms::SetLanguage(Language::Spanish);
    // The text is built inside Show, so the popup is filled again after the language changes.
    At("TournamentResultUI").Get<TournamentResultUI>()->Show(season);
    EXPECT_EQ(TextOf("TournamentResultUI/Season"), "TEMPORADA 7: 05/01/2026 - 12/01/2026");
    // The language is global and would carry over into whatever runs next in the same process.
    Terms::SetLanguage(Language::English);
}

// Load takes the place and the gift code together: the place picks the closed and open chest
// pictures, the code fills the prize cells. A gift whose name is unknown gets no cell and does not
// stop the ones after it.
TEST_F(TournamentRules, TheChestTakesThePictureOfItsPlaceAndShowsEachGiftThatHasACell) {
    Node& popup = At("TournamentResultUI");
    const auto closedBox = [&] {
        return popup.Find("Content/Chest/Closed/Box")->Get<Image>()->image.Name();
    };
    const auto openBox = [&] {
        return popup.Find("Content/Chest/Open/Box")->Get<Image>()->image.Name();
    };
    const GiftCodeInfor code{.Values = {{"gem", "20"}, {"no such gift", "5"}, {"coin", "900"}}};
    // Place by place, clamped to the pictures there are: the first two places share gold.
    const std::pair<int, const char*> places[] = {
        {-3, "gold"}, {1, "gold"}, {2, "silver"}, {4, "wood"}, {99, "wood"}};
    for (const auto& [rank, chest] : places) {
        SCOPED_TRACE(rank);
        // The same popup is loaded five times in this loop. The amounts read afterwards still hold
        // one entry per known gift, so a new load must replace the old cells, not add to them.
        popup.Get<TournamentResultUI>()->Load(rank, code);
        EXPECT_EQ(closedBox(), fmt::format("modes/tournament/chests/{}-closed", chest));
        EXPECT_EQ(openBox(), fmt::format("modes/tournament/open-chests/{}-open", chest));
    }
    const Node& gifts = *popup.Find("Content/Chest/Rewards/Gifts");
    std::vector<std::string> amounts;
    // A lambda cannot name itself, so it receives itself as the second parameter in order to
    // recurse. Stopping at inactive nodes leaves out cells that are present but hidden.
    const auto visit = [&amounts](const Node& node, const auto& self) -> void {
        if (!node.IsActive()) return;
        if (node.name == "Amount") amounts.push_back(node.Get<Text>()->PlainText());
        for (const Node* child : node.Children()) self(*child, self);
    };
    // The prizes stay hidden until the chest is tapped, and the walk skips inactive nodes, so they
    // are switched on by hand first.
    popup.Find("Content/Chest/Rewards")->SetActive(true);
    visit(gifts, visit);
    // The cells of a reward code show "+" and the amount.
    EXPECT_THAT(amounts, ElementsAre("+20", "+900"));
}

// The chest has three parts, of which Closed and Open swap only when the popup closes; a tap
// merely adds the prizes. The second pass closes without a tap and must end in the same state,
// with the chest open and the prizes hidden.
TEST_F(TournamentRules, TheChestShowsItsPrizesWhenTappedAndOpensAsThePopupCloses) {
    Node& popup = At("TournamentResultUI");
    const GiftCodeInfor code{.Values = {{"gem", "20"}}};
    // Reads each part's own flag. After Close the popup itself is inactive, yet the flags must
    // still tell that the chest was opened.
    const auto state = [&] {
        return fmt::format("{} {} {}", popup.Find("Content/Chest/Closed")->IsActiveSelf(),
                           popup.Find("Content/Chest/Open")->IsActiveSelf(),
                           popup.Find("Content/Chest/Rewards")->IsActiveSelf());
    };
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped);
        popup.Get<TournamentResultUI>()->Load(2, code);
        Advance(0.6f);
        // Closed, open, prizes.
        EXPECT_EQ(state(), "true false false");
        EXPECT_TRUE(popup.Find("Content/Chest/Closed/Hint")->IsActive());
        if (tapped) {
            Tap("Content/Chest/Closed");
            EXPECT_EQ(state(), "true false true");
            // The call to tap it gives its place to the prizes.
            EXPECT_FALSE(popup.Find("Content/Chest/Closed/Hint")->IsActive());
        }
        Tap("TournamentResultUI/Close");
        EXPECT_EQ(state(), "false true false");
        EXPECT_FALSE(popup.IsActive());
    }
}

// Opens the tournament screen before each test, with ads set to be accepted so that a run paid by
// video can start. A test that changes the stored state afterwards has to show the screen again to
// see the effect.
class TournamentScreen : public MenuTest {
protected:
    TournamentScreen() {
        LocalPlatform::Ins->SetAds(Outcome::accept);
        Open("TournamentUI");
    }
};

TEST_F(TournamentScreen, ThePanelShowsTheSeasonThePlaysLeftAndTheBestRun) {
    // Takes the text with its colour codes, because the colour is part of what is checked: green
    // for plays left, red for none.
    const auto markup = [](std::string_view path) {
        return At(path).GetInChildren<Text>()->Markup();
    };
    EXPECT_EQ(markup("TournamentUI/Panel/Plays"), "Plays today: <color=#00ff00ff>10/10</color>");
    // Without a season from the server, the season is over.
    EXPECT_EQ(TextOf("TournamentUI/Panel/Clock/Time"), "This Season has ended");

    ServerManager::Instance->tournament.session = 5;
    TournamentPlays::SetCountTimePlay(0);
    // The panel is already up from the fixture, so it is hidden and opened again to pick up the
    // new season and count.
    At("TournamentUI").SetActive(false);
    Open("TournamentUI");
    EXPECT_EQ(TextOf("TournamentUI/Panel/Season"), "Season 5");
    EXPECT_EQ(markup("TournamentUI/Panel/Plays"),
              "Plays today: <color=#ff0000ff>0</color> <color=#00ff00ff>/10</color>");
    // With no plays left the way in is closed at the panel, before any cost comes up.
    EXPECT_FALSE(IsTappable("TournamentUI/Panel/Join"));

    DataControl::SetBestWaveTournament(7);
    DataControl::SetHighScoreTournament(1234);
    // Ten plays left means that the day's video play is still unused, so the run from the start
    // shows the video sign; four means that it is spent, so the ticket sign takes its place.
    for (const int plays : {10, 4}) {
        SCOPED_TRACE(plays);
        TournamentPlays::SetCountTimePlay(plays);
        At("TournamentUI").SetActive(false);
        Open("TournamentUI");
        Tap("Panel/Join");
        EXPECT_EQ(TextOf("TournamentJoin/Content/Best/Wave"), "Best wave: 7");
        EXPECT_EQ(TextOf("TournamentJoin/Content/Best/Score"), "Best score: 1234");
        EXPECT_EQ(IsShown("TournamentJoin/Content/FromStart/Video"), plays == 10);
        EXPECT_EQ(IsShown("TournamentJoin/Content/FromStart/Ticket"), plays != 10);
        Tap("TournamentJoin/Close");
    }
}

// Ticks are counted from the moment the panel is shown, so the checks sit just before and just
// after the first whole second: 0.9 s leaves 30, and 1.1 s gives 29.
TEST_F(TournamentScreen, TheSeasonClockTicksOnceASecondFromTheMomentThePanelShows) {
    // The end is 90 seconds after the start, and the last time equals the start, so the full 90
    // seconds remain.
    ASSERT_TRUE(ServerManager::Instance->tournament.SetTimes("20260105000000", "20260105000130",
                                                             "20260105000000"));
    // Hiding and showing the panel restarts its clock with the season times just set.
    At("TournamentUI").SetActive(false);
    At("TournamentUI").SetActive(true);
    Step();
    EXPECT_EQ(TextOf("TournamentUI/Panel/Clock/Time"), "00D 00H 01M 30S");
    Advance(0.9f);
    EXPECT_EQ(TextOf("TournamentUI/Panel/Clock/Time"), "00D 00H 01M 30S");
    Advance(0.2f);
    EXPECT_EQ(TextOf("TournamentUI/Panel/Clock/Time"), "00D 00H 01M 29S");
    // About 90.1 seconds have now passed in all, yet the text still reads one second, not zero.
    Advance(89);
    EXPECT_EQ(TextOf("TournamentUI/Panel/Clock/Time"), "00D 00H 00M 01S");
    // At the end the clock stands still on its last second.
    Advance(3);
    EXPECT_EQ(TextOf("TournamentUI/Panel/Clock/Time"), "00D 00H 00M 01S");
}

// The two tickets are there to prove that they are not touched: only the play count falls, from 10
// to 9. The run is marked as a fresh one, not a continued one.
TEST_F(TournamentScreen, TheDaysFirstPlayIsPaidByItsVideoAlone) {
    SetBalance(Currency::ticket, 2);
    Tap("Panel/Join");
    Tap("TournamentJoin/FromStart");
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 10));
    EXPECT_EQ(Wallet::Balance(Currency::ticket), 2);
    EXPECT_EQ(TournamentPlays::CountTimePlay(), 9);
    EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Servival);
    EXPECT_FALSE(MapControl::Ins->isContinueTournamnet);
}

// Plays a whole day through the real screens, returning to the menu after each run. The count
// falls by one per play, and the tickets end at 20 - 9 = 11, so what closes the panel at the end
// is the lack of plays, not of tickets.
TEST_F(TournamentScreen, ADayHasAVideoPlayAndNineTicketPlaysAndTheNextDayTenAgain) {
    SetBalance(Currency::ticket, 20);
    for (int play = 1; play <= 10; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(IsTappable("TournamentUI/Panel/Join"));
        Tap("Panel/Join");
        EXPECT_EQ(IsShown("TournamentJoin/Content/FromStart/Video"), play == 1);
        Tap("TournamentJoin/FromStart");
        ASSERT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 10));
        EXPECT_EQ(TournamentPlays::CountTimePlay(), 10 - play);
        // The video pays for the first play; the others take a ticket each.
        EXPECT_EQ(Wallet::Balance(Currency::ticket), 20 - (play - 1));
        OpenMenu();
        Open("TournamentUI");
    }
    EXPECT_FALSE(IsTappable("TournamentUI/Panel/Join"));
    EXPECT_EQ(TournamentPlays::GetTicketPlay(1), TournamentPlays::refused);

    // Moves the local clock by exactly one day; the count is back at ten once the menu and the
    // screen are opened again.
    environment.localSeconds += 86400;
    OpenMenu();
    Open("TournamentUI");
    EXPECT_EQ(TournamentPlays::CountTimePlay(), 10);
    EXPECT_TRUE(IsTappable("TournamentUI/Panel/Join"));
}

// The screen's side of the rule for 11 plays left: the cheap run from the start is refused without
// leaving the menu or using a play, while the continued run goes through and brings the count down
// to 10.
TEST_F(TournamentScreen, AboveTenPlaysARunFromTheStartIsRefusedButTheContinuedOneIsNot) {
    // Exactly the price of one continued run, so a shortage of tickets cannot be what refuses the
    // first attempt.
    SetBalance(Currency::ticket, 3);
    TournamentPlays::SetCountTimePlay(11);
    At("TournamentUI").SetActive(false);
    Open("TournamentUI");
    Tap("Panel/Join");
    Tap("TournamentJoin/FromStart");
    EXPECT_EQ(Scene::Name(), "Menu");
    EXPECT_EQ(TournamentPlays::CountTimePlay(), 11);
    Tap("TournamentJoin/Close");
    // Shown again, the panel still lets the player in.
    At("TournamentUI").SetActive(false);
    Open("TournamentUI");
    ASSERT_TRUE(IsTappable("TournamentUI/Panel/Join"));
    Tap("Panel/Join");
    Tap("TournamentJoin/Continue");
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 10));
    EXPECT_EQ(TournamentPlays::CountTimePlay(), 10);
    EXPECT_TRUE(MapControl::Ins->isContinueTournamnet);
}

// A continued run costs three tickets, and the wallet is checked before anything is spent: with
// two, the buying dialog appears and the play count stays at ten.
TEST_F(TournamentScreen, AContinuedRunCostsItsTicketsAndStartsFromTheRecords) {
    SetBalance(Currency::ticket, 2);
    Tap("Panel/Join");
    Tap("TournamentJoin/Continue");
    EXPECT_TRUE(IsShown("DialogBuyCoin"));
    EXPECT_EQ(TournamentPlays::CountTimePlay(), 10);

    // The dialog has to be dismissed before the join popup beneath it can be tapped again.
    PressBack();
    SetBalance(Currency::ticket, 3);
    Tap("TournamentJoin/Continue");
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 10));
    EXPECT_EQ(Wallet::Balance(Currency::ticket), 0);
    EXPECT_TRUE(MapControl::Ins->isContinueTournamnet);
}

// The limit is three ticked boosters, and it is counted from the stored ticks, not from taps made
// on this screen. Three ticks written straight to the preferences therefore already block the
// fourth.
TEST_F(TournamentScreen, AFourthBoosterIsRefusedCountingTicksMadeElsewhere) {
    const auto& boosters = DataControl::Ins->dataItem.listSkillItem;
    ASSERT_GE(boosters.size(), 4u);
    // Every booster needs stock, since a cell without any has no tick box to tap.
    for (const auto& booster : boosters) Stock::SaveBosster(booster.id, 1);
    for (int i = 0; i < 3; ++i) Prefs::SetInt(Boosters::TickKey(boosters[i].id), Boosters::ticked);
    // Leaving and opening the screen again lets its cells take up the stock and the ticks written
    // above.
    PressBack();
    Open("TournamentUI");
    // Cells are numbered from 1 and the list from 0, so B4 stands for boosters[3].
    Tap("B4/TickBox");
    EXPECT_NE(Prefs::GetInt(Boosters::TickKey(boosters[3].id)), Boosters::ticked);
    // Unticking one leaves two, so the fourth booster now fits as the third tick.
    Tap("B1/TickBox");
    Tap("B4/TickBox");
    EXPECT_EQ(Prefs::GetInt(Boosters::TickKey(boosters[3].id)), Boosters::ticked);
}

// Two neighbouring cells are compared: B1 with nothing in stock shows "0" and no tick box, B2 with
// three shows "3" and the tick read from the preferences.
TEST_F(TournamentScreen, ABoosterCellShowsItsStockAndATickBoxOnlyWhenThereIsSome) {
    const auto& boosters = DataControl::Ins->dataItem.listSkillItem;
    ASSERT_GE(boosters.size(), 2u);
    // SaveBosster adds to the stock instead of setting it, so adding minus the current count
    // brings each booster to zero whatever the player started with.
    for (const auto& booster : boosters)
        Stock::SaveBosster(booster.id, -Stock::CountBosster(booster.id));
    Stock::SaveBosster(boosters[1].id, 3);
    Prefs::SetInt(Boosters::TickKey(boosters[1].id), Boosters::ticked);
    PressBack();
    Open("TournamentUI");
    EXPECT_EQ(TextOf("Boosters/B1/Icon/Amount"), "0");
    EXPECT_FALSE(IsShown("Boosters/B1/TickBox"));
    EXPECT_EQ(TextOf("Boosters/B2/Icon/Amount"), "3");
    EXPECT_TRUE(IsShown("Boosters/B2/TickBox/Tick"));
    // Unticking writes 1; ticking again, 2.
    Tap("B2/TickBox");
    EXPECT_EQ(Prefs::GetInt(Boosters::TickKey(boosters[1].id)), 1);
    EXPECT_FALSE(IsShown("Boosters/B2/TickBox/Tick"));
    Tap("B2/TickBox");
    EXPECT_EQ(Prefs::GetInt(Boosters::TickKey(boosters[1].id)), Boosters::ticked);
    EXPECT_TRUE(IsShown("Boosters/B2/TickBox/Tick"));
}

// No cell is tapped first, so the booster on offer is the first in the list, which the screen
// describes when it opens.
TEST_F(TournamentScreen, ABoosterIsBoughtWithGems) {
    const auto& booster = DataControl::Ins->dataItem.listSkillItem.front();
    // The field is called coin but is paid in gems. The balance is exactly one price, so the first
    // purchase leaves 0 and the second has to bring up the dialog.
    SetBalance(Currency::gem, booster.coin);
    const int owned = Stock::CountBosster(booster.id);
    Tap("About/Buy");
    EXPECT_EQ(Stock::CountBosster(booster.id), owned + 1);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    Tap("About/Buy");
    EXPECT_TRUE(IsShown("DialogBuyCoin"));
}

// Unlike the prize cells of the result popup, which put "+" before the amount, the cells of this
// list show the bare amount.
TEST_F(TournamentScreen, TheRewardListShowsPlainAmounts) {
    Tap("TournamentUI/Panel/Rewards");
    ASSERT_TRUE(IsShown("TournamentRewardUI"));
    int amounts = 0;
    const auto visit = [&amounts](const Node& node, const auto& self) -> void {
        if (!node.IsActive()) return;
        if (node.name == "Amount") {
            const std::string amount = node.Get<Text>()->PlainText();
            // The test for emptiness comes first because front() on an empty string is undefined.
            EXPECT_TRUE(!amount.empty() && amount.front() != '+') << amount;
            ++amounts;
        }
        for (const Node* child : node.Children()) self(*child, self);
    };
    visit(At("TournamentRewardUI"), visit);
    // Without this count the test would pass even if the walk found no amount at all.
    EXPECT_GT(amounts, 0);
}

// The language changes while the screen is already open; choosing a booster afterwards must fill
// in the name and description in the new one.
TEST_F(TournamentScreen, TheChosenBoosterIsNamedInThePlayersLanguage) {
    const auto& boosters = DataControl::Ins->dataItem.listSkillItem;
    ASSERT_GE(boosters.size(), 2u);
    Terms::SetLanguage(Language::Spanish);
    Tap("Boosters/B2");
    EXPECT_EQ(TextOf("About/Name"), Tr(boosters[1].nameItem));
    // Guards the check above: if the term had no Spanish text and came back unchanged, both sides
    // would be equal and prove nothing.
    EXPECT_NE(TextOf("About/Name"), boosters[1].nameItem);
    // Its price in gems, as a plain number.
    EXPECT_EQ(TextOf("About/Buy/PriceTag/Price"), std::to_string(boosters[1].coin));
    EXPECT_EQ(TextOf("About/Description"), Tr(boosters[1].des));
    Terms::SetLanguage(Language::English);
}

// The record is odd on purpose, with a name that has no number, an end date that cannot be read
// and a negative hero. The entry must still be filled and show a figure.
TEST_F(TournamentScreen, OneWinnerFillsTheFirstEntryAndTheOthersWaitForTheirSeasons) {
    ServerManager::Instance->seasoninfos = {{.name = "Finals",
                                             .start_time = "20260101000000",
                                             .end_time = "not a time",
                                             .user_id = "7",
                                             .username = "Bea",
                                             .rate = 4,
                                             .hero = -2,
                                             .score = 900}};
    Tap("Panel/Hall");
    const auto& entries = At("UIHallOfFame/Winners").Children();
    // The hall shows at least three entries; with one winner, the two that are left over show the
    // "Coming" part in place of their content.
    ASSERT_EQ(entries.size(), 3u);
    const Node& winner = *entries[0];
    const auto text = [&](std::string_view path) {
        return winner.Find(path)->GetInChildren<Text>()->PlainText();
    };
    // A name without digits is season 0; an unreadable date leaves the dates as they were.
    EXPECT_EQ(text("Float/Content/Season"), "Season 0");
    EXPECT_EQ(text("Float/Content/Score/Amount"), "900");
    EXPECT_EQ(text("Float/Content/Name"), "Bea");
    EXPECT_EQ(text("Float/Content/Rate/Label"), "4");
    EXPECT_FALSE(winner.Find("Float/Coming")->IsActive());
    EXPECT_TRUE(winner.Find("Float/Figure")->IsActive());
    for (size_t empty = 1; empty < entries.size(); ++empty) {
        EXPECT_TRUE(entries[empty]->Find("Float/Coming")->IsActive());
        EXPECT_FALSE(entries[empty]->Find("Float/Content")->IsActive());
    }
}

// More winners than the usual three make more entries, in the order of the data. The rest of the
// test samples the floating motion over time, since its start and its height cannot be read from
// one frame.
TEST_F(TournamentScreen, FiveWinnersFillFiveEntriesThatFloatInTurn) {
    std::vector<SeasonInfo> seasons;
    for (int season = 1; season <= 5; ++season)
        seasons.push_back({.name = "Season " + std::to_string(season),
                           .start_time = "20260101000000",
                           .end_time = "20260108000000",
                           .user_id = std::to_string(season),
                           .username = "Winner " + std::to_string(season),
                           .hero = season - 1,
                           .score = 100 * season});
    ServerManager::Instance->seasoninfos = seasons;
    // Taken before the tap that fills the entries, so the measured start times also include the
    // opening itself.
    const float opened = Time::Now();
    Tap("Panel/Hall");
    const auto& entries = At("UIHallOfFame/Winners").Children();
    ASSERT_EQ(entries.size(), 5u);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(entries[i]->Find("Float/Coming")->IsActive());
        EXPECT_EQ(entries[i]->Find("Float/Content/Name")->Get<Text>()->PlainText(),
                  seasons[i].username);
    }
    // Entry i rises 10 over 2 s and sinks back, for ever, from i s after it was filled.
    const auto height = [&](size_t i) { return entries[i]->Find("Float")->position.y; };
    // The last entry begins to move about four seconds after the others are filled, so it is still
    // at rest here, and its height serves as the resting height of all five.
    const float rest = height(4);
    // Minus one means that the entry has not moved yet, so only the first rise is recorded.
    std::vector<float> started(entries.size(), -1);
    std::vector<float> highest(entries.size(), rest);
    // The condition returns false each time, so the full nine seconds run and it acts as a
    // sampler. That is long enough for the last entry, which starts near 4 s and peaks near 6 s.
    AdvanceUntil(
        [&] {
            for (size_t i = 0; i < entries.size(); ++i) {
                if (started[i] < 0 && height(i) > rest + 0.01f) started[i] = Time::Now() - opened;
                highest[i] = std::max(highest[i], height(i));
                EXPECT_GE(height(i), rest - 0.01f);
            }
            return false;
        },
        9);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // The wide margin takes in the opening of the hall and the small rise needed before a
        // start is noticed; it is still below the one second between neighbours.
        EXPECT_NEAR(started[i], static_cast<float>(i), 0.7f);
        EXPECT_NEAR(highest[i], rest + 10, 0.1f);
    }
}

// The daily limit belongs to the winner, not to the season: both records carry the same user_id,
// so rating one uses up the other for that day. The hero and skin numbers are large, and the entry
// must be filled all the same.
TEST_F(TournamentScreen, AWinnerOfTwoSeasonsIsRatedAndPaysOnceADay) {
    const SeasonInfo season{.name = "Season 3",
                            .start_time = "20260101000000",
                            .end_time = "20260108000000",
                            .user_id = "7",
                            .username = "Bea",
                            .rate = 4,
                            .hero = 9,
                            .skin = 99,
                            .score = 900};
    SeasonInfo again = season;
    again.name = "Season 4";
    ServerManager::Instance->seasoninfos = {season, again};
    // With coins and gems at zero, whatever is in the wallet later came from the rating.
    SetBalance(Currency::coin, 0);
    SetBalance(Currency::gem, 0);
    // A potion prize goes into the item data instead of the wallet, so the counts of all items are
    // summed before and after.
    const auto potions = [] {
        int64_t count = 0;
        for (const auto& entry : DataItem2::Load().listData) count += entry.countEXP;
        return count;
    };
    const int64_t potionsBefore = potions();
    Tap("Panel/Hall");
    const auto& entries = At("UIHallOfFame/Winners").Children();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(TextOf("UIHallOfFame/Winners/HallEntry/Season"), "Season 3");
    // The hall writes the day first even in English: 8 January reads 08/01, while the result popup
    // writes 01/08 in that language.
    EXPECT_EQ(TextOf("UIHallOfFame/Winners/HallEntry/Dates"), "(01/01/2026 - 08/01/2026)");

    Tap("UIHallOfFame/Winners/HallEntry/Rate");
    Advance(6);
    EXPECT_EQ(TextOf("UIHallOfFame/Winners/HallEntry/Rate/Label"), "5");
    Tap("ResultPopup/Ok");
    Step(2);
    // The prize depends on a roll and may be gems, coins or a potion. Adding up the three gains
    // gives a positive number whichever it was.
    const auto paid = [&] {
        return Wallet::Balance(Currency::coin) + Wallet::Balance(Currency::gem) + potions() -
               potionsBefore;
    };
    const int64_t once = paid();
    EXPECT_GT(once, 0);

    // The same winner's other season gives nothing more today.
    entries[1]->Find("Rate")->Get<Button>()->clicked.Emit();
    Advance(6);
    EXPECT_FALSE(IsShown("ResultPopup"));
    EXPECT_EQ(paid(), once);

    // In a later menu, the same day, the rating stays given; the next day it can be given again.
    for (const bool nextDay : {false, true}) {
        SCOPED_TRACE(nextDay);
        // The first pass opens a new menu on the same day, so the button must be locked from
        // stored data; the second moves the clock one day on and finds it free.
        if (nextDay) environment.localSeconds += 86400;
        OpenMenu();
        Open("TournamentUI");
        Tap("Panel/Hall");
        EXPECT_EQ(IsTappable("UIHallOfFame/Winners/HallEntry/Rate"), nextDay);
    }
}

/// The season's board on the tournament screen, over rows that the server client holds.
class ScoreBoard : public MenuTest {
protected:
    // The rows come in no order, with an empty score among them and the player's own 7 in the
    // middle. The stored best of 3 is lower than that, so opening the board must raise it.
    ScoreBoard() {
        Account::User_Id.Set("me");
        Account::User_Name.Set("Ada");
        Prefs::SetInt("DataHighScore", 3);
        ServerManager::Instance->leaderboardData = ServerManager::Rows{{"a", 5, 0, "a"},
                                                                       {"zero", 0, 0, "z"},
                                                                       {"Ada", 7, 0, "me"},
                                                                       {"b", 9, 0, "b"},
                                                                       {"c", 5, 0, "c"}};
    }

    /// Place, name and score of each row in the list, then of the player's own.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        const auto& list = *At("TournamentUI/Board/Box/List").Get<RecyclingList>();
        // The list keeps nodes only for rows in view; for another index it has no row, and Line
        // then writes "out of view" instead of failing.
        for (int index = 0; index < list.Count(); ++index) shown.push_back(Line(list.RowOf(index)));
        shown.push_back(Line(&At("TournamentUI/Board/Own")));
        return shown;
    }

    static std::string Line(const Node* row) {
        if (!row) return "out of view";
        const Node& medal = *row->Find("Medal");
        // A medal counts as shown only if its node is active and its image enabled, as either can
        // hide it. A hidden one is written as "-", so each line keeps the same five parts.
        const bool medalShown = medal.IsActive() && medal.Get<Image>()->IsEnabled();
        return fmt::format("{} {} {} {} {}", row->Find("Place")->Get<Text>()->PlainText(),
                           row->Find("Name")->Get<Text>()->PlainText(),
                           row->Find("Score")->Get<Text>()->PlainText(),
                           medalShown ? medal.Get<Image>()->image.Name() : "-",
                           row->Get<Image>()->image.Name());
    }

    static std::vector<std::pair<std::string, int>> CachedRanks() {
        std::vector<std::pair<std::string, int>> ranks;
        // Goes through the rows in the order the server client holds them, which shows that the
        // board writes ranks into them without moving them.
        for (const LeaderboardInfo& row : *ServerManager::Instance->leaderboardData)
            ranks.emplace_back(row.userId + " " + std::to_string(row.score), row.rank);
        return ranks;
    }

    void OpenBoard() {
        Open("TournamentUI");
        // The board asks the server when it opens, so pending requests are finished first; the
        // short advance then gives the list time to lay out its rows.
        SettleRequests(*engine);
        Advance(0.1f);
    }

    static LeaderboardUI& Board() { return *At("TournamentUI/Board").Get<LeaderboardUI>(); }

    // Despite the names, the plate goes with the place: the first three places use own whoever
    // holds them, and lower ones use plain, even for the player.
    static constexpr const char* own = "core/ui/plates/row-own";
    static constexpr const char* plain = "core/ui/plates/row";
};

// Four of the five rows appear, since the score of 0 is dropped, and that row keeps rank 0 in the
// shared data. The player is listed twice, once in place with a medal and once in the row below
// without it.
TEST_F(ScoreBoard, ShowsTheScoresBestFirstWithThePlayersOwnRowBelow) {
    OpenBoard();
    const std::string medals = "modes/arena/medals/";
    EXPECT_THAT(Shown(), ElementsAre(fmt::format("1 b 9 {}first {}", medals, own),
                                     fmt::format("2 Ada 7 {}second {}", medals, own),
                                     fmt::format("3 a 5 {}third {}", medals, own),
                                     fmt::format("4 c 5 - {}", plain),
                                     // The own row takes its place's plate, but no medal.
                                     fmt::format("2 Ada 7 - {}", own)));
    // The server's best for the player is above the stored one, which it raises.
    EXPECT_EQ(Prefs::GetInt("DataHighScore"), 7);
    // The places are written on the rows that the server client holds, which the board shares.
    EXPECT_THAT(CachedRanks(),
                ElementsAre(std::pair("a 5", 3), std::pair("z 0", 0), std::pair("me 7", 2),
                            std::pair("b 9", 1), std::pair("c 5", 4)));
}

// The numbers in the list follow the position, so with the lowest first a is 1 and b with the top
// score is 4, while the player's own row keeps its rank of 2. The tie at 5 stays a before c in
// both directions.
TEST_F(ScoreBoard, TheTwoSortsReorderTheRowsButKeepTheirPlaces) {
    OpenBoard();
    Board().SortByScoreUpToDown();
    const std::vector<std::string> lowest = Shown();
    ASSERT_EQ(lowest.size(), 5u);
    EXPECT_THAT(lowest[0], testing::StartsWith("1 a 5 "));
    EXPECT_THAT(lowest[1], testing::StartsWith("2 c 5 "));
    EXPECT_THAT(lowest[3], testing::StartsWith("4 b 9 "));
    EXPECT_EQ(lowest[4], fmt::format("2 Ada 7 - {}", own)) << "the player's place stays";
    Board().SortByScore();
    EXPECT_THAT(Shown()[0], testing::StartsWith("1 b 9 "));
    EXPECT_THAT(Shown()[2], testing::StartsWith("3 a 5 "));
}

// Without a row, the place is "---" and the stored 12 is the score. With a row, the server's score
// is shown, 7 for "me", though the stored 12 is kept. For "c" the server's 5 is higher than 0 and
// is stored.
TEST_F(ScoreBoard, APlayerWithoutARowOrBelowTheStoredBestSeesTheStoredBest) {
    const struct {
        const char* userId;
        int stored;
        const char* ownRow;
        int storedAfter;
    } cases[] = {
        {"nobody", 12, "--- Ada 12 - core/ui/plates/row", 12},
        {"me", 12, "2 Ada 7 - core/ui/plates/row-own", 12},
        {"c", 0, "4 Ada 5 - core/ui/plates/row", 5},
    };
    OpenBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId);
        // Only the id changes, and it is what finds the player's row. The name still comes from
        // the account, so the row of "c" is shown as Ada, on the plain plate because it is fourth.
        Account::User_Id.Set(c.userId);
        Prefs::SetInt("DataHighScore", c.stored);
        Board().ShowData();
        SettleRequests(*engine);
        Advance(0.1f);
        EXPECT_EQ(Shown().back(), c.ownRow);
        EXPECT_EQ(Prefs::GetInt("DataHighScore"), c.storedAfter);
    }
}

// UpdateScore works in two steps: the rows at hand are shown at once, and the new best is put in
// when the requests have finished. The place is not worked out again there, so 20 stands in second
// place below a 9 until the next ShowData.
TEST_F(ScoreBoard, AfterARunTheNewBestStandsInTheOldPlaceAndOnTheSharedRows) {
    OpenBoard();
    Prefs::SetInt("DataHighScore", 20);
    Board().UpdateScore();
    // Right away, the rows held so far: the server's 7 is the player's until the board comes.
    EXPECT_EQ(Shown().back(), fmt::format("2 Ada 7 - {}", own));
    SettleRequests(*engine);
    Advance(0.1f);
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(shown[1], "2 Ada 20 modes/arena/medals/second " + std::string(own));
    EXPECT_EQ(shown.back(), fmt::format("2 Ada 20 - {}", own));
    // The new score is written into the server client's own row, which is why the next board can
    // order it without a fresh answer from the server.
    EXPECT_THAT(CachedRanks(), Contains(std::pair("me 20", 2)));

    // The next board built from those rows orders the new best among them.
    Board().ShowData();
    SettleRequests(*engine);
    Advance(0.1f);
    EXPECT_EQ(Shown().front(), "1 Ada 20 modes/arena/medals/first " + std::string(own));
    EXPECT_EQ(Shown().back(), fmt::format("1 Ada 20 - {}", own));
}

using HallOfFame = OnlineMenuTest;

// Runs with a signed-in account instead of rows written by hand, so the hall has to deal with an
// empty list of seasons: its three entries stay, each of them waiting.
TEST_F(HallOfFame, BeforeAnySeasonHasEndedItShowsPlacesStillToBeWon) {
    SignUpAndLogIn(*engine);
    Open("TournamentUI");
    TapAndWait("Panel/Hall");
    const Node& winners = At("UIHallOfFame/Winners");
    ASSERT_EQ(winners.Children().size(), 3u);
    for (const Node* entry : winners.Children()) {
        EXPECT_TRUE(entry->Find("Coming")->IsActive());
        EXPECT_FALSE(entry->Find("Content")->IsActive());
    }
}

}  // namespace
}  // namespace korvel
