/*
 * Keeps achievement ladders whose steps are counted, claimed and paid one after another. The table
 * gives the steps, while the preferences hold the count, the step index and two flags for each
 * kind of deed. Count raises the count and sets the reward flag at the target; Claim needs that
 * flag, pays, and then moves the index on or sets the completed flag. The count is not reset
 * between steps, so targets are totals over the whole ladder.
 */
#include "game/modes/quests/AchievementData.h"

#include <algorithm>

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Table.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/store/Wallet.h"

namespace korvel {
namespace {

const ContentRule achievementsRead([] { AchievementData::Load(); });

constexpr int badgeOn = 30;
constexpr int badgeOff = 31;

// The stored keys begin with the name of the kind, so renaming a kind would leave its saved
// progress behind under the old name.
std::string Key(TypeQuest typeQuest, std::string_view suffix) {
    return std::string(NameOf(typeQuest)) + std::string(suffix);
}

}  // namespace

void Achievement::Fields(FieldVisitor& field) {
    field("id", id);
    field("name", name);
    field("descript", descript, Names::Term);
    field("canOver", canOver);
    field("typeQuest", typeQuest);
    field("listDetail", listDetail);
    Require(field, "listDetail", !listDetail.empty(), "needs at least one step");
    // An empty list passes all_of, hence the separate check above. A positive max also keeps the
    // progress bar's division by it valid.
    Require(field, "listDetail",
            std::ranges::all_of(
                listDetail,
                [](const AchievementDetail& step) { return step.max > 0 && step.cost > 0; }),
            "needs positive targets and rewards");
}

AchievementData AchievementData::Load() {
    return LoadTable<AchievementData>("modes/quests/AchieData");
}

void AchievementData::Fields(FieldVisitor& field) {
    field("listAchievement", listAchievement);
}

// Null when the kind has no row. The pointer leads into listAchievement, so it must not be kept
// across Remove or any other change to the list.
const Achievement* AchievementData::GetAchievement(TypeQuest typeQuest) const {
    const auto found = std::ranges::find(listAchievement, typeQuest, &Achievement::typeQuest);
    return found == listAchievement.end() ? nullptr : &*found;
}

void AchievementData::Remove(TypeQuest typeQuest) {
    const auto found = std::ranges::find(listAchievement, typeQuest, &Achievement::typeQuest);
    if (found != listAchievement.end()) listAchievement.erase(found);
}

namespace Achievements {

int GetCurrent(TypeQuest typeQuest) {
    return Prefs::GetInt(Key(typeQuest, "current"));
}

int GetCurrentIndex(TypeQuest typeQuest) {
    return Prefs::GetInt(Key(typeQuest, "curIndexMax"));
}

bool IsReward(TypeQuest typeQuest) {
    return Prefs::GetInt(Key(typeQuest, "isReward")) != 0;
}

bool IsComplete(TypeQuest typeQuest) {
    return Prefs::GetInt(Key(typeQuest, "isCompleted")) != 0;
}

// The clamp needs at least one step, which the table check ensures. With three steps, a stored
// index of 7 gives the last one, index 2.
const AchievementDetail& CurrentStep(const Achievement& achievement) {
    const int last = static_cast<int>(achievement.listDetail.size()) - 1;
    return achievement.listDetail[std::clamp(GetCurrentIndex(achievement.typeQuest), 0, last)];
}

void Count(const AchievementData& data, TypeQuest typeQuest) {
    const Achievement* achievement = data.GetAchievement(typeQuest);
    if (!achievement || IsComplete(typeQuest)) return;
    const int target = CurrentStep(*achievement).max;
    const int current = GetCurrent(typeQuest);
    // Without canOver the count freezes at the target until the step is claimed. With it, deeds
    // done before the claim still count towards later steps.
    if (!achievement->canOver && (IsReward(typeQuest) || current >= target)) return;
    Prefs::SetInt(Key(typeQuest, "current"), current + 1);
    if (current + 1 >= target) Prefs::SetInt(Key(typeQuest, "isReward"), 1);
}

bool Claim(const AchievementData& data, TypeQuest typeQuest) {
    const Achievement* achievement = data.GetAchievement(typeQuest);
    if (!achievement || !IsReward(typeQuest) || IsComplete(typeQuest)) return false;
    const int last = static_cast<int>(achievement->listDetail.size()) - 1;
    // The index is clamped as in CurrentStep, so the step paid is the one the row shows.
    const int index = std::clamp(GetCurrentIndex(typeQuest), 0, last);
    const AchievementDetail& step = achievement->listDetail[index];
    Wallet::Change(step.typeReward == TypeReward::Coin ? Currency::coin : Currency::gem, step.cost);
    if (index < last) {
        Prefs::SetInt(Key(typeQuest, "curIndexMax"), index + 1);
        // Counting on, the next step waits for a deed beyond its target; a ladder that stops at
        // its target could never pass it, so there reaching it is enough.
        const int current = GetCurrent(typeQuest);
        const int next = achievement->listDetail[index + 1].max;
        const bool reached = achievement->canOver ? current > next : current >= next;
        // With canOver and a next target of 20, a count of 20 leaves the flag at 0, and the next
        // deed makes 21 and sets it.
        Prefs::SetInt(Key(typeQuest, "isReward"), reached ? 1 : 0);
    } else {
        // The reward flag stays set here, which is why claimable steps are those with the flag but
        // without completion.
        Prefs::SetInt(Key(typeQuest, "isCompleted"), 1);
    }
    return true;
}

int CountClaimable(const AchievementData& data) {
    return static_cast<int>(std::ranges::count_if(data.listAchievement, [](const Achievement& row) {
        return IsReward(row.typeQuest) && !IsComplete(row.typeQuest);
    }));
}

void CheckNotice(const AchievementData& data) {
    EventDispatcher::PostEvent(EventID::notification,
                               CountClaimable(data) > 0 ? badgeOn : badgeOff);
}

void DeletKey(TypeQuest typeQuest) {
    for (const char* suffix : {"isReward", "current", "isCompleted", "curIndexMax"})
        Prefs::Delete(Key(typeQuest, suffix));
}

// The loop ends before RateGame, so a kind declared after it would keep its progress too.
void ResetPlayerPref() {
    for (int kind = 0; kind < static_cast<int>(TypeQuest::RateGame); ++kind)
        DeletKey(static_cast<TypeQuest>(kind));
}

}  // namespace Achievements

}  // namespace korvel
