/*
 * Reads the daily reward table and keeps each row's claim and countdown in the preferences, under
 * keys that end in the row number. A row's progress is split over three entries: the claim flag,
 * the moment a countdown was saved, and the seconds that were left then. Claim turns the flag on
 * and hands the row's rewards one by one to Pay, which credits the wallet or the booster stock.
 * CheckReset has to run before the flags are read for display, or yesterday's claims still count.
 */
#include "game/modes/daily/FreeRewardData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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

const ContentRule freeRewardsRead([] { FreeRewardData::Load(); });

constexpr int freeRewardQuest = 3;
constexpr const char* dayName = "freereward";

std::string ClaimKey(int row) {
    return "DataFreeReward" + std::to_string(row);
}

std::string StampKey(int row) {
    return "CountTimeFree" + std::to_string(row);
}

std::string LeftKey(int row) {
    return "CurCountTimeFree" + std::to_string(row);
}

}  // namespace

void RewardInfo::Fields(FieldVisitor& field) {
    field("icon", icon);
    field("id", id);
    field("typeReward", typeReward);
    field("reward", reward);
    const bool paid = typeReward == TypeDailyGift::coin || typeReward == TypeDailyGift::gem ||
                      typeReward == TypeDailyGift::stone || typeReward == TypeDailyGift::bosster;
    // The accepted types are the ones that Pay has a case for; another type would fall to its
    // default branch and give nothing. A type added here needs a case there too.
    Require(field, "typeReward", paid, "would be shown and never paid");
    Require(field, "reward", typeReward == TypeDailyGift::bosster ? reward == 1 : reward > 0,
            "a booster is paid one at a time, anything else needs an amount");
}

FreeRewardData FreeRewardData::Load() {
    return LoadTable<FreeRewardData>("modes/daily/DataFreeReward");
}

void FreeRewardData::Fields(FieldVisitor& field) {
    field("listData", listData);
    RequireLength(field, "listData", listData.size(), maxTime);
}

namespace FreeRewards {

bool IsClaimed(int row) {
    return Prefs::GetInt(ClaimKey(row)) == 1;
}

bool CheckReset() {
    if (!MyUtils::IsNewDay(dayName)) return false;
    MyUtils::SetCurrentDay(dayName);
    for (int row = 0; row < FreeRewardData::maxTime; ++row) {
        Prefs::SetInt(ClaimKey(row), 0);
        Prefs::Delete(StampKey(row));
    }
    return true;
}

void ReSetData() {
    for (int row = 0; row < FreeRewardData::maxTime; ++row) Prefs::SetInt(ClaimKey(row), 0);
    for (int row = 0; row < 10; ++row) Prefs::Delete(StampKey(row));
}

float TimeLeft(int row, float timeDelay) {
    // The table gives minutes and the countdown runs in seconds: a timeDelay of 5 becomes 300.
    const float full = timeDelay * 60;
    // The stamp, not the saved seconds, decides whether a countdown is resumed. That is why the
    // resets can delete the stamp alone: leftover seconds are overwritten here.
    if (!Prefs::Has(StampKey(row))) {
        Prefs::SetFloat(LeftKey(row), full);
        return full;
    }
    const auto elapsed = static_cast<float>(MyUtils::GetTimeFromNow(StampKey(row)).TotalSeconds());
    // With 120 seconds saved and 50 gone by since, 70 are left. The upper bound keeps a clock set
    // back from giving more than the full wait.
    return std::clamp(Prefs::GetFloat(LeftKey(row)) - elapsed, 0.0f, full);
}

void SaveCountdown(int row, float secondsLeft) {
    MyUtils::SetTimeNow(StampKey(row));
    Prefs::SetFloat(LeftKey(row), secondsLeft);
}

void EndCountdown(int row) {
    Prefs::Delete(StampKey(row));
}

bool Claim(const FreeRewardData& data, int row) {
    if (IsClaimed(row)) return false;
    // The flag is set before the event and the payment, so a second call for the row ends at the
    // check above.
    Prefs::SetInt(ClaimKey(row), 1);
    EventDispatcher::PostEvent(EventID::DailyQuest, freeRewardQuest);
    for (const RewardInfo& reward : data.listData.at(row).listData) Pay(reward);
    return true;
}

void Pay(const RewardInfo& reward) {
    switch (reward.typeReward) {
        case TypeDailyGift::coin: Wallet::Change(Currency::coin, reward.reward); break;
        case TypeDailyGift::gem: Wallet::Change(Currency::gem, reward.reward); break;
        case TypeDailyGift::stone: Wallet::Change(Currency::stone, reward.reward); break;
        case TypeDailyGift::bosster: Stock::SaveBosster(reward.id, 1); break;
        default: break;
    }
}

std::string CountdownText(float seconds) {
    const int minutes = std::clamp(static_cast<int>(std::floor(seconds / 60)), 0, 59);
    // Rounding can reach 60, which the clamp holds at 59: 119.7 seconds give minute 1 and a rest
    // of 59.7, shown as 01:59.
    const int rest = std::clamp(static_cast<int>(std::lround(std::fmod(seconds, 60.0f))), 0, 59);
    return fmt::format("{:02}:{:02}", minutes, rest);
}

}  // namespace FreeRewards

}  // namespace korvel
