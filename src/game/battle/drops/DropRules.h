#pragma once

#include "game/core/BattleTypes.h"

namespace korvel {

struct SurvivalTier;

enum class EnemyRank { common, miniBoss, boss };

/// Pickups of one kind.
struct Drop {
    TypeItemDrop kind = TypeItemDrop::coin;
    int count = 0;
};

/// How many coins an enemy of the campaign drops. None once the level has overspent its budget.
int RollCampaignCoins(EnemyRank rank, int coinsDropped, int coinBudget);

/// Either the coins that the enemy carries, or one buff, or nothing.
Drop RollSurvivalDrop(const SurvivalTier& tier, int coinsCarried);

}  // namespace korvel
