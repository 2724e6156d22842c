/*
 * Computes stats, item values and survival rewards from a level or wave by compound growth,
 * keeping no state.
 */
#include "game/battle/hub/StatCurves.h"

#include <cmath>

namespace korvel::StatCurves {
namespace {

// `ratio` and `factor` must describe the same percentage. With 100, 10 and 1.1, level 1 gives 110
// and level 2 gives 121.
float Grow(int level, float start, float ratio, float factor) {
    const float atLevelOne = start * ratio / 100 + start;
    return atLevelOne * std::pow(factor, static_cast<float>(level - 1));
}

}  // namespace

float GetResult(int level, float start, float ratio) {
    return Grow(level, start, ratio, ratio / 100 + 1);
}

float GetDamage(int level, float start) {
    return Grow(level, start, 8, 1.08f);
}

float GetHp(int level, float start) {
    return Grow(level, start, 10, 1.1f);
}

float GetDamageEnemy(int level, float start) {
    return Grow(level, start, 10, 1.1f);
}

float GetHpEnemy(int level, float start) {
    return Grow(level, start, 5, 1.05f);
}

float GetCritHit(int /*level*/, float start) {
    return start;
}

float GetCritRate(int /*level*/, float start) {
    return start;
}

int GetResultItem(int level, int start, std::span<const int> ratio) {
    int value = start;
    // Each step drops its fraction: 10 with ratios 5 and 10 stays 10, then becomes 11.
    for (int step = 0; step < level && step < std::ssize(ratio); ++step)
        value += value * ratio[step] / 100;
    return value;
}

float GetRewardSurvival(int wave) {
    float reward = 100;
    for (int step = 2; step <= wave; ++step) {
        const auto number = static_cast<float>(step);
        // Wave 1 pays 100; wave 2 adds 20 and 7 percent of 100, making 127.
        reward += number * 10 + (number + 5) / 100 * reward;
    }
    return reward;
}

}  // namespace korvel::StatCurves
