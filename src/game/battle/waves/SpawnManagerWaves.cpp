/*
 * Plays the waves of the level in hand, from the first release to the victory screen.
 * `ReleaseWave` sends out a whole wave or its first part, and each death reported to `SpawnWave`
 * leads to `AdvanceWave`, which decides whether the second part, the next wave or the end is due.
 * `phase` and the counts of living and pending enemies are the state they share. The phase is
 * changed before a routine is started, so that deaths during its pauses cannot start it twice.
 */
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/render/Graphic.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/battle/waves/WaveRules.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/SlowMotion.h"

namespace korvel {
namespace {

constexpr float breatherSeconds = 1;
constexpr float waveBannerSeconds = 1;
constexpr float finalBannerSeconds = 2;
// Twenty enemies of one entry thus take about a second to appear.
constexpr float secondsBetweenEnemies = 0.05f;
constexpr float bossWarningSeconds = 4;
constexpr float miniBossScale = 1.5f;
constexpr float bossRiftScale = 1.8f;
/// A newcomer that is higher above the ground than this comes out of the air.
constexpr float groundRiftReach = 0.4f;
constexpr float victorySlowSeconds = 1;
constexpr float victoryFadeSeconds = 1;
constexpr float secondsUntilVictoryScreen = 3;

Template TemplateOf(const EnemyInfo& entry) {
    return GameManager::Ins->enemyPrefab->GetEnemy(entry.enemyType, entry.IsMiniBoss);
}

}  // namespace

const TurnInfo& SpawnManager::Wave() const {
    return AtClamped(levelSelected.listTurn, currentWave);
}

bool SpawnManager::IsLastWave() const {
    // The signed size keeps the comparison free of mixed signs. A level without waves counts as
    // being at its last.
    return currentWave + 1 >= std::ssize(levelSelected.listTurn);
}

void SpawnManager::ResetWaves() {
    phase = WavePhase::idle;
    currentWave = 0;
    countEnemy = 0;
    pendingEnemies = 0;
    // Lets the boss make an entrance again in the battle that follows.
    isSpawningBoss = false;
}

void SpawnManager::SpawnEnemyInLoading() {
    for (const TurnInfo& wave : levelSelected.listTurn) {
        for (const EnemyInfo& entry : wave.listEnemy) {
            // The plain template is asked for even if the entry is a mini-boss. Kinds that have
            // none are passed over.
            const Template enemy = GameManager::Ins->enemyPrefab->GetEnemy(entry.enemyType, false);
            if (!enemy) continue;
            // Its pictures too, so that the first of its kind to come does not stall the game.
            Node& instance = ObjectPool::Spawn(enemy);
            PreloadGraphics(instance);
            ObjectPool::Recycle(instance);
        }
    }
}

void SpawnManager::StartSpawnEmemy() {
    // Any phase but idle means that the waves are already running, so a repeated call does
    // nothing.
    if (phase != WavePhase::idle || BattleMode() == ModeGame::Arena) return;
    phase = WavePhase::between;
    Run(BattleMode() == ModeGame::Servival ? OpenSurvivalWave() : ReleaseWave());
}

Routine SpawnManager::ReleaseWave() {
    // Deaths are counted per wave, because the second part waits for a number of them.
    countEnemyDie = 0;
    co_await PauseBeforeRelease();
    if (BattleMode() == ModeGame::Campaign) co_await AnnounceWave();

    if (Wave().StepPercent == 0) {
        for (const EnemyInfo& entry : Wave().listEnemy) Release(entry, entry.count);
        phase = WavePhase::fullyOut;
    } else {
        Log::Debug("Spawn Part 1 ");
        // Kept until the second part, which is worked out from what the first one took.
        firstPart = ShareOutFirstPart(Wave());
        for (size_t i = 0; i < firstPart.size(); ++i) Release(Wave().listEnemy[i], firstPart[i]);
        phase = WavePhase::firstPartOut;
    }
    // If no entry had a known kind, no death would ever come to move the wave on, so it is checked
    // here as well.
    AdvanceWave();
}

Routine SpawnManager::ReleaseSecondPart() {
    if (BattleMode() == ModeGame::Campaign) Log::Debug("Next part Wave {}", currentWave);
    co_await PauseBeforeRelease();

    const std::vector<int> secondPart = ShareOutSecondPart(Wave(), firstPart);
    for (size_t i = 0; i < secondPart.size(); ++i) {
        // `Release` ignores the count for a boss, so an entry with nothing left must be held back
        // here. A boss whose share of the first part was 0 does get through, but `BossEntrance`
        // then finds its flag set and leaves.
        if (secondPart[i] > 0) Release(Wave().listEnemy[i], secondPart[i]);
    }
    phase = WavePhase::fullyOut;
    // Deaths during the pause were counted but could not move the wave on. This check makes up for
    // them.
    AdvanceWave();
}

Routine SpawnManager::PauseBeforeRelease() {
    const bool isCampaign = BattleMode() == ModeGame::Campaign;
    // The first of several campaign waves starts without a pause, while a campaign level with a
    // single wave gets the breather. In other modes the first wave waits one frame, and later ones
    // the full second.
    if (currentWave > 0 || (isCampaign && IsLastWave())) {
        co_await Seconds(breatherSeconds);
    } else if (!isCampaign) {
        co_await NextFrame();
    }
}

Routine SpawnManager::AnnounceWave() {
    if (IsLastWave()) {
        GameManager::Ins->uiGamePlay->FinalWave();
        co_await Seconds(finalBannerSeconds);
    } else {
        GameManager::Ins->uiGamePlay->ShowWave(currentWave + 1);
        co_await Seconds(waveBannerSeconds);
    }
}

/// A boss makes its entrance whatever its share of the part.
void SpawnManager::Release(const EnemyInfo& entry, int count) {
    // An unknown kind is dropped before it is counted, or the wave would wait for an enemy that
    // never comes.
    if (!TemplateOf(entry)) return;
    Run(entry.isBoss ? BossEntrance(entry) : SpawnPart(entry, count));
}

// The entry is copied because the routine goes on after its caller has moved on, when a reference
// could point into a level that has been replaced.
Routine SpawnManager::SpawnPart(EnemyInfo entry, int count) {
    // The whole group is counted before the first one appears. If the first of five dies before
    // the second comes, 0 living and 4 pending still keep the wave open.
    pendingEnemies += count;
    for (int i = 0; i < count; ++i) {
        // The enemy moves from pending to living without a wait in between, so no check can miss
        // it.
        --pendingEnemies;
        SpawnEnemy(entry, i % 2 == 0);
        co_await Seconds(secondsBetweenEnemies);
    }
}

EnemyControl* SpawnManager::SpawnEnemy(const EnemyInfo& entry, bool onTheRight) {
    const Template source = TemplateOf(entry);
    if (!source) return nullptr;

    const CameraControl& camera = *GameManager::Ins->cameraControl;
    const float heroX = playerControl->node().position.x;
    const float x = RollArrivalX(heroX, onTheRight, camera.Left(), camera.Right());
    EnemyControl& enemy = ObjectPool::Spawn<EnemyControl>(source, Vec2(x, posGround.y));
    // Height and scale must be set before `ShowArrival`, which reads both to choose and size the
    // rift.
    if (enemy.isFly) enemy.node().position.y = RollFlyingY(enemy.ofssetY);
    AddEnemyToPool(source);
    ++countEnemy;
    enemy.IsMiniBoss = entry.IsMiniBoss;
    enemy.node().scale = Vec2(entry.IsMiniBoss ? miniBossScale : 1);
    ShowArrival(enemy);
    enemy.Init(entry.EnemyLevel(), entry.enemyType, 0, 0, entry.IsMiniBoss);
    return &enemy;
}

void SpawnManager::ShowArrival(const EnemyControl& enemy) const {
    const PrefabControl& prefabs = *GameManager::Ins->prefabControl;
    const Vec2 feet = enemy.node().position;
    const bool inAir = feet.y > posGround.y + groundRiftReach;
    auto& rift = ObjectPool::Spawn<EffectSkill>(
        inAir ? prefabs.efectSpawnEnemyInAir : prefabs.efectSpawnEnemy, feet);
    rift.node().scale = enemy.isBoss ? Vec2(bossRiftScale) : enemy.node().scale;
    rift.Play();
}

Routine SpawnManager::BossEntrance(EnemyInfo entry) {
    // `exchange` returns the old value: the first boss finds false and goes on, and any later one
    // leaves without being counted.
    if (std::exchange(isSpawningBoss, true)) co_return;
    // Counted before the warning, so that the wave does not pass for empty during those four
    // seconds.
    ++countEnemy;
    GameManager::Ins->screen->warning->SetActive(true);
    co_await Seconds(bossWarningSeconds);
    GameManager::Ins->screen->warning->SetActive(false);

    EnemyControl& boss = ObjectPool::Spawn<EnemyControl>(TemplateOf(entry));
    ShowArrival(boss);
    AddEnemyToPool(TemplateOf(entry));
    boss.Init(entry.EnemyLevel(), entry.enemyType, 0, 0, false);
}

void SpawnManager::SpawnWave() {
    --countEnemy;
    ++countEnemyDie;
    AdvanceWave();
}

/// Moves the wave on if it is due to, after a death or a release.
void SpawnManager::AdvanceWave() {
    // Enemies still waiting to appear count as present.
    const bool isNobodyLeft = countEnemy + pendingEnemies <= 0;
    if (phase == WavePhase::firstPartOut) {
        // `StepPercent` is compared with a number of deaths, not a percentage. At 5, the second
        // part comes with the fifth death, or earlier if nobody is left.
        if (!isNobodyLeft && static_cast<float>(countEnemyDie) < Wave().StepPercent) return;
        phase = WavePhase::between;
        Run(ReleaseSecondPart());
    } else if (phase == WavePhase::fullyOut && isNobodyLeft) {
        EndWave();
    }
}

void SpawnManager::EndWave() {
    phase = WavePhase::between;
    if (!IsLastWave()) {
        ++currentWave;
        Run(ReleaseWave());
    } else if (BattleMode() == ModeGame::Campaign) {
        StartCheckWin();
    } else {
        Run(NextWaveServival());
    }
}

void SpawnManager::StartCheckWin() {
    GameManager& hub = *GameManager::Ins;
    hub.timerManager->DoSlowmotion(victorySlowSeconds);
    // The last enemy can fall while the battle is not being played, for instance after the hero's
    // death. The win then waits for the hero's return.
    if (hub.gameState != GameState::playing) {
        Run(CheckWinAfterRevive());
    } else if (IsTutorialBattle()) {
        Prefs::SetInt(Config::DataIntroStart, 1);
        Time::SetScale(1);
        hub.LoadScene();
    } else if (hub.screen->ClaimResult()) {
        hub.gameState = GameState::win;
        Run(Victory());
    }
}

Routine SpawnManager::CheckWinAfterRevive() {
    co_await Until([this] {
        return GameManager::Ins->gameState == GameState::playing && !playerControl->isDead;
    });
    // Goes through the whole check again, since the choice between the tutorial's end and a
    // victory has not been made yet.
    StartCheckWin();
}

Routine SpawnManager::Victory() {
    SoundManager::FadeMusic(victoryFadeSeconds);
    SoundManager::PlayClip(TypeClip::win);
    co_await Seconds(secondsUntilVictoryScreen);
    if (!IsTutorialBattle()) GameManager::Ins->screen->ShowResult(BattleResult::victory);
}

}  // namespace korvel
