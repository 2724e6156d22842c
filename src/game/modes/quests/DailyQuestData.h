#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "game/modes/daily/TypeDailyGift.h"

namespace korvel {

struct DailyQuestDataInfo {
    void Fields(FieldVisitor& field);

    Picture icon;
    /// The description shows the progress in place of its "@".
    bool isShowDetail = true;
    int id = 0;
    int maxValue = 1;
    std::string des;
    int reward = 0;
    /// Only coins and gems are paid.
    TypeDailyGift typeQuest = TypeDailyGift::coin;
};

/// Today's quests, in the order shown. The one of id 4 fills when the other four are done.
struct DailyQuestData {
    static constexpr int allDoneId = 4;

    static DailyQuestData Load();

    void Fields(FieldVisitor& field);

    const DailyQuestDataInfo* Find(int id) const;

    std::vector<DailyQuestDataInfo> listDaily;
};

/// Today's progress of the daily quests, in the preferences.
namespace DailyQuests {

int Progress(int id);
bool IsPaid(int id);
bool IsFinished(const DailyQuestDataInfo& quest);

/// On a new day: pays what was finished and not claimed, then starts every quest again.
void CheckResetTime(const DailyQuestData& data);
/// One deed of the quest of that id; a quest stops at its target.
void Count(const DailyQuestData& data, int id);
/// Pays a finished quest once.
bool Claim(const DailyQuestDataInfo& quest);
int CountCanClame(const DailyQuestData& data);
void CheckNotice(const DailyQuestData& data);
/// With exactly four quests done, the last one gains four, and the achievement counts once a day.
/// Says whether it applied.
bool ApplyAllDone(const DailyQuestData& data);
/// Every quest of the day back at no progress and unpaid.
void ResetPlayerpref();

}  // namespace DailyQuests

}  // namespace korvel
