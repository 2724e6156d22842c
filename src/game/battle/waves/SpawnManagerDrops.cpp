/*
 * Throws the pickups of a battle, from dying enemies in the campaign and in survival, and on a
 * timer in the arena. A campaign drop is rolled against a running count of coins and its cap,
 * which `ResetCoinBudget` sets up for the battle's stage and level. A survival drop depends on the
 * tier in force instead. Whatever the source, the pickup comes out of the object pool and is
 * thrown as soon as it is placed.
 */
#include "engine/base/Random.h"
#include "game/battle/drops/CoinInGame.h"
#include "game/battle/drops/DropRules.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {
namespace {

constexpr float arenaDropPeriod = 10;
constexpr float arenaDropScatter = 2;

EnemyRank RankOf(const EnemyControl& enemy) {
    if (enemy.isBoss) return EnemyRank::boss;
    return enemy.IsMiniBoss ? EnemyRank::miniBoss : EnemyRank::common;
}

// Kinds without a case of their own, the arena's among them, come out as a coin. The arena's timer
// takes its templates from `itemArena` and does not pass through here.
const Template& PickupOf(TypeItemDrop kind) {
    const PrefabControl& prefabs = *GameManager::Ins->prefabControl;
    switch (kind) {
        case TypeItemDrop::damage: return prefabs.itemDamage;
        case TypeItemDrop::shield: return prefabs.itemShield;
        case TypeItemDrop::hp: return prefabs.itemHP;
        default: return prefabs.itemCoin;
    }
}

void Throw(Drop drop, Vec2 position) {
    for (int i = 0; i < drop.count; ++i)
        ObjectPool::Spawn<CoinInGame>(PickupOf(drop.kind), position).ThrowCoin();
}

}  // namespace

void SpawnManager::ResetCoinBudget() {
    const MapPosition place = BattlePlace();
    const auto* loot = DataControl::Ins->GetDataItemDrop().Find(place.stage, place.level);
    // A level without a loot entry gets a cap of 0.
    maxCoinEnemy = loot ? loot->maxCoin : 0;
    currentCoinEnemy = 0;
}

void SpawnManager::ThrowCoinInMap(const EnemyControl& enemy) {
    const Vec2 position = enemy.posShowLostHp->WorldPosition();
    if (BattleMode() == ModeGame::Campaign) {
        const int coins = RollCampaignCoins(RankOf(enemy), currentCoinEnemy, maxCoinEnemy);
        // Counted at once, so that the next enemy's roll sees what this one has used of the cap.
        currentCoinEnemy += coins;
        Throw({TypeItemDrop::coin, coins}, position);
    } else if (BattleMode() == ModeGame::Servival) {
        Throw(RollSurvivalDrop(survivalTier, enemy.coinDrop), position);
    }
}

void SpawnManager::SpawnCoinInMap(Vec2 position) {
    Throw({TypeItemDrop::coin, 1}, position);
}

void SpawnManager::SpawnItemArena() {
    // The loop never ends by itself; the handle is what `StopItemArena` stops it by.
    if (BattleMode() == ModeGame::Arena) Rerun(arenaDrops, DropArenaItems());
}

Routine SpawnManager::DropArenaItems() {
    while (true) {
        // The wait comes first, so nothing falls until ten seconds after the start.
        co_await Seconds(arenaDropPeriod);
        const std::vector<Template>& pickups = GameManager::Ins->prefabControl->itemArena;
        const Template& pickup = pickups.at(Random::Range(0, static_cast<int>(pickups.size())));
        const Vec2 scatter{Random::Range(-arenaDropScatter, arenaDropScatter), 0};
        ObjectPool::Spawn<CoinInGame>(pickup, posSpawnItem + scatter).ThrowItem();
    }
}

}  // namespace korvel
