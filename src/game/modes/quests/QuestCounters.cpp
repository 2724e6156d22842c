/*
 * Holds the one loaded copy of both quest tables and feeds posted deeds into them. Nothing is
 * counted until the matching Listen method has been called.
 */
#include "game/modes/quests/QuestCounters.h"

#include "engine/scene/Scene.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/services/LongLived.h"

namespace korvel {

REGISTER_COMPONENT(QuestCounters);

QuestCounters& QuestCounters::Get() {
    if (Ins) return *Ins;
    return Scene::Create("QuestCounters").Add<QuestCounters>();
}

void QuestCounters::OnCreate() {
    // When this instance is not the one kept, it stops here without loading any tables.
    if (!BecomeLongLived(Ins, *this)) return;
    achievements = AchievementData::Load();
    dailyQuests = DailyQuestData::Load();
}

void QuestCounters::ListenAchievements() {
    EventDispatcher::RegisterListener<TypeQuest>(EventID::Quest, *this, [this](TypeQuest kind) {
        Achievements::Count(achievements, kind);
        // The badge is checked after the count, since this deed may have completed a step.
        Achievements::CheckNotice(achievements);
    });
}

void QuestCounters::ListenDailyQuests() {
    EventDispatcher::RegisterListener<int>(EventID::DailyQuest, *this, [this](int id) {
        DailyQuests::Count(dailyQuests, id);
        DailyQuests::CheckNotice(dailyQuests);
    });
}

}  // namespace korvel
