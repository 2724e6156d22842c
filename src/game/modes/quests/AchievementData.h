#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/core/progress/TypeQuest.h"

namespace korvel {

NAMED_ENUM(TypeReward, Gem, Coin);

struct AchievementDetail {
    void Fields(FieldVisitor& field) {
        field("cost", cost);
        field("max", max);
        field("typeReward", typeReward);
    }

    /// Paid when the step is claimed.
    int cost = 0;
    /// The count that the step needs.
    int max = 1;
    TypeReward typeReward = TypeReward::Coin;
};

struct Achievement {
    void Fields(FieldVisitor& field);

    int id = 0;
    std::string name;
    /// A term whose "*" stands for the progress.
    std::string descript;
    /// Keeps counting past the step's target.
    bool canOver = false;
    TypeQuest typeQuest = TypeQuest::breaker1;
    /// Never empty.
    std::vector<AchievementDetail> listDetail;
};

/// The achievements, in the order shown, one for each kind of deed.
struct AchievementData {
    static AchievementData Load();

    void Fields(FieldVisitor& field);

    const Achievement* GetAchievement(TypeQuest typeQuest) const;
    /// Drops the row of that kind of deed, if there is one.
    void Remove(TypeQuest typeQuest);

    std::vector<Achievement> listAchievement;
};

/// The progress of the achievements, kept in four preferences for each kind of deed.
namespace Achievements {

int GetCurrent(TypeQuest typeQuest);
/// As stored, which a restored backup may have put beyond the ladder.
int GetCurrentIndex(TypeQuest typeQuest);
bool IsReward(TypeQuest typeQuest);
bool IsComplete(TypeQuest typeQuest);

/// The step being worked on, within the ladder.
const AchievementDetail& CurrentStep(const Achievement& achievement);

/// Counts one deed. A kind without a row changes nothing.
void Count(const AchievementData& data, TypeQuest typeQuest);
/// Pays the current step and moves on to the next, or completes the ladder. Nothing while the
/// step is not claimable.
bool Claim(const AchievementData& data, TypeQuest typeQuest);
/// Steps that wait to be claimed.
int CountClaimable(const AchievementData& data);
/// Lights the map's badge, or puts it out.
void CheckNotice(const AchievementData& data);

/// Forgets the progress of one kind of deed.
void DeletKey(TypeQuest typeQuest);
/// Forgets the progress of every kind but the rating of the game.
void ResetPlayerPref();

}  // namespace Achievements

}  // namespace korvel
