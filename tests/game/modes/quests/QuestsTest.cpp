/*
 * Exercises quest progress kept in Prefs, from counted deeds through claims to wallet balances,
 * panel rows and menu badges. The first group feeds achievement ladders either straight into
 * Achievements with a small local table or through posted events with the table held by
 * QuestCounters. The second group does the same for daily quests, moving the environment's clock
 * to reach the next day. Stored counters must be in place before a panel or menu is opened, and a
 * balance is zeroed before a payment so that the final figure is the reward alone.
 */
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/store/Wallet.h"
#include "game/modes/quests/QuestCounters.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using Quests = MenuTest;

// Two ladders with small targets, differing in canOver. breaker1 counts on past a target, so 4
// deeds against a target of 2 leave 4. SohuuHero stops at its target, so 5 deeds leave 2. Its
// second target is also 2, which makes the equal-target case reachable, and its steps pay in
// different currencies so a payment can be told apart by wallet.
const AchievementData ladders{{
    {.canOver = true,
     .typeQuest = TypeQuest::breaker1,
     .listDetail = {{.cost = 10, .max = 2}, {.cost = 20, .max = 3}, {.cost = 5, .max = 9}}},
    {.canOver = false,
     .typeQuest = TypeQuest::SohuuHero,
     .listDetail = {{.cost = 10, .max = 2}, {.cost = 20, .max = 2, .typeReward = TypeReward::Gem}}},
}};

// Counts directly against the local table, without the event dispatcher, so the expected numbers
// depend on ladders and not on the game's own table.
void CountTimes(TypeQuest kind, int times) {
    for (int deed = 0; deed < times; ++deed) Achievements::Count(ladders, kind);
}

TEST_F(Quests, AStepIsClaimableOnceTheCountReachesItsTarget) {
    struct Case {
        TypeQuest kind;
        int deeds;
        int expectedCount;
        bool claimableAfterFirstClaim;
    };
    // Counting on past a claim, a step is claimable at once only when the count is already above
    // its target; a count equal to it waits for one more deed. A ladder that stops counting at its
    // target would wait for ever there, so it takes a next target equal to its count as reached.
    const Case cases[] = {{TypeQuest::breaker1, 4, 4, true},
                          {TypeQuest::breaker1, 3, 3, false},
                          {TypeQuest::breaker1, 2, 2, false},
                          {TypeQuest::SohuuHero, 5, 2, true}};
    for (const auto& [kind, deeds, expectedCount, claimable] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The breaker1 cases share one set of stored keys, so without this wipe the second case
        // would start from the first one's count and step.
        Prefs::DeleteAll();
        CountTimes(kind, deeds);
        EXPECT_EQ(Achievements::GetCurrent(kind), expectedCount);
        EXPECT_TRUE(Achievements::Claim(ladders, kind));
        EXPECT_EQ(Achievements::GetCurrentIndex(kind), 1);
        // After the first claim the target is 3 for breaker1: a count of 4 is above it and
        // claimable, while 3 and 2 are not. SohuuHero holds 2 against a next target of 2 and is
        // claimable at once.
        EXPECT_EQ(Achievements::IsReward(kind), claimable);
        EXPECT_FALSE(Achievements::IsComplete(kind));
    }
    // The count that equalled the next target becomes claimable with the next deed.
    Prefs::DeleteAll();
    CountTimes(TypeQuest::breaker1, 3);
    Achievements::Claim(ladders, TypeQuest::breaker1);
    ASSERT_FALSE(Achievements::IsReward(TypeQuest::breaker1));
    CountTimes(TypeQuest::breaker1, 1);
    EXPECT_TRUE(Achievements::IsReward(TypeQuest::breaker1));
}

TEST_F(Quests, TheLastClaimCompletesTheLadderAndPaysItsCurrency) {
    SetBalance(Currency::gem, 0);
    SetBalance(Currency::coin, 0);
    // Two deeds are enough for both claims, because both steps of this ladder have a target of 2.
    CountTimes(TypeQuest::SohuuHero, 2);
    EXPECT_TRUE(Achievements::Claim(ladders, TypeQuest::SohuuHero));
    EXPECT_TRUE(Achievements::Claim(ladders, TypeQuest::SohuuHero));
    EXPECT_TRUE(Achievements::IsComplete(TypeQuest::SohuuHero));
    // A completed ladder refuses a further claim, so the balances checked below contain each
    // step's cost once: 10 coins and 20 gems.
    EXPECT_FALSE(Achievements::Claim(ladders, TypeQuest::SohuuHero));
    CountTimes(TypeQuest::SohuuHero, 3);
    EXPECT_EQ(Achievements::GetCurrent(TypeQuest::SohuuHero), 2);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 10);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 20);
}

