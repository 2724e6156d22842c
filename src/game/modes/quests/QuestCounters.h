#pragma once

#include "engine/scene/Component.h"
#include "game/modes/quests/AchievementData.h"
#include "game/modes/quests/DailyQuestData.h"

namespace korvel {

/// Counts the deeds of the achievements and the daily quests, in the menu and in battle alike. It
/// outlives the scenes, and holds nothing of them.
class QuestCounters : public Component {
public:
    static QuestCounters& Get();

    void ListenAchievements();
    void ListenDailyQuests();

    AchievementData achievements;
    DailyQuestData dailyQuests;

private:
    void OnCreate() override;

    static inline Ref<QuestCounters> Ins;
};

}  // namespace korvel
