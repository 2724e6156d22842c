#include "game/devtools/BattleShortcut.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr int allTutorialsSeen = 3;

void PrepareHero(const BattleShortcut& battle) {
    HeroInfo& hero = *DataControl::Ins->FindHero(battle.hero);
    HeroInfo2& record = hero.LoadRecord();
    record.isUnlock = true;
    if (battle.heroLevel) record.currentLevel = *battle.heroLevel - 1;
    hero.SaveRecord();
}

void ChooseBattle(const BattleShortcut& battle) {
    MapControl& run = *MapControl::Ins;
    run.modeGame = battle.mode;
    run.heroType = battle.hero;
    run.isContinueTournamnet = battle.mode == ModeGame::Servival && battle.level > 1;
    if (run.isContinueTournamnet) DataControl::SetBestWaveTournament(battle.level);
    if (battle.mode == ModeGame::Campaign) {
        run.stage = (battle.level - 1) / levelsPerStage;
        run.SetLevel((battle.level - 1) % levelsPerStage);
        run.SetMapCurrent(run.stage, run.Level());
    }
}

}  // namespace

void LoadBattle(const BattleShortcut& battle) {
    Prefs::SetInt(Config::DataIntroStart, allTutorialsSeen);
    PrepareHero(battle);
    ChooseBattle(battle);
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
    director.ReStartMap(director.heroType);
}

EnemyControl* SpawnExtraEnemy(EnemyType kind, int level, bool isMiniBoss) {
    EnemyInfo entry{.enemyType = kind, .EnemyLevels = {level}};
    entry.IsMiniBoss = isMiniBoss;
    return GameManager::Ins->spawnManager->SpawnEnemy(entry);
}

std::vector<EnemyControl*> LivingEnemies() {
    std::vector<EnemyControl*> enemies;
    for (const Node* node : Scene::Root().Children()) {
        EnemyControl* enemy = node->Get<EnemyControl>();
        if (enemy && enemy->IsAlive()) enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace korvel
