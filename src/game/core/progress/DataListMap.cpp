/*
 * Keeps the campaign's stages and levels and answers how far the player has come. A victory first
 * records its stars and reward flags, then unlocks the following level and moves `MapControl`
 * there, so that component must exist by then. The changes stay in this object until `Save` is
 * called. The progress queries work from the first locked level, in one stage or across all of
 * them, except for the plain count per stage.
 */
#include "game/core/progress/DataListMap.h"

#include <optional>

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/core/saves/SaveFiles.h"
#include "game/core/services/EventDispatcher.h"

namespace korvel {

namespace {

constexpr int firstVictoryQuest = 1;

// With no locked level this is the list's size, one past the last index, and `FirstLocked` relies
// on that to go on to the next stage.
int LevelsBeforeLock(const DataMap& stage) {
    const auto locked = std::ranges::find(stage.listLevel, MapStatus::locked, &DataLevel::status);
    return static_cast<int>(locked - stage.listLevel.begin());
}

std::optional<MapPosition> FirstLocked(const std::vector<DataMap>& stages) {
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        const int level = LevelsBeforeLock(stages[stage]);
        if (level < std::ssize(stages[stage].listLevel)) return MapPosition{stage, level};
    }
    return std::nullopt;
}

void RecordStars(DataLevel& level, int star) {
    // Caps the stars at the three reward flags: 2 stars set flags 0 and 1, and 5 count as 3. A
    // weaker replay clears no flag and keeps the old best.
    const int tiers = std::min(star, static_cast<int>(level.isRewardCoins.size()));
    for (int tier = 0; tier < tiers; ++tier) {
        level.isRewardCoins[tier] = true;
        level.isRewardStone[tier] = true;
    }
    level.star = std::max(level.star, tiers);
}

}  // namespace

void DataLevel::Fields(FieldVisitor& field) {
    field("id", id);
    field("status", status);
    field("isReward", isReward);
    field("star", star);
    field("isRewardStone", isRewardStone);
    field("isRewardCoins", isRewardCoins);
}

void DataMap::Fields(FieldVisitor& field) {
    field("nameMap", nameMap);
    field("status", status);
    field("listLevel", listLevel);
}

void DataListMap::Fields(FieldVisitor& field) {
    field("currentMapPlaying", currentMapPlaying);
    field("currentStage", currentStage);
    field("listStage", listStage);
}

DataListMap DataListMap::Load() {
    return MyUtils::LoadGameData<DataListMap>(Config::DATA_MAP);
}

bool DataListMap::Save() const {
    return MyUtils::SaveData(Config::DATA_MAP, *this);
}

DataLevel* DataListMap::FindLevel(int stage, int level) {
    DataMap* map = AtOrNull(listStage, stage);
    return map ? AtOrNull(map->listLevel, level) : nullptr;
}

void DataListMap::OpenNextMap(int stage, int level, bool isHack, int star) {
    DataLevel* won = FindLevel(stage, level);
    if (!won) {
        Log::Debug("full map");
        return;
    }
    RecordStars(*won, star);
    // Must run before `isReward` is set below, or the first victory would post no quest event. A
    // hack win leaves the flag false, so a later win posts the event again.
    if (!won->isReward) EventDispatcher::PostEvent(EventID::DailyQuest, firstVictoryQuest);
    won->status = MapStatus::passed;
    if (!isHack) won->isReward = true;

    MapControl& run = *MapControl::Ins;
    if (DataLevel* next = FindLevel(stage, level + 1)) {
        next->status = MapStatus::open;
        // Counts on from the level held by `MapControl`, not from the argument, so both must mean
        // the same battle.
        run.SetLevel(run.Level() + 1);
    } else if (DataLevel* first = FindLevel(stage + 1, 0)) {
        listStage[stage + 1].status = MapStatus::open;
        first->status = MapStatus::open;
        ++run.stage;
        // Winning the last level of the last stage enters neither branch, and the current choice
        // stays where it is.
        run.SetLevel(0);
    }
}

void DataListMap::OpenFullMap() {
    for (DataMap& stage : listStage) {
        for (DataLevel& level : stage.listLevel) level.status = MapStatus::open;
    }
}

int DataListMap::FindPassMissionInStage(int stage) const {
    const DataMap* map = AtOrNull(listStage, stage);
    if (!map) return 0;
    const auto locked = std::ranges::count(map->listLevel, MapStatus::locked, &DataLevel::status);
    return static_cast<int>(std::ssize(map->listLevel) - locked);
}

int DataListMap::FindMissionLast() const {
    if (const std::optional<MapPosition> locked = FirstLocked(listStage)) {
        // If the first locked level is stage 2, level 3, the result is 2 * 10 + 3 - 1 = 22. It is
        // -1 when the very first level is locked.
        return locked->stage * levelsPerStage + locked->level - 1;
    }
    if (listStage.empty()) return -1;
    const int lastStage = static_cast<int>(listStage.size()) - 1;
    return lastStage * levelsPerStage + static_cast<int>(listStage.front().listLevel.size()) - 1;
}

MapPosition DataListMap::FindMissionLast2() const {
    // A result of stage 0, level 0 is ambiguous: that level may be locked, or none may be.
    return FirstLocked(listStage).value_or(MapPosition{});
}

int DataListMap::CountPass() const {
    int count = 0;
    // Open levels count too, but not those behind a gap: with open, locked, open, this adds 1
    // while `FindPassMissionInStage` gives 2.
    for (const DataMap& stage : listStage) count += LevelsBeforeLock(stage);
    return count;
}

}  // namespace korvel