TEST_F(Quests, AStepIndexBeyondTheLadderCountsAsItsLastStep) {
    // Stores a step index far outside the three-step table. If it were read as the first step, the
    // claim below would only move the ladder to the next step; completing it shows that the last
    // step, with a target of 9, was used.
    Prefs::SetInt("breaker1curIndexMax", 40);
    CountTimes(TypeQuest::breaker1, 9);
    EXPECT_TRUE(Achievements::IsReward(TypeQuest::breaker1));
    EXPECT_TRUE(Achievements::Claim(ladders, TypeQuest::breaker1));
    EXPECT_TRUE(Achievements::IsComplete(TypeQuest::breaker1));
    // Nothing of another kind is counted, and nothing posts the kind without a row.
    CountTimes(TypeQuest::getOutMyWay1, 3);
    EXPECT_EQ(Achievements::GetCurrent(TypeQuest::getOutMyWay1), 0);
}

TEST_F(Quests, ARowShowsItsProgressInTheDescriptionAndTheBar) {
    // The keys are a kind's name followed by a suffix, written before the panel opens so that its
    // rows are built from them. The claimable flag is stored apart from the count, which is why
    // collector1 needs both a count of 5 and isReward.
    Prefs::SetInt("breaker1current", 4);
    Prefs::SetInt("collector1current", 5);
    Prefs::SetInt("collector1isReward", 1);
    Prefs::SetInt("morePower1isCompleted", 1);
    Open("Quest");
    const auto& rows = *At("Quest/Box/List").Get<RecyclingList>();
    const auto row = [&](size_t i) -> const Node& {
        // The list yields null for an item without a visible row. Throwing ends the test with a
        // clear message instead of dereferencing null in the checks that follow.
        const Node* shown = rows.RowOf(static_cast<int>(i));
        if (!shown) throw std::runtime_error("row out of view");
        return *shown;
    };
    const auto markup = [](const Node& at, std::string_view path) {
        return at.Find(path)->GetInChildren<Text>()->Markup();
    };
    // The count is red while short of the target and green once it is reached. The ratio is the
    // shown count over the target: 4 of 10 gives 40%, and 5 of 3 is shown as 3 of 3, giving 100%.
    const struct {
        size_t row;
        const char* description;
        const char* cost;
        const char* ratio;
        bool claimable;
    } cases[] = {
        {0, "Defeat  <color=#ff0000ff>4</color>/ <color=#00ff00ff>10</color> enemies", "1000",
         " <color=#00ff00ff>40%</color>", false},
        // Counted past its target, it shows the target, in green.
        {1, "Find  <color=#00ff00ff>3</color>/ <color=#00ff00ff>3</color> rare items", "3000",
         " <color=#00ff00ff>100%</color>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(markup(row(c.row), "Description"), c.description);
        EXPECT_EQ(markup(row(c.row), "Reward/Amount"), c.cost);
        EXPECT_EQ(markup(row(c.row), "Progress/Label"), c.ratio);
        // An unfinished row keeps its Claim button visible and merely disables it; Done replaces
        // the button only once the ladder is completed, as on row 2.
        EXPECT_TRUE(row(c.row).Find("Claim")->IsActive());
        EXPECT_EQ(row(c.row).Find("Claim")->Get<Button>()->interactable, c.claimable);
        EXPECT_FALSE(row(c.row).Find("Done")->IsActive());
    }
    EXPECT_FALSE(row(2).Find("Claim")->IsActive());
    EXPECT_TRUE(row(2).Find("Done")->IsActive());
    // The reward's currency by its icon.
    EXPECT_EQ(row(0).Find("Reward/Icon")->Get<Image>()->image.Name(), "core/icons/currencies/coin");
    EXPECT_EQ(markup(row(3), "Description"),
              "Legendary items found:  <color=#ff0000ff>0</color>/ <color=#00ff00ff>1</color>");
    EXPECT_EQ(markup(row(3), "Reward/Amount"), "30");
    EXPECT_EQ(row(3).Find("Reward/Icon")->Get<Image>()->image.Name(), "core/icons/currencies/gem");
}

TEST_F(Quests, TheFirstOpeningCountsTheStartingHeroAndItsLevelOnce) {
    // The second pass finds the counts and the FisrtPlayerHero flag already stored, so both counts
    // must stay at 1 and not rise to 2.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open("Quest");
        EXPECT_EQ(Achievements::GetCurrent(TypeQuest::SohuuHero), 1);
        EXPECT_EQ(Achievements::GetCurrent(TypeQuest::morePower1), 1);
        EXPECT_EQ(Prefs::GetInt("FisrtPlayerHero"), 1);
        // Hides the panel so that the next pass opens it afresh.
        At("Quest").SetActive(false);
    }
}

