/*
 * Runs the five daily quests on preferences that are cleared when a new day is noticed. Count
 * raises a quest up to its target, Claim pays it once, and CheckResetTime settles and clears the
 * old day. The fifth quest ignores Count and is filled by ApplyAllDone from the state of the
 * others. CheckResetTime should run before the day's first deed is counted, or that deed is
 * cleared with the old ones.
 */
#include "game/modes/quests/DailyQuestData.h"

#include <algorithm>

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Table.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/time/Dates.h"
#include "game/menu/store/Wallet.h"

namespace korvel {
namespace {

const ContentRule dailyQuestsRead([] { DailyQuestData::Load(); });

constexpr int badgeOn = 40;
constexpr int badgeOff = 41;
constexpr const char* dayName = "dailyquest";
constexpr const char* allDoneKey = "CompleteAllDaiQuest";

// Quest 3 keeps its progress under "DataDailyQuest3" and its paid flag under
// "DataDailyQuest3reward".
std::string ProgressKey(int id) {
    return "DataDailyQuest" + std::to_string(id);
}

std::string PaidKey(int id) {
    return ProgressKey(id) + "reward";
}

// Other reward types would pay nothing here, so the table check refuses them.
void Pay(const DailyQuestDataInfo& quest) {
    if (quest.typeQuest == TypeDailyGift::gem) Wallet::Change(Currency::gem, quest.reward);
    if (quest.typeQuest == TypeDailyGift::coin) Wallet::Change(Currency::coin, quest.reward);
}

}  // namespace

void DailyQuestDataInfo::Fields(FieldVisitor& field) {
    field("icon", icon);
    field("isShowDetail", isShowDetail);
    field("id", id);
    field("maxValue", maxValue);
    field("des", des, Names::Term);
    field("reward", reward);
    field("typeQuest", typeQuest);
    Require(field, "typeQuest", typeQuest == TypeDailyGift::coin || typeQuest == TypeDailyGift::gem,
            "pays only coins or gems");
    Require(field, "maxValue", maxValue > 0 && reward > 0, "needs a target and a reward");
}

DailyQuestData DailyQuestData::Load() {
    return LoadTable<DailyQuestData>("modes/quests/DataDailyQuest");
}

void DailyQuestData::Fields(FieldVisitor& field) {
    field("listDaily", listDaily);
    // The size is tested first so that the index stays in range. The fifth row must carry id 4
    // because the other functions find the all-done quest by that id.
    Require(field, "listDaily", listDaily.size() == 5 && listDaily[allDoneId].id == allDoneId,
            "needs five quests, the all-done one fifth");
}

const DailyQuestDataInfo* DailyQuestData::Find(int id) const {
    const auto found = std::ranges::find(listDaily, id, &DailyQuestDataInfo::id);
    return found == listDaily.end() ? nullptr : &*found;
}

namespace DailyQuests {

int Progress(int id) {
    return Prefs::GetInt(ProgressKey(id));
}

bool IsPaid(int id) {
    return Prefs::GetInt(PaidKey(id)) != 0;
}

bool IsFinished(const DailyQuestDataInfo& quest) {
    return Progress(quest.id) >= quest.maxValue;
}

void CheckResetTime(const DailyQuestData& data) {
    if (!MyUtils::IsNewDay(dayName)) return;
    MyUtils::SetCurrentDay(dayName);
    Prefs::SetInt(allDoneKey, 0);
    for (const DailyQuestDataInfo& quest : data.listDaily) {
        // Payment comes before the two resets, since both tests read the values that they clear.
        if (!IsPaid(quest.id) && IsFinished(quest)) Pay(quest);
        Prefs::SetInt(PaidKey(quest.id), 0);
        Prefs::SetInt(ProgressKey(quest.id), 0);
    }
}

void Count(const DailyQuestData& data, int id) {
    if (id == DailyQuestData::allDoneId) return;
    const DailyQuestDataInfo* quest = data.Find(id);
    if (quest && Progress(id) < quest->maxValue) Prefs::SetInt(ProgressKey(id), Progress(id) + 1);
}

// Progress stays at the target after a claim, so the paid flag alone stops a second payment.
bool Claim(const DailyQuestDataInfo& quest) {
    if (IsPaid(quest.id) || !IsFinished(quest)) return false;
    Prefs::SetInt(PaidKey(quest.id), 1);
    Pay(quest);
    return true;
}

int CountCanClame(const DailyQuestData& data) {
    return static_cast<int>(std::ranges::count_if(
        data.listDaily, [](const auto& quest) { return !IsPaid(quest.id) && IsFinished(quest); }));
}

void CheckNotice(const DailyQuestData& data) {
    EventDispatcher::PostEvent(EventID::notification, CountCanClame(data) > 0 ? badgeOn : badgeOff);
}

bool ApplyAllDone(const DailyQuestData& data) {
    // The all-done quest is in this count too. Once four ordinary quests are done the count is 4;
    // if its target is 4, its progress goes from 0 to 4, the next count is 5 and nothing more is
    // added.
    const auto done = std::ranges::count_if(
        data.listDaily, [](const auto& quest) { return IsPaid(quest.id) || IsFinished(quest); });
    if (done != 4) return false;
    const int id = DailyQuestData::allDoneId;
    Prefs::SetInt(ProgressKey(id), Progress(id) + 4);
    // This flag is cleared on a new day, so filling the quest again on the same day does not post
    // the achievement's deed twice.
    if (Prefs::GetInt(allDoneKey) == 0) {
        Prefs::SetInt(allDoneKey, 1);
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::CompleteDailyQuest);
    }
    return true;
}

// The day and the all-done flag are left as they are, so this does not start a new day.
void ResetPlayerpref() {
    for (int id = 0; id <= DailyQuestData::allDoneId; ++id) {
        Prefs::SetInt(ProgressKey(id), 0);
        Prefs::SetInt(PaidKey(id), 0);
    }
}

}  // namespace DailyQuests

}  // namespace korvel
