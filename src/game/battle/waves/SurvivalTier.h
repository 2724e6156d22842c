#pragma once

#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

/// How hard a stretch of a survival run is, and what its enemies drop. Ratios are in percent.
struct SurvivalTier {
    void Fields(FieldVisitor& field);

    /// It holds once this many waves are behind the hero.
    int fromWave = 0;
    /// Added to every enemy's attack and health.
    int ratioDamageSurvival = 0;
    int ratioDropGold = 0;
    int ratioDropItemDamage = 0;
    int ratioDropItemShield = 0;
    int ratioFropItemHealing = 0;
    /// The level files that its waves are drawn from, both included.
    int firstFile = 1;
    int lastFile = 1;
};

/// The tier that follows `wave`, from tiers in rising order. One before them all gets the hardest.
const SurvivalTier& FindSurvivalTier(const std::vector<SurvivalTier>& tiers, int wave);

/// Draws one of the tier's level files, but not the number drawn last time, which it updates.
/// Every tenth level is a boss's, and gives way to the one before it.
int DrawSurvivalFile(const SurvivalTier& tier, int& lastDraw);

}  // namespace korvel
