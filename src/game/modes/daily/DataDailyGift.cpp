/*
 * Loads the calendar's reward table and keeps the player's place in it in the preferences. That
 * place is the latest open day, a flag for a pending claim, the time of the last unlock and a
 * status per day. `FirstLoad` opens the first day, `MarkClaimed` clears the flag, and
 * `CheckUnlock` opens the next day once the flag is clear and enough hours have passed. `Pay` only
 * hands out a reward and leaves this state alone.
 */
#include "game/modes/daily/DataDailyGift.h"

#include <algorithm>

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Table.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/time/Dates.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"

namespace korvel {
namespace {

const ContentRule calendarRead([] { DataDailyGift::Load(); });

constexpr int badgeOn = 20;
constexpr int badgeOff = 21;
// Progress is saved under these names, so a renamed one would read as its default for players who
// already have a calendar.
constexpr const char* dayKey = "DataDateGift";
constexpr const char* pendingKey = "DataDayGiftClameall";
constexpr const char* stampKey = "DataDateTimeGift1";

// Takes the day from 0, while the number under `dayKey` counts from 1.
std::string StatusKey(int day) {
    return "DataDayGiftClame" + std::to_string(day);
}

}  // namespace

void DataDailyGiftInfo::Fields(FieldVisitor& field) {
    field("icon", icon);
    field("dailyGift", dailyGift);
    field("typeItem", typeItem);
    field("itemDetail", itemDetail);
    field("reward", reward);
    field("coinMin", coinMin);
    field("coinMax", coinMax);
    field("idItem", idItem);
    const bool isItem = dailyGift == TypeDailyGift::item || dailyGift == TypeDailyGift::itemAll;
    Require(field, "dailyGift", dailyGift != TypeDailyGift::bosster,
            "a booster would be shown and never paid");
    Require(field, "reward", isItem ? reward == 1 : reward > 0,
            isItem ? "an item is paid one at a time" : "needs an amount");
}

DataDailyGift DataDailyGift::Load() {
    return LoadTable<DataDailyGift>("modes/daily/DataDailyGift");
}

void DataDailyGift::Fields(FieldVisitor& field) {
    field("days", days);
    Require(field, "days",
            days.size() == totalDay &&
                std::ranges::none_of(days, [](const auto& day) { return day.list.empty(); }),
            "needs fifteen days with a reward each");
}

namespace DailyGiftCalendar {

int DataDay() {
    return Prefs::GetInt(dayKey, 1);
}

int StatusOf(int day) {
    const int status = Prefs::GetInt(StatusKey(day));
    // Any other stored number reads as locked.
    return status == 1 || status == 2 ? status : 0;
}

bool IsClaimPending() {
    // The default of -1 means that the calendar was never started, which is neither pending nor
    // claimed.
    return Prefs::GetInt(pendingKey, -1) == 1;
}

// Fills in only what is unset, so calling it again does not reopen a claimed first day or a
// finished claim.
void FirstLoad() {
    if (Prefs::GetInt(StatusKey(0)) == 0) Prefs::SetInt(StatusKey(0), 1);
    if (Prefs::GetInt(pendingKey, -1) == -1) Prefs::SetInt(pendingKey, 1);
}

bool CheckUnlock(int totalDay, float hoursBetween) {
    const double hours = MyUtils::GetTimeFromNow(stampKey).TotalHours();
    const int day = DataDay();
    // The flag must be exactly 0: an unclaimed day blocks the next, and so does a calendar that
    // was never started. The last day ends the unlocking.
    if (Prefs::GetInt(pendingKey, -1) != 0 || hours < hoursBetween || day >= totalDay) return false;
    Log::Info("post notice gift");
    Prefs::SetInt(pendingKey, 1);
    // Since `day` counts from 1, it is also the next day's index from 0. With 3 stored, the count
    // becomes 4 and the status of index 3 becomes open.
    Prefs::SetInt(dayKey, day + 1);
    // The wait runs from the unlock, not from the claim: a day opened here at 8:00 and claimed at
    // 20:00 is followed by the next from 7:00. Only one day opens per call, however long the
    // player was away.
    MyUtils::SetTimeNow(stampKey);
    Prefs::SetInt(StatusKey(day), 1);
    return true;
}

int CountClaimable() {
    int count = 0;
    for (int day = 0; day < DataDailyGift::totalDay; ++day) count += StatusOf(day) == 1 ? 1 : 0;
    return count;
}

void CheckNotice() {
    const int claimable = CountClaimable();
    Log::Info("count get gift {}", claimable);
    // Posts in both cases, so the badge also goes out after the last open day is claimed.
    EventDispatcher::PostEvent(EventID::notification, claimable > 0 ? badgeOn : badgeOff);
}

bool MarkClaimed() {
    const int day = DataDay() - 1;
    // The flag and the day's own status must agree before anything is written, so a day is not
    // claimed twice.
    if (!IsClaimPending() || StatusOf(day) != 1) return false;
    Prefs::SetInt(pendingKey, 0);
    Prefs::SetInt(StatusKey(day), 2);
    return true;
}

std::vector<DataDailyGiftInfo> Claim(const DataDailyGift& data) {
    const int day = DataDay() - 1;
    // Marking comes first, and a refusal gives an empty list. The latest day stays the same, so
    // the index taken above still fits.
    if (!MarkClaimed()) return {};
    return data.days.at(day).list;
}

// Checks and marks nothing, so each call pays again. The caller takes the rewards from `Claim`
// first.
void Pay(const DataDailyGiftInfo& reward) {
    switch (reward.dailyGift) {
        case TypeDailyGift::coin:
            Wallet::Change(Currency::coin, reward.reward);
            Log::Info("Save coin {}", reward.reward);
            break;
        case TypeDailyGift::gem:
            Wallet::Change(Currency::gem, reward.reward);
            Log::Info("Save gem {}", reward.reward);
            break;
        case TypeDailyGift::stone:
            Wallet::Change(Currency::stone, reward.reward);
            Log::Info("Save stone {}", reward.reward);
            break;
        case TypeDailyGift::item:
        // Adds exactly one item, whatever `reward` holds, which is why the table's rule asks for
        // 1.
        case TypeDailyGift::itemAll: Stock::AddItem(reward.idItem, reward.itemDetail, 1, 0); break;
        case TypeDailyGift::bosster: break;
    }
}

}  // namespace DailyGiftCalendar

}  // namespace korvel
