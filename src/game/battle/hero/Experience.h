#pragma once

#include <span>
#include <vector>

namespace korvel {

/// A hero's stored level, and the experience gathered within it.
struct HeroLevel {
    int level = 0;
    float exp = 0;

    bool operator==(const HeroLevel&) const = default;
};

/// What a defeat worth `value` earns, with the forge's percentage, the stage's index and the hits
/// of the running combo.
float WeighExp(float value, int expForge, int stage, int comboHits);

/// Where the hero stands after each level-up that its experience pays for. `listNextExp` has the
/// price of leaving each level; beyond its end the bar stays one point short of full.
std::vector<HeroLevel> LevelUps(HeroLevel hero, std::span<const float> listNextExp);

}  // namespace korvel
