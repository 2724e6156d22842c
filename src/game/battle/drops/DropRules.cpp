/*
 * Decides by chance what a defeated enemy leaves behind, for the campaign and for survival; it
 * only returns the result and spawns nothing.
 */
#include "game/battle/drops/DropRules.h"

#include "engine/base/Random.h"
#include "game/battle/waves/SurvivalTier.h"

namespace korvel {
namespace {

constexpr int campaignCoinChance = 30;
constexpr int bossCoins = 20;
constexpr int miniBossCoins = 10;
constexpr int fewestCoins = 4;
constexpr int mostCoins = 6;

/// Passes for `percent` + 1 rolls in a hundred, which the drop rates are tuned for.
bool RollAtMost(int percent) {
    return Random::Range(0, 100) <= percent;
}

}  // namespace

int RollCampaignCoins(EnemyRank rank, int coinsDropped, int coinBudget) {
    // The budget is compared before this drop is added, so a level that stands exactly at it can
    // still go over.
    if (!RollAtMost(campaignCoinChance) || coinsDropped > coinBudget) return 0;
    if (rank == EnemyRank::boss) return bossCoins;
    if (rank == EnemyRank::miniBoss) return miniBossCoins;
    // The upper end of the range is excluded, so the 1 makes six coins possible.
    return Random::Range(fewestCoins, mostCoins + 1);
}

Drop RollSurvivalDrop(const SurvivalTier& tier, int coinsCarried) {
    // Each roll is made only if those before it failed: with 49 for both gold and damage, gold
    // comes in 50 of 100 cases and damage in 25.
    if (RollAtMost(tier.ratioDropGold)) return {TypeItemDrop::coin, coinsCarried};
    if (RollAtMost(tier.ratioDropItemDamage)) return {TypeItemDrop::damage, 1};
    if (RollAtMost(tier.ratioDropItemShield)) return {TypeItemDrop::shield, 1};
    if (RollAtMost(tier.ratioFropItemHealing)) return {TypeItemDrop::hp, 1};
    return {};
}

}  // namespace korvel
