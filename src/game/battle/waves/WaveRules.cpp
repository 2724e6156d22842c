/*
 * Holds the arithmetic of the waves, which keeps no state between calls. The two sharing functions
 * belong together: the second takes the first's result for the same wave, entry by entry. The
 * arrival functions roll a place from the hero's position, the bounds or the cruising height they
 * are given.
 */
#include "game/battle/waves/WaveRules.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace korvel {
namespace {

constexpr int nearestArrival = 3;
constexpr int farthestArrival = 10;
constexpr float boundClearance = 3;
constexpr float flyingScatter = 0.3f;

int Limited(int share, const EnemyInfo& entry) {
    return std::max(0, std::min(share, entry.count));
}

}  // namespace

// Stage and level count from 0 and the number from 1, so stage 0, level 3 is number 4.
int LevelNumber(MapPosition place) {
    return place.stage * levelsPerStage + place.level + 1;
}

std::vector<int> ShareOutFirstPart(const TurnInfo& wave) {
    const std::vector<EnemyInfo>& entries = wave.listEnemy;
    // Used as a number of enemies, not a percentage.
    int left = static_cast<int>(wave.StartPercent);
    if (entries.empty()) return {};
    if (entries.size() == 1) return {Limited(left, entries.front())};

    std::vector<int> shares;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        // With 5 to share and a first entry of 3, a roll of 4 is cut to 3, and 2 are left for the
        // rest.
        shares.push_back(Limited(Random::Range(0, left + 1), entries[i]));
        left -= shares.back();
    }
    shares.push_back(std::max(0, left));
    return shares;
}

std::vector<int> ShareOutSecondPart(const TurnInfo& wave, const std::vector<int>& firstPart) {
    std::vector<int> shares;
    int left = 0;
    for (size_t i = 0; i < firstPart.size(); ++i) {
        const int remainder = wave.listEnemy[i].count - firstPart[i];
        // Negative remainders count here too. Entries of 3 and 4 with a first part of 1 and 6
        // leave 2 and -2, which makes 0 and so no second part.
        left += remainder;
        shares.push_back(std::max(0, remainder));
    }
    return left > 0 ? shares : std::vector<int>();
}

float RollArrivalX(float heroX, bool onTheRight, float leftBound, float rightBound) {
    const auto distance = static_cast<float>(Random::Range(nearestArrival, farthestArrival + 1));
    const float x = onTheRight ? heroX + distance : heroX - distance;
    // With the hero at 0 and the right bound at 8, a roll of 10 is pulled back to 5. The left
    // bound is applied last and wins if the two are too close together.
    return std::max(leftBound + boundClearance, std::min(x, rightBound - boundClearance));
}

float RollFlyingY(float cruisingY) {
    return cruisingY + Random::Range(-flyingScatter, flyingScatter);
}

}  // namespace korvel
