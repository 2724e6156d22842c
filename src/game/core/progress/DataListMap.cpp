#include "game/core/progress/DataListMap.h"

#include <optional>

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "game/core/events/EventDispatcher.h"
#include "game/core/progress/MapControl.h"

namespace korvel {

namespace {

constexpr int firstVictoryQuest = 1;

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
    const int tiers = std::min(star, static_cast<int>(level.isRewardCoins.size()));
    for (int tier = 0; tier < tiers; ++tier) {
        level.isRewardCoins[tier] = true;
        level.isRewardStone[tier] = true;
    }
    level.star = std::max(level.star, tiers);
}

void MoveOn(MapControl& run, DataListMap::Opened opened) {
    if (opened == DataListMap::Opened::Level) {
        run.SetLevel(run.Level() + 1);
    } else if (opened == DataListMap::Opened::Stage) {
        ++run.stage;
        run.SetLevel(0);
    }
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
    if (!won->isReward) EventDispatcher::Post(EventID::DailyQuest, firstVictoryQuest);
    won->status = MapStatus::passed;
    if (!isHack) won->isReward = true;
    MoveOn(*MapControl::Ins, OpenAfter(stage, level));
}

DataListMap::Opened DataListMap::OpenAfter(int stage, int level) {
    if (DataLevel* next = FindLevel(stage, level + 1)) {
        next->status = MapStatus::open;
        return Opened::Level;
    }
    DataLevel* first = FindLevel(stage + 1, 0);
    if (!first) return Opened::Nothing;
    listStage[stage + 1].status = MapStatus::open;
    first->status = MapStatus::open;
    return Opened::Stage;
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
        return locked->stage * levelsPerStage + locked->level - 1;
    }
    if (listStage.empty()) return -1;
    const int lastStage = static_cast<int>(listStage.size()) - 1;
    return lastStage * levelsPerStage + static_cast<int>(listStage.front().listLevel.size()) - 1;
}

MapPosition DataListMap::FindMissionLast2() const {
    return FirstLocked(listStage).value_or(MapPosition{});
}

int DataListMap::CountPass() const {
    int count = 0;
    for (const DataMap& stage : listStage) count += LevelsBeforeLock(stage);
    return count;
}

}  // namespace korvel
