#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/core/levels/EnemyType.h"

namespace korvel {

/// The enemies of one kind in a wave.
struct EnemyInfo {
    void Fields(FieldVisitor& field);

    /// The first of `EnemyLevels`, or 1 when that is empty.
    int EnemyLevel() const { return EnemyLevels.empty() ? 1 : EnemyLevels.front(); }

    bool IsMiniBoss = false;
    bool isBoss = false;
    EnemyType enemyType{};
    /// Files may give these two, but the battle goes by neither.
    PositionType posType = PositionType::left;
    int level = 0;
    int count = 0;
    std::vector<int> EnemyLevels;
};

/// A wave.
struct TurnInfo {
    void Fields(FieldVisitor& field);

    int CountTotalEnemy() const;

    std::string Name;
    std::vector<EnemyInfo> listEnemy;
    /// A count: how many enemies come in the wave's first part.
    float StartPercent = 0;
    /// A count: how many deaths bring the second part. With 0 the whole wave comes at once.
    float StepPercent = 0;
};

/// A level file, "level<N>.json".
struct LevelInfo {
    void Fields(FieldVisitor& field);

    int level = 0;
    std::vector<TurnInfo> listTurn;
};

}  // namespace korvel
