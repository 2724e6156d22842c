/*
 * Builds a battle around the hero and clears it away again. Start settles the mode, loads the
 * level or survival data and goes on to ReStartMap, which resets the waves, spawns the hero and,
 * in the arena, an opponent, and opens the checkpoints. CleanMap stops what is running and returns
 * spawned nodes to the pool. Projectiles and other parts of the battle find the hero through
 * `playerControl`, which SpawnPlayer replaces on each restart.
 */
#include "game/battle/waves/SpawnManager.h"

#include <fmt/core.h>

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hero/HeroDriver.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/Scenery.h"
#include "game/battle/waves/Checkpoint.h"
#include "game/battle/waves/WaveRules.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/saves/SaveFiles.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/SlowMotion.h"

namespace korvel {
namespace {

constexpr float heroStartX = -2.81f;
constexpr float opponentStartX = 5;
constexpr float fieldOfView = 43;
constexpr float arenaFieldOfView = 50;
constexpr Vec2 followOffset{0, -1};
constexpr float musicFadeSeconds = 3;
constexpr float musicVolume = 0.6f;

// Without a MapControl there is no tournament to continue, and the battle starts from its own
// fields.
bool ContinuesTournament() {
    return MapControl::Ins && MapControl::Ins->isContinueTournamnet;
}

/// Never a pooled one, which may have been a clone or an opponent, or have died in mid-skill.
PlayerControl& SpawnFreshHero(HeroType hero, Vec2 position) {
    const Template& prefab = DataControl::Ins->LoadDataHero(hero)->prefab;
    // Must come before the spawn, so that the pool has no old copy of this prefab to hand out.
    ObjectPool::DestroyPooled(prefab);
    return ObjectPool::Spawn<PlayerControl>(prefab, position);
}

// Runs when loading ends, not when SpawnPlayer registers it, and reads `playerControl` only then.
// The hero must have been spawned by that time.
void Appear() {
    const GameManager& hub = *GameManager::Ins;
    hub.spawnManager->playerControl->StartAppear();
    hub.screen->ReplayControls();
    if (BattleMode() == ModeGame::Arena) hub.uiGamePlay->ReadyArena();
}

}  // namespace

REGISTER_COMPONENT(SpawnManager);

void SpawnManager::Fields(FieldVisitor& field) {
    field("checkpoints", checkpoints);
    field("scenery", scenery);
    field("intro", intro);
    field("typePlayer", typePlayer);
    field("posGround", posGround);
    field("posSpawnItem", posSpawnItem);
    field("currentMapServival", currentMapServival);
    field("survivalTier", survivalTiers);
}

// AimCamera takes the first checkpoint without a test, so an empty list has to be caught here.
std::string SpawnManager::Problem() const {
    if (checkpoints.empty()) return "it needs a checkpoint";
    return survivalTiers.empty() ? "it needs a survivalTier" : "";
}

void SpawnManager::OnCreate() {
    EventDispatcher::RegisterListener(EventID::SpawnWave, *this, [this] { SpawnWave(); });
}

// The mode is settled first, because the scenery, the level and the arena set-up below all depend
// on it. The level is loaded before SpawnEnemyInLoading and ReStartMap. Without a MapControl the
// hero is `typePlayer`.
void SpawnManager::Start() {
    if (IsTutorialBattle() && MapControl::Ins) MapControl::Ins->modeGame = ModeGame::Campaign;
    if (intro) intro->SetActive(IsTutorialBattle());
    scenery->Show(BattleMode(), IsTutorialBattle() ? 0 : BattlePlace().stage);
    LoadFirstLevel();
    SpawnEnemyInLoading();
    ReStartMap(MapControl::Ins ? MapControl::Ins->heroType : typePlayer);
}

// An arena battle matches neither branch and loads nothing.
void SpawnManager::LoadFirstLevel() {
    if (BattleMode() == ModeGame::Campaign) {
        LoadLevel(IsTutorialBattle() ? tutorialLevelNumber : LevelNumber(BattlePlace()));
    } else if (BattleMode() == ModeGame::Servival) {
        // The best wave is turned into an index from 0: a best wave of 7 gives 6, and 0 stays at 0
        // thanks to the max.
        if (ContinuesTournament())
            currentMapServival = std::max(0, DataControl::BestWaveTournament() - 1);
        LoadDataMapServival();
        GameManager::Ins->uiGamePlay->SetWave(currentMapServival);
    }
}

// A `number` of 3 reads level3.json and replaces the level held in `levelSelected`.
void SpawnManager::LoadLevel(int number) {
    levelSelected = MyUtils::LoadGameDataResource<LevelInfo>(fmt::format("level{}.json", number),
                                                             MyUtils::LevelPassword());
}

// Routines stop first, so that none of them goes on working on a map that is being emptied.
void SpawnManager::CleanMap() {
    StopRoutines();
    ResetWaves();
    scenery->Pause();
    GameManager::Ins->timerManager->Stop();
    GameManager::Ins->screen->warning->SetActive(false);

    // The exchange empties `listEnemy` before the loop, so the next battle starts with a fresh
    // list.
    for (const Template& enemy : std::exchange(listEnemy, {})) ObjectPool::RecycleAll(enemy);
    // The hero's data is saved while he is still in play, ahead of the call that recycles
    // everything. He may be missing if no battle was set up.
    if (playerControl) playerControl->SaveData();
    ObjectPool::RecycleAll();
}

// Loads no level, so a restart plays the one that is already in place. It resets the waves itself
// because Start comes here without a CleanMap.
void SpawnManager::ReStartMap(HeroType hero) {
    GameManager& hub = *GameManager::Ins;
    const bool isArena = BattleMode() == ModeGame::Arena;
    hub.gameState = GameState::menu;
    // An arena battle begins unready, while the other modes are ready at once.
    hub.isReady = !isArena;
    scenery->Pause();
    ResetWaves();
    ResetCoinBudget();

    // The hero comes before the opponent, because SpawnPlayer sets the `heroType` that a test
    // match copies.
    SpawnPlayer(hero);
    if (isArena) SpawnPlayerAI();
    hub.screen->imgDirection->SetActive(true);
    for (const Ref<Checkpoint>& checkpoint : checkpoints) {
        checkpoint->OpenWave(true);
        checkpoint->node().SetActive(true);
    }

    // The battle music waits in the callback until the 3 seconds of fading are over, so the two
    // tracks do not overlap.
    SoundManager::FadeMusic(musicFadeSeconds, *this,
                            [] { SoundManager::PlayMusic(TypeClip::musicGamePlay, musicVolume); });
    SpawnItemArena();
}

// The order matters after the spawn: AimCamera follows a point on the new hero, and LoadDataHero
// comes before his level and skill data are handed to the controls. The score is set before
// UpdateScore shows it.
void SpawnManager::SpawnPlayer(HeroType hero) {
    const GameManager& hub = *GameManager::Ins;
    hub.screen->onLoadingEnd = Appear;
    hub.screen->Loading();
    hub.screen->imgBlood->SetActive(false);

    heroType = hero;
    playerControl = SpawnFreshHero(hero, {heroStartX, posGround.y});
    AimCamera();
    playerControl->LoadDataHero();
    playerControl->score = ContinuesTournament() ? DataControl::HighScoreTournament() : 0;
    hub.uiGamePlay->UpdateScore();
    // Spawning each skill object and recycling it at once puts a copy in the pool, so its first
    // use in battle need not create one.
    for (const Template& skillObject : playerControl->listObjectSkill)
        ObjectPool::Recycle(ObjectPool::Spawn(skillObject));
    hub.inputControl->LoadSkill(playerControl->level, playerControl->dataHero->dataSkill);
}

// Needs an ArenaMatch. The opponent starts at x = 5 and the hero at -2.81, which leaves 7.81 units
// between them. Init is skipped if no driver comes back.
void SpawnManager::SpawnPlayerAI() {
    const ArenaMatch& match = *ArenaMatch::Ins;
    const HeroType opponent = match.isTest ? heroType : match.OpponentHero();
    playerControlEnemy = SpawnFreshHero(opponent, {opponentStartX, posGround.y});
    if (HeroDriver* driver = playerControlEnemy->ReplaceDriver("PlayerAIPVP")) driver->Init();
}

void SpawnManager::AimCamera() {
    CameraControl& camera = *GameManager::Ins->cameraControl;
    // The arena gets a wider view and returns early, so no follow target or bounds are set there.
    if (BattleMode() == ModeGame::Arena) {
        camera.MainCamera().fieldOfView = arenaFieldOfView;
        return;
    }
    camera.MainCamera().fieldOfView = fieldOfView;
    camera.SetTarget(*playerControl->posFollow, followOffset);
    camera.SetBound(checkpoints.front()->RightX(), checkpoints.front()->LeftX());
    // Snapping comes last, once the target and the bounds are in place.
    camera.Rig().Snap();
}

}  // namespace korvel
