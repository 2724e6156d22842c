/*
 * Works out what a defeat earns and which levels that pays for, as plain functions without stored
 * state.
 */
#include "game/battle/hero/Experience.h"

namespace korvel {

float WeighExp(float value, int expForge, int stage, int comboHits) {
    const float forged = value + static_cast<float>(expForge) * value / 100;
    const float staged = forged + forged * static_cast<float>(stage) / 100;
    return staged + (staged + static_cast<float>(comboHits)) * 0.1f;
}

std::vector<HeroLevel> LevelUps(HeroLevel hero, std::span<const float> listNextExp) {
    const int lastLevel = static_cast<int>(listNextExp.size());
    std::vector<HeroLevel> steps;
    while (hero.level >= 0 && hero.level < lastLevel && hero.exp >= listNextExp[hero.level]) {
        hero.exp -= listNextExp[hero.level++];
        // With prices 100 and 200, level 0 with 350 goes to level 1 with 250, then to level 2 with
        // 199 instead of 50.
        if (hero.level == lastLevel) hero.exp = listNextExp.back() - 1;
        steps.push_back(hero);
    }
    return steps;
}

}  // namespace korvel
