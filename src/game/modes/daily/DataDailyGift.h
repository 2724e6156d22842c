#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "game/core/items/TypeItem.h"
#include "game/modes/daily/TypeDailyGift.h"

namespace korvel {

struct DataDailyGiftInfo {
    void Fields(FieldVisitor& field);

    Picture icon;
    TypeDailyGift dailyGift = TypeDailyGift::coin;
    TypeItem typeItem = TypeItem::WeaponSwood;
    TypeItemDetail itemDetail = TypeItemDetail::Normal;
    /// Shown, and paid for coins, gems and stones. An item is one.
    int reward = 0;
    int coinMin = 0;
    int coinMax = 0;
    int idItem = 0;
};

struct DataDailyGiftDay {
    void Fields(FieldVisitor& field) { field("list", list); }

    std::vector<DataDailyGiftInfo> list;
};

/// The login calendar: what each of its days gives.
struct DataDailyGift {
    static constexpr int totalDay = 15;

    static DataDailyGift Load();

    void Fields(FieldVisitor& field);

    std::vector<DataDailyGiftDay> days;
};

/// The calendar's days in the preferences: one opens a day at least 23 hours after the one before,
/// once that one is claimed, up to the fifteenth.
namespace DailyGiftCalendar {

inline constexpr float timeReset = 23;

/// The latest day that opened, from 1.
int DataDay();
/// 0 locked, 1 open, 2 claimed; `day` from 0.
int StatusOf(int day);
bool IsClaimPending();

/// Opens the first day on a fresh install.
void FirstLoad();
/// Opens the next day when it is due. Says whether it did.
bool CheckUnlock(int totalDay = DataDailyGift::totalDay, float hoursBetween = timeReset);
/// Days open and unclaimed.
int CountClaimable();
void CheckNotice();
/// Marks the latest day claimed, and says whether one was pending.
bool MarkClaimed();
/// Marks the latest day claimed, and gives what it pays. Nothing when no claim is pending.
std::vector<DataDailyGiftInfo> Claim(const DataDailyGift& data);
/// Pays one reward of a day.
void Pay(const DataDailyGiftInfo& reward);

}  // namespace DailyGiftCalendar

}  // namespace korvel
