/*
 * Picks the tier for a survival wave and draws a level file from its range, remembering the last
 * draw so as not to repeat it.
 */
#include "game/battle/waves/SurvivalTier.h"

#include "engine/base/Random.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

void SurvivalTier::Fields(FieldVisitor& field) {
    field("fromWave", fromWave);
    field("ratioDamageSurvival", ratioDamageSurvival);
    field("ratioDropGold", ratioDropGold);
    field("ratioDropItemDamage", ratioDropItemDamage);
    field("ratioDropItemShield", ratioDropItemShield);
    field("ratioFropItemHealing", ratioFropItemHealing);
    field("firstFile", firstFile);
    field("lastFile", lastFile);
}

const SurvivalTier& FindSurvivalTier(const std::vector<SurvivalTier>& tiers, int wave) {
    // The list must not be empty. With tiers from waves 0, 10 and 20, wave 12 ends on the second.
    const SurvivalTier* found = &tiers.back();
    for (const SurvivalTier& tier : tiers) {
        if (wave >= tier.fromWave) found = &tier;
    }
    return *found;
}

int DrawSurvivalFile(const SurvivalTier& tier, int& lastDraw) {
    // Without this a tier of a single file would draw the same number forever.
    const bool hasChoice = tier.lastFile > tier.firstFile;
    int draw = 0;
    do {
        draw = Random::Range(tier.firstFile, tier.lastFile + 1);
    } while (draw == lastDraw && hasChoice);
    // The raw draw is remembered, before a boss level gives way: a 10 is played as 9 but noted as
    // 10.
    lastDraw = draw;
    return draw % levelsPerStage == 0 ? draw - 1 : draw;
}

}  // namespace korvel
