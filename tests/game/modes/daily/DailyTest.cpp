/*
 * Plays the daily gifts, the free rewards and the lucky wheels through the menu, with the clock
 * and the video ads under the test's control. Time is moved by shifting the local clock, often
 * with a relaunch, since the days and countdowns are kept in Prefs and must survive a restart. The
 * wallet, the bag and the Prefs keys are then read to see what was paid and when. Gifts holds the
 * shared setup, and Wheels builds on it by opening the normal wheel first.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/economy/bag/Bag.h"
#include "game/menu/popups/QuitGame.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"
#include "game/modes/daily/DataDailyGift.h"
#include "game/modes/daily/FreeRewardData.h"
#include "game/modes/daily/LuckySpin.h"
#include "game/modes/daily/LuckySpinData.h"
#include "game/modes/quests/AchievementData.h"
#include "game/modes/quests/DailyQuestData.h"
#include "game/online/rewards/GiftStrip.h"
#include "platform/local/LocalPlatform.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Gifts : public MenuTest {
protected:
    // Videos count as watched to the end unless a test sets another outcome.
    Gifts() { LocalPlatform::Ins->SetAds(Outcome::accept); }

    // The shift alone does not reopen anything: the relaunch makes the game load its saved days at
    // the new time. With 0 hours this is a plain restart.
    void LaterBy(double hours) {
        environment.localSeconds += hours * 3600;
        Relaunch();
        OpenMenu();
    }

    int64_t Gems() const { return Wallet::Balance(Currency::gem); }
};

// Seven things must agree for each day: the day number, the badge, the wallet's three currencies,
// the bag and the claim button. The loop runs through all days of the calendar in one save, so a
// day that opened too early or paid twice would upset the ones after it.
TEST_F(Gifts, EachCalendarDayPaysOnceAndOpensTheNextOnlyWhenDue) {
    const DataDailyGift data = DataDailyGift::Load();
    EXPECT_EQ(DailyGiftCalendar::DataDay(), 1);
    EXPECT_TRUE(IsShown("BtnGift/Badge"));

    // An unclaimed day holds the next one back, however long it waits.
    LaterBy(48);
    // Two days have passed, but day 1 has not been claimed, so the number does not move.
    EXPECT_EQ(DailyGiftCalendar::DataDay(), 1);

    for (int day = 0; day < DataDailyGift::totalDay; ++day) {
        SCOPED_TRACE(day + 1);
        if (day == 1) {
            // The first day waited long enough for the second, which opens at the next load.
            LaterBy(0);
        } else if (day > 1) {
            // After 22 hours the next day is still closed, and one more hour opens it. The waiting
            // time thus ends between 22 and 23 hours after the claim, not at a full 24.
            LaterBy(22);
            EXPECT_EQ(DailyGiftCalendar::DataDay(), day);
            LaterBy(1);
        }
        ASSERT_EQ(DailyGiftCalendar::DataDay(), day + 1);
        EXPECT_TRUE(IsShown("BtnGift/Badge"));
        // With the balances at zero, each one must equal the day's reward itself after the claim.
        SetBalance(Currency::coin, 0);
        SetBalance(Currency::gem, 0);
        SetBalance(Currency::stone, 0);
        const size_t bag = DataItem2::Load().listData.size();
        Tap("BtnGift");
        Tap("Calendar/Claim");
        Tap("ResultPopup/Ok");
        // The payment is made as the popup closes, and it is read two frames later.
        Step(2);
        int64_t items = 0;
        for (const DataDailyGiftInfo& reward : data.days[day].list) {
            switch (reward.dailyGift) {
                case TypeDailyGift::coin:
                    EXPECT_EQ(Wallet::Balance(Currency::coin), reward.reward);
                    break;
                case TypeDailyGift::gem: EXPECT_EQ(Gems(), reward.reward); break;
                case TypeDailyGift::stone:
                    EXPECT_EQ(Wallet::Balance(Currency::stone), reward.reward);
                    break;
                // Rewards other than the three currencies are expected as one new bag entry each.
                default: ++items;
            }
        }
        EXPECT_EQ(DataItem2::Load().listData.size(), bag + items);
        EXPECT_FALSE(IsShown("BtnGift/Badge"));
        EXPECT_FALSE(IsTappable("Calendar/Claim"));
        PressBack();
    }
    LaterBy(48);
    // After the last day the number stays at the total and does not start again, and there is
    // nothing left to claim.
    EXPECT_EQ(DailyGiftCalendar::DataDay(), DataDailyGift::totalDay);
    EXPECT_FALSE(IsShown("BtnGift/Badge"));
}

TEST_F(Gifts, ACalendarDayNamesItselfShowsItsAmountsAndIsClaimedAtTheClick) {
    const DataDailyGift data = DataDailyGift::Load();
    Tap("BtnGift");
    const std::string weeks = "DailyGiftUI/Calendar/Weeks/";
    // Weeks and days are numbered from 1 in the node names, while data.days counts from 0.
    const auto day = [&](int week, int number) -> const Node& {
        return At(fmt::format("{}Week{}/Day{}", weeks, week, number));
    };
    const Node& first = day(1, 1);
    EXPECT_EQ(first.Find("txtDay")->Get<Text>()->PlainText(), "DAY1");
    EXPECT_EQ(first.Find("Rewards/First/Amount")->Get<Text>()->PlainText(),
              std::to_string(data.days[0].list[0].reward));
    // The glow marks the day that can be claimed and the tick one that has been. A day still to
    // come has neither.
    EXPECT_TRUE(first.Find("Glow")->IsActive());
    EXPECT_FALSE(first.Find("Tick")->IsActive());
    EXPECT_EQ(day(1, 2).Find("txtDay")->Get<Text>()->PlainText(), "DAY2");
    EXPECT_FALSE(day(1, 2).Find("Glow")->IsActive());
    EXPECT_FALSE(day(1, 2).Find("Tick")->IsActive());

    // The day is claimed as the claim is pressed, and paid as its popup closes.
    SetBalance(Currency::coin, 0);
    // The sum of the three currencies is compared with 0 after the click, so all of them must
    // start empty.
    SetBalance(Currency::gem, 0);
    SetBalance(Currency::stone, 0);
    Tap("Calendar/Claim");
    // The day's own key holds 1 while it can be claimed and 2 afterwards. The common key falls
    // back to 0 with the claim.
    EXPECT_EQ(Prefs::GetInt("DataDayGiftClame0"), 2);
    EXPECT_EQ(Prefs::GetInt("DataDayGiftClameall"), 0);
    // Nothing has been paid while the popup is open, although the day is already stored as
    // claimed.
    EXPECT_EQ(Wallet::Balance(Currency::coin) + Gems() + Wallet::Balance(Currency::stone), 0);
    Tap("ResultPopup/Ok");
    Step(2);
    EXPECT_TRUE(first.Find("Tick")->IsActive());
    EXPECT_FALSE(first.Find("Glow")->IsActive());
}

TEST_F(Gifts, TheGiftsOpenOnTheCalendarOnceAndThenWhereTheyWereLeft) {
    Tap("BtnGift");
    EXPECT_TRUE(IsShown("DailyGiftUI/Content/Calendar"));
    EXPECT_FALSE(IsShown("DailyGiftUI/Content/FreeRewardUI"));
    // The tab chosen here has to outlast the closing of the popup, and the second opening starts
    // on it.
    Tap("Tabs/Free");
    EXPECT_TRUE(IsShown("DailyGiftUI/Content/FreeRewardUI"));
    EXPECT_FALSE(IsShown("DailyGiftUI/Content/Calendar"));
    PressBack();
    Tap("BtnGift");
    EXPECT_TRUE(IsShown("DailyGiftUI/Content/FreeRewardUI"));
    EXPECT_FALSE(IsShown("DailyGiftUI/Content/Calendar"));
}

TEST_F(Gifts, AnItemDayIntoAFullTabOffersTheBagAndStillPays) {
    const DataDailyGift data = DataDailyGift::Load();
    const auto isItem = [](const DataDailyGiftInfo& reward) {
        return reward.dailyGift == TypeDailyGift::item;
    };
    // The first day with an item among its rewards is looked up, so the test does not depend on
    // where the calendar places it.
    const auto itemDay = std::ranges::find_if(
        data.days, [&isItem](const auto& day) { return std::ranges::any_of(day.list, isItem); });
    ASSERT_NE(itemDay, data.days.end());
    const int day = static_cast<int>(itemDay - data.days.begin());
    const DataDailyGiftInfo& item = *std::ranges::find_if(itemDay->list, isItem);
    // These three keys make that day the current one and ready to be claimed, without playing
    // through the days before it.
    Prefs::SetInt("DataDateGift", day + 1);
    Prefs::SetInt("DataDayGiftClameall", 1);
    Prefs::SetInt("DataDayGiftClame" + std::to_string(day), 1);

    // The first pass has room in the tab and the second has none. The claim must add the items in
    // both, and the dialog may appear just in the second.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        if (full) {
            // The first pass has claimed the day, so its keys are set back to claimable.
            Prefs::SetInt("DataDayGiftClame" + std::to_string(day), 1);
            Prefs::SetInt("DataDayGiftClameall", 1);
            // As many copies as there are free slots are added, which brings the item's tab to
            // exactly 0 free slots.
            const int room = Bag::FindEmtySlot(Bag::TabOf(item.typeItem));
            Stock::AddItem(item.idItem, item.itemDetail, room, 0);
            ASSERT_EQ(Bag::FindEmtySlot(Bag::TabOf(item.typeItem)), 0);
        }
        // The menu is opened again after the keys were changed, so that it shows the day as they
        // describe it.
        OpenMenu();
        const size_t bag = DataItem2::Load().listData.size();
        Tap("BtnGift");
        Tap("Calendar/Claim");
        Tap("ResultPopup/Ok");
        Step(2);
        EXPECT_EQ(IsShown("DialogSlot"), full);
        // The bag grows by the day's items even with no free slot, so a full tab does not limit
        // the list.
        EXPECT_EQ(DataItem2::Load().listData.size(),
                  bag + std::ranges::count_if(itemDay->list, isItem));
    }
}

// Both calendars store their days under the same status, so a claim made in one closes the day in
// the other.
TEST_F(Gifts, TheSingleRewardCalendarSharesTheDaysAndPaysEvenWhenLeftOverItsPanel) {
    SetBalance(Currency::coin, 0);
    Open("Gift");
    Tap("Gift/Claim");
    ASSERT_TRUE(IsShown("Gift/ClaimPanel"));
    EXPECT_EQ(DailyGiftCalendar::StatusOf(0), 2);
    // The panel is still open at the restart, and the reward must be paid all the same.
    Relaunch();
    EXPECT_GT(Wallet::Balance(Currency::coin), 0);
    const int64_t paid = Wallet::Balance(Currency::coin);
    OpenMenu();
    Tap("BtnGift");
    EXPECT_FALSE(IsTappable("Calendar/Claim"));
    // Opening the menu and the other calendar must not pay the same day a second time.
    EXPECT_EQ(Wallet::Balance(Currency::coin), paid);
}

TEST_F(Gifts, TheSingleRewardCalendarNamesItsDaysAndItsMarkerRunsRoundTheOpenDay) {
    Open("Gift");
    const std::string days = "Gift/Content/Days/";
    const struct {
        const char* cell;
        const char* day;
        const char* amount;
    } cells[] = {{"Row1/GiftDay1", "Day 1", "500"},
                 {"Row1/GiftDay2", "Day 2", "5"},
                 {"Row3/GiftDay15", "Day 15", "1"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(TextOf(days + c.cell + "/Day"), c.day);
        EXPECT_EQ(TextOf(days + c.cell + "/Amount"), c.amount);
    }
    // The marker's path is active on the day that can be claimed, and not on the next one.
    EXPECT_TRUE(IsShown(days + "Row1/GiftDay1/Path"));
    EXPECT_FALSE(IsShown(days + "Row1/GiftDay2/Path"));

    // Round the cell's rectangle, 0.7 s a side: top left, top right, bottom right, bottom left.
    const Node& runner = At(days + "Row1/GiftDay1/Path/Runner");
    const Node& cell = At(days + "Row1/GiftDay1");
    // Positions are measured from the cell's centre, so the corners lie at plus and minus half its
    // size.
    const float w = cell.size.x / 2, h = cell.size.y / 2;
    const Vec2 corners[] = {{-w, h}, {w, h}, {w, -h}, {-w, -h}};
    std::vector<std::pair<int, float>> visits;
    AdvanceUntil(
        [&] {
            // The condition never returns true. AdvanceUntil serves here to look at the marker
            // after each advance for the whole 5.7 s, and a round of four sides at 0.7 s takes 2.8
            // s, so two rounds fit.
            const Vec2 at = runner.position;
            EXPECT_LE(std::abs(at.x), w + 0.5f);
            EXPECT_LE(std::abs(at.y), h + 0.5f);
            for (int corner = 0; corner < 4; ++corner) {
                // A frame moves it about 5 px.
                if (std::abs(at.x - corners[corner].x) < 6 &&
                    std::abs(at.y - corners[corner].y) < 6 &&
                    (visits.empty() || visits.back().first != corner))
                    visits.emplace_back(corner, Time::Now());
            }
            return false;
        },
        5.7f);
    // Five visits mean that the marker has come back to the corner it was first seen at.
    ASSERT_GE(visits.size(), 5u);
    for (size_t i = 1; i < visits.size(); ++i) {
        SCOPED_TRACE(i);
        // The corners are listed in the order of the run, so each visit must be one index further,
        // and 3 is followed by 0.
        EXPECT_EQ(visits[i].first, (visits[i - 1].first + 1) % 4);
        EXPECT_NEAR(visits[i].second - visits[i - 1].second, 0.7f, 0.05f);
    }

    Tap("Gift/Claim");
    EXPECT_EQ(TextOf("Gift/ClaimPanel/Amount"), "+500");
}

TEST_F(Gifts, FreeRewardsUnlockInTurnCountDownWhileClosedAndComeBackEachDay) {
    const FreeRewardData data = FreeRewardData::Load();
    SetBalance(Currency::coin, 0);
    Tap("BtnGift");
    Tap("Tabs/Free");
    // The row is claimed by watching a video, and the 6 s after the tap let it play to its end.
    Tap("free-row/Claim");
    Advance(6);
    EXPECT_EQ(Wallet::Balance(Currency::coin), data.listData[0].listData[0].reward);
    // The watched video also counts once towards daily quest 3.
    EXPECT_EQ(DailyQuests::Progress(3), 1);
    Tap("ResultPopup/Ok");
    // Claiming the first row does not claim the second, which starts its countdown instead.
    EXPECT_TRUE(FreeRewards::IsClaimed(0));
    EXPECT_FALSE(FreeRewards::IsClaimed(1));

    // The second row's countdown goes on while the popup is closed.
    const Node& rows = *At("FreeRewardUI").Find("Box/Rows");
    // The reference is kept over the closing and reopening of the popup, which keeps its rows.
    const Node& second = *rows.Children()[1];
    EXPECT_TRUE(second.Find("Clock")->IsActive());
    PressBack();
    // timeDelay is in minutes. One second beyond it puts the end of the countdown safely in the
    // past.
    environment.localSeconds += data.listData[1].timeDelay * 60 + 1;
    Tap("BtnGift");
    EXPECT_FALSE(second.Find("Clock")->IsActive());
    EXPECT_TRUE(second.Find("Claim")->IsActive());

    PressBack();
    // A new day clears the claims. The second row shows no clock, because its countdown begins
    // with the claim of the first.
    LaterBy(24);
    Tap("BtnGift");
    Tap("Tabs/Free");
    EXPECT_FALSE(FreeRewards::IsClaimed(0));
    // The rows are looked up afresh, since the relaunch has built a new menu and the earlier
    // references belong to the old one.
    EXPECT_FALSE(At("FreeRewardUI").Find("Box/Rows")->Children()[1]->Find("Clock")->IsActive());
}

TEST_F(Gifts, AFreeRewardWhoseVideoIsNotWatchedToTheEndStaysClaimable) {
    SetBalance(Currency::coin, 0);
    Tap("BtnGift");
    Tap("Tabs/Free");
    // A video that is broken off and one that fails are treated alike: no claim, no coins, no
    // quest progress and no popup. The row stays tappable, which is why the loop can use it twice.
    for (const Outcome outcome : {Outcome::cancel, Outcome::fail}) {
        SCOPED_TRACE(NameOf(outcome));
        LocalPlatform::Ins->SetAds(outcome);
        Tap("free-row/Claim");
        Advance(6);
        EXPECT_FALSE(FreeRewards::IsClaimed(0));
        EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
        EXPECT_EQ(DailyQuests::Progress(3), 0);
        EXPECT_FALSE(IsShown("ResultPopup"));
        EXPECT_TRUE(IsTappable("free-row/Claim"));
    }
}

TEST_F(Gifts, TheWatchVideoDialogGivesItsCoinsAndCountsOneFreeCoinDeed) {
    SetBalance(Currency::coin, 0);
    // The count is compared with its value before, so deeds already counted on the account do not
    // matter.
    const int deeds = Achievements::GetCurrent(TypeQuest::GetCoinFree);
    Open("DialogWatchVideo");
    Tap("DialogWatchVideo/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::coin), 500);
    EXPECT_EQ(Achievements::GetCurrent(TypeQuest::GetCoinFree), deeds + 1);
    EXPECT_FALSE(IsShown("DialogWatchVideo"));
}

TEST_F(Gifts, FreeRewardRowsAreNumberedAndCountDownInMinutesAndSeconds) {
    const FreeRewardData data = FreeRewardData::Load();
    ASSERT_EQ(data.listData.size(), 5u);
    // The last row needs a delay of an hour or more, or its clock would not show the limit of 59
    // minutes.
    ASSERT_GE(data.listData[4].timeDelay, 60);
    // The day's first showing starts the rows anew; four are claimed after it.
    Tap("BtnGift");
    Tap("Tabs/Free");
    PressBack();
    // The claims are written straight into Prefs. Done before the first showing, they would be
    // wiped by the daily reset.
    for (int row = 0; row < 4; ++row) Prefs::SetInt(fmt::format("DataFreeReward{}", row), 1);
    Tap("BtnGift");
    Tap("Tabs/Free");
    Step();
    const Node& rows = *At("FreeRewardUI").Find("Box/Rows");
    ASSERT_EQ(rows.Children().size(), 5u);
    std::vector<std::string> titles;
    for (const Node* row : rows.Children())
        titles.push_back(row->Find("Place/Label")->Get<Text>()->PlainText());
    EXPECT_EQ(titles, (std::vector<std::string>{"1ST", "2ND", "3RD", "4TH", "5TH"}));
    // An hour or more shows 59 minutes.
    EXPECT_THAT(rows.Children()[4]->Find("Clock/Time")->Get<Text>()->PlainText(),
                testing::StartsWith("59:"));
    // A booster shows no amount; every other entry shows its own, inside its row.
    const auto bounds = [](const Node& node) {
        // The rectangle is taken to world space, so that a prize and its row can be compared
        // although they have different parents.
        return node.WorldTransform().Bounds(node.LocalRect());
    };
    for (size_t row = 0; row < rows.Children().size(); ++row) {
        const auto& entries = data.listData[row].listData;
        const auto& shown = rows.Children()[row]->Find("Items")->Children();
        const Rect place = bounds(*rows.Children()[row]);
        // A row may hold more cells than it has prizes. The entries are matched to the first cells
        // by index.
        ASSERT_GE(shown.size(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(fmt::format("row {} entry {}", row, i));
            const Rect prize = bounds(*shown[i]);
            // With both opposite corners inside, the whole upright rectangle is inside.
            EXPECT_TRUE(place.Contains(prize.min) && place.Contains(prize.max));
            const Node& amount = *shown[i]->Find("Amount");
            if (entries[i].typeReward == TypeDailyGift::bosster) {
                EXPECT_FALSE(amount.IsActive());
            } else {
                EXPECT_TRUE(amount.IsActive());
                EXPECT_EQ(amount.Get<Text>()->PlainText(), std::to_string(entries[i].reward));
            }
        }
    }
}

TEST_F(Gifts, AFreeRewardsCountdownShowsTwoDigitMinutesAndRoundedSeconds) {
    const FreeRewardData data = FreeRewardData::Load();
    // The expected texts below are written for a delay of five minutes, so another value in the
    // data stops the test here.
    ASSERT_EQ(data.listData[1].timeDelay, 5);
    Tap("BtnGift");
    Tap("Tabs/Free");
    // Claiming the first row starts the clock of the second, which is the one watched.
    Tap("free-row/Claim");
    ASSERT_TRUE(AdvanceUntil([] { return IsShown("ResultPopup"); }, 10));
    const Node& clock = *At("FreeRewardUI").Find("Box/Rows")->Children()[1]->Find("Clock/Time");
    std::vector<std::string> shown;
    AdvanceUntil(
        [&] {
            // Each new text is kept once. 2.2 s of watching are enough to see two full seconds
            // change.
            const std::string text = clock.Get<Text>()->PlainText();
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
            return false;
        },
        2.2f);
    // From five minutes: 05:00 at most for a moment, then 04:59, 04:58 ... never 04:60.
    ASSERT_GE(shown.size(), 2u);
    // Whether 05:00 is caught depends on the frame in which the popup appears, so it is removed if
    // present.
    if (shown.front() == "05:00") shown.erase(shown.begin());
    EXPECT_EQ(shown.front(), "04:59");
    EXPECT_EQ(shown[1], "04:58");
}

// The third argument of neither call is needed: a saved 9999 s is cut to the delay of 1 minute,
// which is 60 s. Setting the clock back an hour would add 3600 s and is cut to 60 too.
TEST_F(Gifts, ACountdownIsClampedToItsDelay) {
    FreeRewards::SaveCountdown(2, 9999);
    EXPECT_FLOAT_EQ(FreeRewards::TimeLeft(2, 1), 60);
    environment.localSeconds -= 3600;
    EXPECT_FLOAT_EQ(FreeRewards::TimeLeft(2, 1), 60);
    // The minutes stop at 59 while the seconds are still taken from the time, so three hours read
    // 59:00. 125.4 s is 2 minutes and 5.4 s, rounded to 02:05.
    EXPECT_EQ(FreeRewards::CountdownText(3 * 3600), "59:00");
    EXPECT_EQ(FreeRewards::CountdownText(125.4f), "02:05");
}

TEST_F(Gifts, AFreeBoosterIsOneWhateverItsAmountAndAnItemPaysNothing) {
    // The id is read from the game data, so the test does not rely on a fixed booster number.
    const int booster = DataControl::Ins->dataItem.listSkillItem.at(1).id;
    const int owned = Stock::CountBosster(booster);
    // The amount of 5 is ignored and one booster is added.
    FreeRewards::Pay({.id = booster, .typeReward = TypeDailyGift::bosster, .reward = 5});
    EXPECT_EQ(Stock::CountBosster(booster), owned + 1);

    const size_t bag = DataItem2::Load().listData.size();
    SetBalance(Currency::coin, 0);
    // Both item types are passed over without any payment: the bag keeps its size and the coins
    // stay at 0.
    FreeRewards::Pay({.id = 1, .typeReward = TypeDailyGift::item, .reward = 3});
    FreeRewards::Pay({.id = 1, .typeReward = TypeDailyGift::itemAll, .reward = 3});
    EXPECT_EQ(DataItem2::Load().listData.size(), bag);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
}

TEST_F(Gifts, AResetOfTheFreeRewardsReopensEveryRowTheSameDay) {
    const FreeRewardData data = FreeRewardData::Load();
    // This uses up the day's automatic reset. Without it, the later call could return true because
    // of the new day.
    FreeRewards::CheckReset();
    ASSERT_TRUE(FreeRewards::Claim(data, 0));
    // A short countdown of 5 s is stored so that the reset has something to remove.
    FreeRewards::SaveCountdown(1, 5);
    FreeRewards::ReSetData();
    EXPECT_FALSE(FreeRewards::IsClaimed(0));
    EXPECT_FALSE(FreeRewards::CheckReset());
    // After the reset the row has its full delay before it again, timeDelay minutes in seconds.
    EXPECT_FLOAT_EQ(FreeRewards::TimeLeft(1, data.listData[1].timeDelay),
                    data.listData[1].timeDelay * 60);
    EXPECT_TRUE(FreeRewards::Claim(data, 0));
}

// The ratios are running limits and not single shares. A roll of 20 still belongs to the first
// slot and 21 to the second. 100 passes even the last limit of 90 and falls to the last slot.
TEST_F(Gifts, TheDrawTakesTheFirstSlotThatTheRollDoesNotPass) {
    std::vector<LuckySpinData> slots(3);
    slots[0].ratio = 20;
    slots[1].ratio = 50;
    slots[2].ratio = 90;
    EXPECT_EQ(Wheel::Draw(slots, 1), 0);
    EXPECT_EQ(Wheel::Draw(slots, 20), 0);
    EXPECT_EQ(Wheel::Draw(slots, 21), 1);
    EXPECT_EQ(Wheel::Draw(slots, 90), 2);
    EXPECT_EQ(Wheel::Draw(slots, 100), 2);
    // The price is the base plus the step for each paid spin so far: 2000 + 2 * 1000 = 4000.
    EXPECT_EQ(Wheel::Price(2000, 1000, 2), 4000);
}

TEST_F(Gifts, AnItemSlotPaysTheItemPickedForIt) {
    const ItemInfo item{.id = 1001, .typeItemDetail = TypeItemDetail::Rare};
    const LuckySpinData slot{.typeItem = TypeItemIAP::item, .value = 1, .key = "vk"};
    // The code is put together from the slot's key, a letter for the rarity and the item's id:
    // "vk", "r" and 1001.
    EXPECT_EQ(Wheel::CodeFor(slot, &item).Values.at(0).Type, "vkr1001");
    const LuckySpinData booster{
        .typeItem = TypeItemIAP::bosster, .value = 2, .key = "bosster", .idBosster = 4};
    // A booster slot joins its key and idBosster and needs no picked item, so null is accepted
    // here. The number won travels as the text "2".
    EXPECT_EQ(Wheel::CodeFor(booster, nullptr).Values.at(0).Type, "bosster4");
    EXPECT_EQ(Wheel::CodeFor(booster, nullptr).Values.at(0).Value, "2");
}

class Wheels : public Gifts {
protected:
    // The popup opens on the calendar in a new save, so the wheels' tab is chosen first and the
    // normal wheel after it.
    Wheels() {
        Tap("BtnGift");
        Tap("Tabs/Wheels");
        Tap("Wheels/Normal");
    }

    LuckySpin& Spin() { return *At("LuckySpin").Get<LuckySpin>(); }

    /// The wheel as a new day opens it: a first free spin without a video, the paid spin's price,
    /// and, one short of that price, a paid spin refused that takes nothing and locks nothing.
    void ExpectFresh(std::string_view wheel, Currency currency, int price) {
        const auto at = [&](std::string_view part) { return fmt::format("{}/{}", wheel, part); };
        EXPECT_TRUE(IsShown(at("Free/First")));
        EXPECT_FALSE(IsShown(at("Free/Video")));
        EXPECT_EQ(TextOf(at("Paid/PriceTag/Price")), std::to_string(price));

        // One short of the price is the nearest balance that must still be refused.
        SetBalance(currency, price - 1);
        Tap(at("Paid"));
        EXPECT_EQ(LastToast(), currency == Currency::coin ? "Not enough coin" : "Not enough gem");
        EXPECT_FALSE(Spin().IsSpinning());
        // The back key is locked during a spin, so a refused spin that set the lock would leave
        // the player unable to go back.
        EXPECT_FALSE(*QuitGame::isLock);
        EXPECT_EQ(Wallet::Balance(currency), price - 1);
    }

    /// The slot whose label is now at the top of the wheel, under the pointer.
    static int SlotAtTop(std::string_view wheel = "NormalWheel") {
        const Node& slots = At(fmt::format("{}/Disc/Slots", wheel));
        int best = -1;
        float highest = -1e9f;
        for (int i = 0; i < std::ssize(slots.Children()); ++i) {
            // The height is taken in world space, because the disc turns while the slots keep
            // their places on it.
            const float y = slots.Children()[i]->WorldTransform().origin.y;
            if (y > highest) highest = y, best = i;
        }
        return best;
    }
};

TEST_F(Wheels, EveryPrizeLiesOnItsWheelsFaceBetweenTheHubAndTheRim) {
    // In the wheels' picture, the face ends at 256 of a radius of 300 and the hub reaches 54.
    constexpr float face = 256.0f / 300;
    constexpr float hub = 54.0f / 300;
    // The two large wheels and their two small pictures are measured with the same proportions,
    // each scaled by its own radius.
    for (const char* disc : {"NormalWheel/Disc", "SpecialWheel/Disc", "Wheels/Normal/Picture",
                             "Wheels/Special/Picture"}) {
        const Node& wheel = At(disc);
        const Rect area = wheel.WorldTransform().Bounds(wheel.LocalRect());
        // Half the width is the radius, and the centre of the same rectangle is the wheel's
        // middle.
        const float radius = area.Size().x / 2;
        const Node& prizes = *wheel.Children().front();
        ASSERT_EQ(prizes.Children().size(), 10u) << disc;
        for (const Node* slot : prizes.Children()) {
            for (const char* part : {"Icon", "Value"}) {
                const Node& shown = *slot->Find(part);
                const Affine& placed = shown.WorldTransform();
                const Rect local = shown.LocalRect();
                // All four corners are tested, because a slot is turned with the wheel and any of
                // its corners can be the nearest or the farthest.
                for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y),
                                          Vec2(local.max.x, local.min.y)}) {
                    const float reach = glm::distance(placed.Point(corner), area.Center());
                    EXPECT_LE(reach, face * radius) << disc << " " << slot->name << " " << part;
                    EXPECT_GE(reach, hub * radius) << disc << " " << slot->name << " " << part;
                }
            }
        }
    }
}

TEST_F(Wheels, ASpinStopsOnTheSlotThatItPaysAndLocksTheBackKeyMeanwhile) {
    const LuckySpinTables tables = LuckySpinTables::Load();
    for (int spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        SetBalance(Currency::coin, 1'000'000);
        SetBalance(Currency::gem, 0);
        // The first round takes the free spin and the other three are paid for.
        Tap(spin == 0 ? "NormalWheel/Free" : "NormalWheel/Paid");
        ASSERT_TRUE(Spin().IsSpinning());
        EXPECT_TRUE(*QuitGame::isLock);
        PressBack();
        EXPECT_TRUE(IsShown("LuckySpin"));
        // The close button is clicked directly, and the wheel must still be showing a frame later,
        // as after the back key.
        At("LuckySpin/Close").Get<Button>()->Click();
        Step();
        EXPECT_TRUE(IsShown("LuckySpin"));
        // A spin lasts 8.7 s, so after 9 s it has ended and the popup is up.
        Advance(9);
        ASSERT_FALSE(Spin().IsSpinning());
        ASSERT_TRUE(IsShown("ResultPopup"));
        // The prize is read from where the disc has stopped and then compared with what is paid,
        // so the picture and the payment cannot drift apart unnoticed.
        const LuckySpinData& slot = tables.listDatas.at(SlotAtTop());
        // The balance is taken after the spin was paid for and before the popup pays out, so the
        // price does not enter the comparison.
        const int64_t coins = Wallet::Balance(Currency::coin);
        Tap("ResultPopup/Ok");
        Step(2);
        if (slot.typeItem == TypeItemIAP::coin) {
            EXPECT_EQ(Wallet::Balance(Currency::coin), coins + slot.value);
        } else if (slot.typeItem == TypeItemIAP::gem) {
            EXPECT_EQ(Gems(), slot.value);
        }
    }
    // The counter that raises the price counts the three paid spins and not the free one.
    EXPECT_EQ(Prefs::GetInt("CountCoinLuckySpin"), 3);
}

TEST_F(Wheels, APaidSpinCostsMoreEachTimeAndASpinTakesItsTenTurnsAndTheLastOne) {
    // The day's first free spin needs no video.
    ExpectFresh("NormalWheel", Currency::coin, 2000);

    for (const int price : {2000, 3000}) {
        SCOPED_TRACE(price);
        SetBalance(Currency::coin, price);
        const float began = Time::Now();
        // This call starts a paid spin: it takes the whole balance and raises the price on the tag
        // at once, while the wheel is still turning.
        Spin().OnClickFree(1);
        EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
        EXPECT_EQ(TextOf("NormalWheel/Paid/PriceTag/Price"), std::to_string(price + 1000));
        // Ten turns of 0.2 s to 1.1 s, the last turn of 2 s, and 0.2 s more: 8.7 s.
        ASSERT_TRUE(AdvanceUntil([&] { return !Spin().IsSpinning(); }, 10));
        // The ten turns add up to 6.5 s, and with 2 s and 0.2 s more this makes 8.7 s.
        EXPECT_NEAR(Time::Now() - began, 8.7, 0.05);
        EXPECT_TRUE(IsShown("ResultPopup"));
        Tap("ResultPopup/Ok");
        Step(2);
    }
}

TEST_F(Wheels, TheStripSaysWhenItIsEmptyAndShowsANewWinWithItsSignAndASumWithout) {
    EXPECT_TRUE(IsShown("Won/Nothing")) << "an empty strip says so";
    GiftStrip& strip = *At("Won/Gifts").Get<GiftStrip>();
    const ItemGiftCodeData coins{.icon = IconOf(Currency::coin), .value = 3000};
    const ItemGiftCodeData gems{.icon = IconOf(Currency::gem), .value = 5};
    // The flags run parallel to the gifts. True marks a sum, shown as 3000, and false a new win,
    // shown as +5.
    strip.Show({coins, gems}, {true, false});
    EXPECT_FALSE(IsShown("Won/Nothing"));
    std::vector<std::string> amounts;
    for (const Node* cell : At("Won/Gifts").Children()) {
        if (cell->IsActive()) amounts.push_back(cell->Find("Amount")->Get<Text>()->PlainText());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"3000", "+5"}));
}

TEST_F(Wheels, ACoolDownThatEndedWhileClosedStaysEndedAndAPaidSpinLeavesItRunning) {
    const LuckySpinTables tables = LuckySpinTables::Load();
    SetBalance(Currency::coin, 1'000'000);
    Tap("NormalWheel/Free");
    Advance(9);
    Tap("ResultPopup/Ok");
    // The first free spin has started the cool-down, which is what the rest of the test follows.
    EXPECT_FALSE(IsTappable("NormalWheel/Free"));

    // A paid spin in the middle of the countdown does not start it again.
    Advance(60);
    Tap("NormalWheel/Paid");
    Advance(9);
    Tap("ResultPopup/Ok");
    const std::string left = TextOf("NormalWheel/Free/Cooldown");
    // Minutes and seconds are padded to two digits, so comparing the texts is the same as
    // comparing the times. More than a minute has gone by, so a cool-down started anew by the paid
    // spin would stand above this limit.
    EXPECT_LT(left, fmt::format("{:02}:00", tables.timeLuckyNormal[0] - 1)) << left;

    PressBack();
    // The clock passes the end of the cool-down while the wheel is closed.
    environment.localSeconds += tables.timeLuckyNormal[0] * 60 + 1;
    // The second opening would show a cool-down that the first had started again by mistake.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap("Wheels/Normal");
        EXPECT_TRUE(IsTappable("NormalWheel/Free"));
        EXPECT_EQ(TextOf("NormalWheel/Free/Cooldown"), "");
        PressBack();
    }
    EXPECT_EQ(Prefs::GetInt("TimeNormalLuckySpin"), 0);
}

TEST_F(Wheels, WithoutAVideoNothingStartsAndNothingIsLocked) {
    Tap("NormalWheel/Free");
    Advance(9);
    Tap("ResultPopup/Ok");
    PressBack();
    // Zero means that no cool-down is running, so the free spin is on offer again. After the day's
    // first one it asks for a video.
    Prefs::SetInt("TimeNormalLuckySpin", 0);
    Tap("Wheels/Normal");
    LocalPlatform::Ins->SetAds(Outcome::none);
    Tap("NormalWheel/Free");
    EXPECT_FALSE(Spin().IsSpinning());
    EXPECT_FALSE(*QuitGame::isLock);
    // The count of free spins still stands at 1 from the spin above, so the attempt without a
    // video has not used one up.
    EXPECT_EQ(Prefs::GetInt("CountFreeLuckySpin"), 1);
}

TEST_F(Wheels, TheSpecialWheelCostsGemsThatRiseByTwoAndPaysItsOwnSlotAtTheTop) {
    const LuckySpinTables tables = LuckySpinTables::Load();
    // The fixture has opened the normal wheel, which has to be closed before the other one is
    // chosen.
    PressBack();
    Tap("Wheels/Special");
    ASSERT_TRUE(IsShown("SpecialWheel"));
    EXPECT_FALSE(IsShown("NormalWheel"));
    ExpectFresh("SpecialWheel", Currency::gem, 3);

    for (const int price : {3, 5, 7}) {
        SCOPED_TRACE(price);
        // The balance covers exactly one spin, so it must be 0 right after the start. Any gems
        // found at the end are then the prize.
        SetBalance(Currency::gem, price);
        SetBalance(Currency::coin, 0);
        Tap("SpecialWheel/Paid");
        ASSERT_TRUE(Spin().IsSpinning());
        EXPECT_EQ(Gems(), 0);
        EXPECT_EQ(TextOf("SpecialWheel/Paid/PriceTag/Price"), std::to_string(price + 2));
        ASSERT_TRUE(AdvanceUntil([&] { return !Spin().IsSpinning(); }, 10));
        Advance(0.6f);
        ASSERT_TRUE(IsShown("ResultPopup"));
        // The slot under the pointer is the special wheel's own, which is what is paid.
        const LuckySpinData& slot = tables.listDatasSpecial.at(SlotAtTop("SpecialWheel"));
        Tap("ResultPopup/Ok");
        Step(2);
        if (slot.typeItem == TypeItemIAP::gem) {
            EXPECT_EQ(Gems(), slot.value);
        } else if (slot.typeItem == TypeItemIAP::coin) {
            EXPECT_EQ(Wallet::Balance(Currency::coin), slot.value);
        }
    }
    // Each wheel counts its paid spins under its own key, so spinning one does not make the other
    // dearer.
    EXPECT_EQ(Prefs::GetInt("CountCoinLuckySpin1"), 3);
    EXPECT_EQ(Prefs::GetInt("CountCoinLuckySpin"), 0);
}

TEST_F(Wheels, ACoolDownOfAnHourShowsOnlyTheMinutesAndSecondsBelowTheHour) {
    PressBack();
    Tap("Wheels/Special");
    // The texts expected below hold for a cool-down of exactly 60 minutes. The hour itself is not
    // shown, so 60:00 reads 00:00.
    ASSERT_EQ(LuckySpinTables::Load().timeLuckySpecial.at(0), 60);
    // The day's first free spin starts the hour's cool-down at once: it reads 00:00, then 59:59.
    At("SpecialWheel/Free").Get<Button>()->Click();
    ASSERT_TRUE(AdvanceUntil([] { return !TextOf("SpecialWheel/Free/Cooldown").empty(); }, 1));
    EXPECT_EQ(TextOf("SpecialWheel/Free/Cooldown"), "00:00");
    // While the cool-down runs, the button shows neither the mark of the first free spin nor that
    // of the video.
    EXPECT_FALSE(IsShown("SpecialWheel/Free/Video"));
    EXPECT_FALSE(IsShown("SpecialWheel/Free/First"));
    Advance(1);
    EXPECT_EQ(TextOf("SpecialWheel/Free/Cooldown"), "59:59");
    // The spin is still turning while the clock is read. It has to finish before its popup can be
    // closed.
    Advance(9);
    Tap("ResultPopup/Ok");
    EXPECT_FALSE(IsTappable("SpecialWheel/Free"));
}

TEST_F(Wheels, QuittingInTheMiddleOfASpinStillPaysWhatItDrew) {
    // 2000 coins pay for one spin and leave nothing, so any currency found after the restart is
    // the prize.
    SetBalance(Currency::coin, 2000);
    SetBalance(Currency::gem, 0);
    SetBalance(Currency::stone, 0);
    SetBalance(Currency::ticket, 0);
    const size_t bag = DataItem2::Load().listData.size();
    // Boosters are counted over all kinds, because the spin may draw any of them. Their stock is
    // not emptied first, so the old sum is subtracted later.
    int boostersBefore = 0;
    for (const auto& booster : DataControl::Ins->dataItem.listSkillItem)
        boostersBefore += Stock::CountBosster(booster.id);
    Tap("NormalWheel/Paid");
    ASSERT_TRUE(Spin().IsSpinning());
    Advance(2);
    // The restart comes 2 s into a spin of 8.7 s, before any popup could have paid the prize.
    Relaunch();
    // The prize is drawn at random, so the gains in currencies, bag entries and boosters are added
    // up, and the sum just has to be above zero.
    const int64_t won = Wallet::Balance(Currency::coin) + Gems() +
                        Wallet::Balance(Currency::stone) + Wallet::Balance(Currency::ticket) +
                        static_cast<int64_t>(DataItem2::Load().listData.size() - bag);
    int boosters = -boostersBefore;
    for (const auto& booster : DataControl::Ins->dataItem.listSkillItem)
        boosters += Stock::CountBosster(booster.id);
    EXPECT_GT(won + boosters, 0);
}

}  // namespace
}  // namespace korvel