TEST_F(Quests, AResetForgetsEveryLadderButTheRatings) {
    CountTimes(TypeQuest::breaker1, 2);
    Achievements::Claim(ladders, TypeQuest::breaker1);
    CountTimes(TypeQuest::SohuuHero, 5);
    Prefs::SetInt("RateGamecurrent", 1);
    Achievements::ResetPlayerPref();
    for (TypeQuest kind : {TypeQuest::breaker1, TypeQuest::SohuuHero}) {
        SCOPED_TRACE(NameOf(kind));
        EXPECT_EQ(Achievements::GetCurrent(kind), 0);
        EXPECT_EQ(Achievements::GetCurrentIndex(kind), 0);
        EXPECT_FALSE(Achievements::IsReward(kind));
        // The reset removes the key itself; a stored zero would pass the count check above but
        // fail here.
        EXPECT_FALSE(Prefs::Has(std::string(NameOf(kind)) + "current"));
    }
    EXPECT_EQ(Prefs::GetInt("RateGamecurrent"), 1);
}

TEST_F(Quests, RemovingALadderDropsThatKindOnly) {
    // Works on a copy, since ladders is const and shared by the other tests.
    AchievementData table = ladders;
    table.Remove(TypeQuest::SohuuHero);
    // The table has no row of this kind, so removing it must leave the remaining row alone.
    table.Remove(TypeQuest::RateGame);
    ASSERT_EQ(table.listAchievement.size(), 1u);
    EXPECT_NE(table.GetAchievement(TypeQuest::breaker1), nullptr);
}

TEST_F(Quests, DeedsInABattleAreCountedAndLightTheBadgesBackInTheMenu) {
    // Takes the target from the table in use, so the test keeps working when that first step is
    // rebalanced. It relies on the first row being the breaker1 ladder.
    const int killsNeeded =
        QuestCounters::Get().achievements.listAchievement.front().listDetail.front().max;
    EXPECT_FALSE(IsShown("BtnAchievment/Badge"));
    Scene::Load("GamePlay");
    Step(3);
    ASSERT_EQ(Scene::Name(), "GamePlay");
    for (int kill = 0; kill < killsNeeded; ++kill) {
        // One kill is reported twice, once for the achievement ladder and once for daily quest 0,
        // since the two kinds of progress are counted separately.
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::breaker1);
        EventDispatcher::PostEvent(EventID::DailyQuest, 0);
    }
    EXPECT_EQ(Achievements::GetCurrent(TypeQuest::breaker1), killsNeeded);
    EXPECT_GT(DailyQuests::Progress(0), 0);

    OpenMenu();
    EXPECT_TRUE(IsShown("BtnAchievment/Badge"));
    // Emptied after the menu has opened, so the balance read after the tap is the first step's
    // cost and nothing else.
    SetBalance(Currency::coin, 0);
    Tap("BtnAchievment");
    Tap("QuestRow/Claim");
    EXPECT_EQ(Wallet::Balance(Currency::coin),
              QuestCounters::Get().achievements.listAchievement.front().listDetail.front().cost);
    EXPECT_FALSE(IsTappable("QuestRow/Claim"));
}

class DailyQuestsTest : public MenuTest {
protected:
    const DailyQuestData& data = QuestCounters::Get().dailyQuests;

    // Posts as many deeds as the quest's target, through the same event the game uses. The id must
    // exist in the table, because the result of Find is dereferenced unchecked.
    void Finish(int id) {
        for (int deed = 0; deed < data.Find(id)->maxValue; ++deed)
            EventDispatcher::PostEvent(EventID::DailyQuest, id);
    }

    // Moves the local clock on by 86400 seconds, one full day, then reopens the menu, after which
    // the old day's unclaimed rewards are paid and its counters cleared.
    void NextDay() {
        environment.localSeconds += 86400;
        OpenMenu();
    }
};

TEST_F(DailyQuestsTest, ARowShowsItsProgressAndAClaimWaitsForTheCloseToClearTheBadge) {
    for (int kill = 0; kill < 4; ++kill) EventDispatcher::PostEvent(EventID::DailyQuest, 0);
    Finish(1);
    EXPECT_TRUE(IsShown("BtnDailyQuest/Badge"));
    Tap("BtnDailyQuest");
    const auto& rows = *At("DailyQuestUI/Box/List").Get<RecyclingList>();
    const auto markup = [&](int row, std::string_view path) {
        return rows.RowOf(row)->Find(path)->GetInChildren<Text>()->Markup();
    };
    // The markup helper dereferences the row without a check, so both rows must be in view before
    // it is used.
    ASSERT_TRUE(rows.RowOf(0) && rows.RowOf(1));
    EXPECT_EQ(markup(0, "Description"),
              "Defeat  <color=#ff0000ff>4</color>/ <color=#00ff00ff>10</color> enemies");
    EXPECT_EQ(markup(0, "Reward/Amount"), "1000");
    EXPECT_FALSE(rows.RowOf(0)->Find("Claim")->Get<Button>()->interactable);
    EXPECT_EQ(markup(1, "Description"),
              "Clear  <color=#00ff00ff>2</color>/ <color=#00ff00ff>2</color> new levels");
    EXPECT_EQ(markup(1, "Reward/Amount"), "10");

    SetBalance(Currency::gem, 0);
    rows.RowOf(1)->Find("Claim")->Get<Button>()->Click();
    Advance(0.5f);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 10);
    EXPECT_FALSE(rows.RowOf(1)->Find("Claim")->IsActive());
    EXPECT_TRUE(rows.RowOf(1)->Find("Done")->IsActive());
    // The only finished quest has just been claimed, yet the badge stays lit: it is brought up to
    // date when the panel closes, not by the claim.
    EXPECT_TRUE(IsShown("BtnDailyQuest/Badge")) << "until the panel closes";
    Tap("DailyQuestUI/Close");
    Advance(0.5f);
    EXPECT_FALSE(IsShown("BtnDailyQuest/Badge"));
}

