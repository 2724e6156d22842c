#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "game/modes/daily/TypeDailyGift.h"

namespace korvel {

struct RewardInfo {
    void Fields(FieldVisitor& field);

    Picture icon;
    /// Of a booster.
    int id = 0;
    TypeDailyGift typeReward = TypeDailyGift::coin;
    int reward = 0;
};

struct FreeRewardInfo {
    void Fields(FieldVisitor& field) {
        field("listData", listData);
        field("timeDelay", timeDelay);
    }

    std::vector<RewardInfo> listData;
    /// Minutes from the claim of the row before.
    float timeDelay = 0;
};

/// The five rows of rewards that a video pays once a day each.
struct FreeRewardData {
    static constexpr int maxTime = 5;

    static FreeRewardData Load();

    void Fields(FieldVisitor& field);

    std::vector<FreeRewardInfo> listData;
};

/// Today's claims and countdowns of the free rewards, in the preferences.
namespace FreeRewards {

bool IsClaimed(int row);
/// On a new day every row is claimable again. Says whether it reset.
bool CheckReset();
/// Every row claimable again and no countdown saved, whatever the day.
void ReSetData();
/// Seconds left before a row that the one before unlocked can be claimed; with a countdown saved
/// at the panel's closing, what is left of it.
float TimeLeft(int row, float timeDelay);
void SaveCountdown(int row, float secondsLeft);
void EndCountdown(int row);
/// Marks the row claimed and pays it. Nothing for a row already claimed.
bool Claim(const FreeRewardData& data, int row);
void Pay(const RewardInfo& reward);

/// "05:07", each part at most 59.
std::string CountdownText(float seconds);

}  // namespace FreeRewards

}  // namespace korvel
