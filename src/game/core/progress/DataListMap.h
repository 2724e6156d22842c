#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

inline constexpr int stageCount = 10;
inline constexpr int levelsPerStage = 10;

/// The `status` of a stage or a level.
namespace MapStatus {
inline constexpr int locked = 0;
inline constexpr int open = 1;
inline constexpr int passed = 2;
}  // namespace MapStatus

/// A place in the campaign; both count from 0.
struct MapPosition {
    int stage = 0;
    int level = 0;

    bool operator==(const MapPosition&) const = default;
};

struct DataLevel {
    void Fields(FieldVisitor& field);

    int id = 0;
    int status = MapStatus::locked;
    /// The gems for the first victory have been paid.
    bool isReward = false;
    /// The best so far.
    int star = 0;
    /// Whether the reward for one, two and three stars has been paid.
    std::array<bool, 3> isRewardStone{};
    std::array<bool, 3> isRewardCoins{};
};

/// A stage.
struct DataMap {
    void Fields(FieldVisitor& field);

    std::string nameMap;
    int status = MapStatus::locked;
    std::vector<DataLevel> listLevel;
};

/// The campaign's progress, saved as `Config::DATA_MAP` by whoever changes it.
struct DataListMap {
    void Fields(FieldVisitor& field);

    static DataListMap Load();
    bool Save() const;

    /// Null when there is no such level.
    DataLevel* FindLevel(int stage, int level);

    /// Records a victory, opens the level after it and moves `MapControl` on to that one. With
    /// `isHack` the first victory's gems stay unpaid.
    void OpenNextMap(int stage, int level, bool isHack, int star);

    /// Makes every level open, passed ones too. Stages keep their status.
    void OpenFullMap();

    /// How many levels of the stage are not locked.
    int FindPassMissionInStage(int stage) const;
    /// The number, from 0 and ten to a stage, of the level before the first locked one.
    int FindMissionLast() const;
    /// The first locked level, or the very first level when none is locked.
    MapPosition FindMissionLast2() const;
    /// How many levels come before their stage's first locked one.
    int CountPass() const;

    /// The level last started, and its stage.
    int currentMapPlaying = 0;
    int currentStage = 0;
    std::vector<DataMap> listStage;
};

}  // namespace korvel
