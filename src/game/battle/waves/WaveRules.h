#pragma once

#include <vector>

#include "game/core/levels/LevelInfo.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

inline constexpr int tutorialLevelNumber = 999;

/// The N of the campaign level's file, "level<N>.json".
int LevelNumber(MapPosition place);

/// How many enemies of each entry come in a wave's first part. Of several entries the last takes
/// all that the others left, even beyond its own count.
std::vector<int> ShareOutFirstPart(const TurnInfo& wave);

/// What is left of each entry, or nothing at all once the first part was as large as the wave.
std::vector<int> ShareOutSecondPart(const TurnInfo& wave, const std::vector<int>& firstPart);

/// Where an enemy appears: some way to one side of the hero, and clear of both bounds.
float RollArrivalX(float heroX, bool onTheRight, float leftBound, float rightBound);

/// The height at which a flying enemy appears.
float RollFlyingY(float cruisingY);

}  // namespace korvel