TEST_F(DailyQuestsTest, AResetStartsEveryQuestOfTheDayAgain) {
    // Leaves one quest finished and paid and another finished but unpaid, so the reset has to
    // clear both the progress and the paid marks.
    Finish(0);
    ASSERT_TRUE(DailyQuests::Claim(*data.Find(0)));
    Finish(3);
    DailyQuests::ResetPlayerpref();
    for (const DailyQuestDataInfo& quest : data.listDaily) {
        SCOPED_TRACE(quest.id);
        EXPECT_EQ(DailyQuests::Progress(quest.id), 0);
        EXPECT_FALSE(DailyQuests::IsPaid(quest.id));
    }
    EXPECT_EQ(DailyQuests::CountCanClame(data), 0);
}

TEST_F(DailyQuestsTest, AQuestLeftUnclaimedIsPaidOnceTheNextDay) {
    Finish(0);
    // The second round goes past the target, and progress must stay at maxValue.
    Finish(0);
    EXPECT_EQ(DailyQuests::Progress(0), data.Find(0)->maxValue);
    // The closing quest ignores posted deeds; its progress comes from finishing the other quests.
    EventDispatcher::PostEvent(EventID::DailyQuest, DailyQuestData::allDoneId);
    EXPECT_EQ(DailyQuests::Progress(DailyQuestData::allDoneId), 0);

    SetBalance(Currency::coin, 0);
    NextDay();
    EXPECT_EQ(Wallet::Balance(Currency::coin), data.Find(0)->reward);
    EXPECT_EQ(DailyQuests::Progress(0), 0);
    // Opening the menu again on the same day must not pay a second time.
    OpenMenu();
    EXPECT_EQ(Wallet::Balance(Currency::coin), data.Find(0)->reward);
}

TEST_F(DailyQuestsTest, ANewDaysBadgeIsTheOldDaysUntilThePanelCloses) {
    Finish(0);
    NextDay();
    // Posted from yesterday's counters before the reset, which paid and cleared them.
    EXPECT_EQ(DailyQuests::Progress(0), 0);
    EXPECT_EQ(DailyQuests::CountCanClame(data), 0);
    EXPECT_TRUE(IsShown("BtnDailyQuest/Badge"));
    Tap("BtnDailyQuest");
    Tap("DailyQuestUI/Close");
    EXPECT_FALSE(IsShown("BtnDailyQuest/Badge"));
}

TEST_F(DailyQuestsTest, FourQuestsDoneFillTheLastAndCountTheDayOnce) {
    // Finishes each quest whose id lies below allDoneId, leaving the closing quest to be filled by
    // them.
    for (int id = 0; id < DailyQuestData::allDoneId; ++id) Finish(id);
    EXPECT_TRUE(IsShown("BtnDailyQuest/Badge"));
    SetBalance(Currency::gem, 0);
    Tap("BtnDailyQuest");
    Tap("DailyRow/Claim");
    EXPECT_EQ(DailyQuests::Progress(DailyQuestData::allDoneId), 4);
    EXPECT_EQ(Achievements::GetCurrent(TypeQuest::CompleteDailyQuest), 1);

    // Reopening the panel with the day already complete must not count that day again, so the
    // achievement stays at 1.
    PressBack();
    Tap("BtnDailyQuest");
    EXPECT_EQ(Achievements::GetCurrent(TypeQuest::CompleteDailyQuest), 1);
    NextDay();
    // The unclaimed rewards are paid at the change of day. Only quest 1 and the closing quest add
    // gems here, as quest 0 pays in coins and the expected sum has no share for the other two.
    EXPECT_EQ(Wallet::Balance(Currency::gem),
              data.Find(1)->reward + data.Find(DailyQuestData::allDoneId)->reward);
}

}  // namespace
}  // namespace korvel
