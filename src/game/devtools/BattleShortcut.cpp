/*
 * Sets up a battle by writing the state that the menus would otherwise leave behind, then loads
 * the gameplay scene. LoadBattle stores the preferences, the hero's record, the run's choices and,
 * if asked, an arena match, all before the load. The other functions work on the battle that is
 * then running. Those that go through GameManager need its instance, so wait for IsBattlePlayable
 * first.
 */
#include "game/devtools/BattleShortcut.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/bag/Bag.h"

namespace korvel {
namespace {

constexpr int allTutorialsSeen = 3;
constexpr int levelWithEverySkill = 12;
constexpr int legendarySkin = 3;

// The hero must be one that DataControl knows, as the result of the search is used directly.
void PrepareHero(const BattleShortcut& battle) {
    HeroInfo& hero = *DataControl::Ins->FindHero(battle.hero);
    HeroInfo2& record = hero.LoadRecord();
    record.isUnlock = true;
    // The record counts levels from 0, so level 12 is stored as 11.
    if (battle.heroLevel) record.currentLevel = *battle.heroLevel - 1;
    hero.SaveRecord();
}

void ChooseBattle(const BattleShortcut& battle) {
    MapControl& run = *MapControl::Ins;
    run.modeGame = battle.mode;
    run.heroType = battle.hero;
    // Wave 1 is an ordinary start; a survival run from wave 2 on counts as a continuation.
    run.isContinueTournamnet = battle.mode == ModeGame::Servival && battle.level > 1;
    // The continuation starts from the saved best wave, so that becomes the wave asked for, even
    // below a better one that the save holds.
    if (run.isContinueTournamnet) Prefs::SetInt(Config::HightWave, battle.level);
    if (battle.mode == ModeGame::Campaign) {
        // Stage and level both count from 0 here. If a stage had 7 levels, level 8 would be stage
        // 1, level 0.
        run.stage = (battle.level - 1) / levelsPerStage;
        run.SetLevel((battle.level - 1) % levelsPerStage);
        run.countSlot = Bag::CountFreeSlots();
        run.SetMapCurrent(run.stage, run.Level());
    }
}

void MakeUpMatch(HeroType opponent) {
    // A match that already exists is reused. A new one has to be kept across scenes, because the
    // gameplay scene is loaded after this.
    if (!ArenaMatch::Ins) {
        Node& lobby = Scene::Create("MadeUpMatch");
        Scene::KeepAcrossScenes(lobby);
        ArenaMatch::Ins = lobby.Add<ArenaMatch>();
    }
    // The whole record is emptied first, so nothing of an earlier opponent remains in the fields
    // that are not set below.
    LeaderboardArenaInfo& record = ArenaMatch::Ins->enemyInfo = {};
    record.username = "Sparring Partner";
    // The record's hero number is one below the value of the enumeration.
    record.hero_arena = static_cast<int>(opponent) - 1;
    record.level = levelWithEverySkill;
    record.skin_arena = legendarySkin;
    // It brings a pet, as most players do.
    record.pet = static_cast<int>(TypePet::pet3);
}

}  // namespace

void LoadBattle(const BattleShortcut& battle) {
    Prefs::SetInt(Config::DataIntroStart, allTutorialsSeen);
    PrepareHero(battle);
    ChooseBattle(battle);
    if (battle.opponent) MakeUpMatch(*battle.opponent);
    Scene::Load(Config::SCENE_GAMEPLAY);
}

bool IsBattlePlayable() {
    return !Scene::IsLoading() && GameManager::Ins &&
           GameManager::Ins->gameState == GameState::playing;
}

void RestartBattle() {
    SpawnManager& director = *GameManager::Ins->spawnManager;
    SoundManager::Stop(TypeAudioGroup::fx);
    director.CleanMap();
    // The same hero type is handed back, so the restart does not change who fights.
    director.ReStartMap(director.heroType);
}

void ChargePet(TypePet pet) {
    constexpr int plentyOfContacts = 100;
    // LoadUsePet is not told which pet to use, so the choice is stored before the call.
    Prefs::SetInt(Config::DATA_EQUIP_PET, static_cast<int>(pet));
    BattleHud& hud = *GameManager::Ins->uiGamePlay;
    hud.LoadUsePet();
    // The gauge is filled through the hud's own check, repeated 100 times, instead of being set
    // directly.
    for (int contact = 0; contact < plentyOfContacts; ++contact) hud.CheckUsePet();
}

EnemyControl* SpawnExtraEnemy(EnemyType kind, int level, bool isMiniBoss) {
    // The list of levels holds just the one asked for.
    EnemyInfo entry{.enemyType = kind, .EnemyLevels = {level}};
    entry.IsMiniBoss = isMiniBoss;
    return GameManager::Ins->spawnManager->SpawnEnemy(entry);
}

std::vector<EnemyControl*> LivingEnemies() {
    std::vector<EnemyControl*> enemies;
    // Looks only at the direct children of the scene's root; an enemy nested deeper is not found.
    // The pointers are borrowed from the nodes.
    for (const Node* node : Scene::Root().Children()) {
        EnemyControl* enemy = node->Get<EnemyControl>();
        if (enemy && enemy->IsAlive()) enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace korvel
