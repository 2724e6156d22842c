#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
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
#include "game/online/client/ServerManager.h"
#include "platform/local/LocalPlatform.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

using TournamentRules = MenuTest;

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
        TournamentPlays::SetCountTimePlay(left);
        EXPECT_EQ(TournamentPlays::GetTicketPlay(cost), code) << left << " left, cost " << cost;
    }
}

TEST_F(TournamentRules, TheSeasonClockShowsDaysHoursMinutesAndSeconds) {
    EXPECT_EQ(TournamentPlays::CountdownText(90), "00D 00H 01M 30S");
    EXPECT_EQ(TournamentPlays::CountdownText(86400 + 3600 + 61), "01D 01H 01M 01S");
    EXPECT_EQ(TournamentPlays::CountdownText(6 * 86400 + 23 * 3600 + 59 * 60 + 59),
              "06D 23H 59M 59S");
    EXPECT_EQ(TournamentPlays::CountdownText(-5), "00D 00H 00M 00S");
}

TEST_F(TournamentRules, TheBoardDropsEmptyScoresAndNumbersTheRestInOrder) {
    const auto rows = LeaderboardUI::OrderList(
        {{"a", 5, 0, "a"}, {"b", 9, 0, "b"}, {"zero", 0, 0, "z"}, {"c", 5, 0, "c"}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].userName, "b");
    EXPECT_EQ(rows[1].userName, "a");
    EXPECT_EQ(rows[2].userName, "c");
    EXPECT_EQ(rows[2].rank, 3);
}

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
        if (kind == Gift::Kind::currency) {
            EXPECT_EQ(gift.currency, currency) << roll;
        }
        EXPECT_EQ(gift.amount, amount) << roll;
    }
}

TEST_F(TournamentRules, TheResultNamesTheSeasonAndItsDates) {
    SeasonClock season;
    season.session = 7;
    season.timeStart = *ServerTime::Parse("20260105000000");
    season.timeEnd = *ServerTime::Parse("20260112235959");
    At("TournamentResultUI").Get<TournamentResultUI>()->Show(season);
    EXPECT_EQ(TextOf("TournamentResultUI/Season"), "SEASON 7: 01/05/2026 - 01/12/2026");
    Terms::SetLanguage(Language::Spanish);
    At("TournamentResultUI").Get<TournamentResultUI>()->Show(season);
    EXPECT_EQ(TextOf("TournamentResultUI/Season"), "TEMPORADA 7: 05/01/2026 - 12/01/2026");
    Terms::SetLanguage(Language::English);
}

class TournamentScreen : public MenuTest {
protected:
    TournamentScreen() {
        LocalPlatform::Ins->SetAds(Outcome::accept);
        Open("TournamentUI");
    }
};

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

TEST_F(TournamentScreen, AContinuedRunCostsItsTicketsAndStartsFromTheRecords) {
    SetBalance(Currency::ticket, 2);
    Tap("Panel/Join");
    Tap("TournamentJoin/Continue");
    EXPECT_TRUE(IsShown("DialogBuyCoin"));
    EXPECT_EQ(TournamentPlays::CountTimePlay(), 10);

    PressBack();
    SetBalance(Currency::ticket, 3);
    Tap("TournamentJoin/Continue");
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == "GamePlay"; }, 10));
    EXPECT_EQ(Wallet::Balance(Currency::ticket), 0);
    EXPECT_TRUE(MapControl::Ins->isContinueTournamnet);
}

TEST_F(TournamentScreen, AFourthBoosterIsRefusedCountingTicksMadeElsewhere) {
    const auto& boosters = DataControl::Ins->dataItem.listSkillItem;
    ASSERT_GE(boosters.size(), 4u);
    for (const auto& booster : boosters) Stock::SaveBosster(booster.id, 1);
    for (int i = 0; i < 3; ++i) Prefs::SetInt(Boosters::TickKey(boosters[i].id), Boosters::ticked);
    PressBack();
    Open("TournamentUI");
    Tap("B4/TickBox");
    EXPECT_NE(Prefs::GetInt(Boosters::TickKey(boosters[3].id)), Boosters::ticked);
    Tap("B1/TickBox");
    Tap("B4/TickBox");
    EXPECT_EQ(Prefs::GetInt(Boosters::TickKey(boosters[3].id)), Boosters::ticked);
}

TEST_F(TournamentScreen, ABoosterIsBoughtWithGems) {
    const auto& booster = DataControl::Ins->dataItem.listSkillItem.front();
    SetBalance(Currency::gem, booster.coin);
    const int owned = Stock::CountBosster(booster.id);
    Tap("About/Buy");
    EXPECT_EQ(Stock::CountBosster(booster.id), owned + 1);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    Tap("About/Buy");
    EXPECT_TRUE(IsShown("DialogBuyCoin"));
}

TEST_F(TournamentScreen, TheRewardListShowsPlainAmounts) {
    Tap("TournamentUI/Panel/Rewards");
    ASSERT_TRUE(IsShown("TournamentRewardUI"));
    int amounts = 0;
    const auto visit = [&amounts](const Node& node, const auto& self) -> void {
        if (!node.IsActive()) return;
        if (node.name == "Amount") {
            const std::string amount = node.Get<Text>()->PlainText();
            EXPECT_TRUE(!amount.empty() && amount.front() != '+') << amount;
            ++amounts;
        }
        for (const Node* child : node.Children()) self(*child, self);
    };
    visit(At("TournamentRewardUI"), visit);
    EXPECT_GT(amounts, 0);
}

TEST_F(TournamentScreen, TheChosenBoosterIsNamedInThePlayersLanguage) {
    const auto& boosters = DataControl::Ins->dataItem.listSkillItem;
    ASSERT_GE(boosters.size(), 2u);
    Terms::SetLanguage(Language::Spanish);
    Tap("Boosters/B2");
    EXPECT_EQ(TextOf("About/Name"), Tr(boosters[1].nameItem));
    EXPECT_NE(TextOf("About/Name"), boosters[1].nameItem);
    Terms::SetLanguage(Language::English);
}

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
    SetBalance(Currency::coin, 0);
    SetBalance(Currency::gem, 0);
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
    EXPECT_EQ(TextOf("UIHallOfFame/Winners/HallEntry/Dates"), "(01/01/2026 - 08/01/2026)");

    Tap("UIHallOfFame/Winners/HallEntry/Rate");
    Advance(6);
    EXPECT_EQ(TextOf("UIHallOfFame/Winners/HallEntry/Rate/Label"), "5");
    Tap("ResultPopup/Ok");
    Step(2);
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
}

using HallOfFame = OnlineMenuTest;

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
