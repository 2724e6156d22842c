#pragma once

#include <span>

/// How stats grow with a level. `start` is the value at level 0.
namespace korvel::StatCurves {

/// Grows by `ratio` percent a level.
float GetResult(int level, float start, float ratio);

/// A hero's attack, which bosses' skills follow too.
float GetDamage(int level, float start);
float GetHp(int level, float start);
float GetDamageEnemy(int level, float start);
float GetHpEnemy(int level, float start);

// Critical hits are the same at every level.
float GetCritHit(int level, float start);
float GetCritRate(int level, float start);

/// Grows in whole numbers by each level's own percentage, as far as `ratio` goes.
int GetResultItem(int level, int start, std::span<const int> ratio);
float GetRewardSurvival(int wave);

}  // namespace korvel::StatCurves
