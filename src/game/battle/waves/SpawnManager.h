#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/battle/waves/SurvivalTier.h"
#include "game/core/heroes/HeroType.h"
#include "game/core/levels/LevelInfo.h"

namespace korvel {

class Checkpoint;
class EnemyControl;
class PlayerControl;
class Scenery;

/// The director of a battle: it starts and restarts it, plays the waves of its level files and
/// throws its drops. Each of these jobs has a source file of its own.
class SpawnManager : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    // Start and restart

    /// Takes everything off the field and stops the waves. `ReStartMap` follows it.
    void CleanMap();
    /// Puts a fresh hero before the first wave of the level file in hand.
    void ReStartMap(HeroType hero);
    /// A point on the ground.
    Vec2 GetPosFround() const { return posGround; }
    const Checkpoint& FirstCheckpoint() const { return *checkpoints.front(); }

    Ref<PlayerControl> playerControl;
    /// The arena's opponent.
    Ref<PlayerControl> playerControlEnemy;
    HeroType heroType = HeroType::Player1;
    Ref<Scenery> scenery;

    // Waves

    /// Releases the first wave.
    void StartSpawnEmemy();
    /// Counts one enemy of the wave as gone. Enemies report that by `EventID::SpawnWave`.
    void SpawnWave();
    /// Brings in an enemy beside the hero, as one more of the wave. None if its kind is unknown.
    EnemyControl* SpawnEnemy(const EnemyInfo& entry, bool onTheRight = true);
    /// Opens a rift round an enemy that has just been placed, to suit its size and its height.
    void ShowArrival(const EnemyControl& enemy) const;
    /// Notes the template of an enemy that a restart must take off the field.
    void AddEnemyToPool(const Template& enemy) {
        if (std::ranges::find(listEnemy, enemy) == listEnemy.end()) listEnemy.push_back(enemy);
    }
    void StartCheckWin();

    LevelInfo levelSelected;
    /// An index into the level's waves.
    int currentWave = 0;
    /// The wave's living enemies. Whoever calls in followers adds them.
    int countEnemy = 0;

    // Survival, where what the player sees as a wave is a whole level file

    /// Raises the wave's number, and takes up its tier and a level file for it.
    void LoadDataMapServival();

    int currentMapServival = 0;
    SurvivalTier survivalTier;

    // Drops

    /// Throws whatever a dying enemy drops.
    void ThrowCoinInMap(const EnemyControl& enemy);
    void SpawnCoinInMap(Vec2 position);
    /// In the arena, lets a pickup fall every ten seconds from now on.
    void SpawnItemArena();
    void StopItemArena() { arenaDrops.Stop(); }

private:
    /// Deaths move a wave on only while a part is out, never `between` two parts or waves.
    enum class WavePhase { idle, between, firstPartOut, fullyOut };

    void OnCreate() override;
    void Start() override;

    void LoadFirstLevel();
    void LoadLevel(int number);
    void SpawnEnemyInLoading();
    void SpawnPlayer(HeroType hero);
    void SpawnPlayerAI();
    void AimCamera();

    const TurnInfo& Wave() const;
    bool IsLastWave() const;
    void ResetWaves();
    Routine ReleaseWave();
    Routine ReleaseSecondPart();
    Routine PauseBeforeRelease();
    Routine AnnounceWave();
    void Release(const EnemyInfo& entry, int count);
    Routine SpawnPart(EnemyInfo entry, int count);
    Routine BossEntrance(EnemyInfo entry);
    void AdvanceWave();
    void EndWave();
    Routine Victory();
    Routine CheckWinAfterRevive();

    Routine OpenSurvivalWave();
    Routine NextWaveServival();

    void ResetCoinBudget();
    Routine DropArenaItems();

    std::vector<Ref<Checkpoint>> checkpoints;
    /// The tutorial's overlay.
    Ref<Node> intro;
    /// The hero of a battle that no menu has chosen one for.
    HeroType typePlayer = HeroType::Player1;
    Vec2 posGround{0};
    /// Around where the arena's pickups fall from.
    Vec2 posSpawnItem{0};
    std::vector<SurvivalTier> survivalTiers;

    std::vector<Template> listEnemy;
    WavePhase phase = WavePhase::idle;
    /// How many of each entry the wave's first part took.
    std::vector<int> firstPart;
    /// Released, but still waiting for their turn to appear.
    int pendingEnemies = 0;
    int countEnemyDie = 0;
    /// A battle has one boss entrance.
    bool isSpawningBoss = false;
    /// The survival level drawn last.
    int randomOldMap = 0;

    int currentCoinEnemy = 0;
    int maxCoinEnemy = 0;
    RoutineHandle arenaDrops;
};

}  // namespace korvel
