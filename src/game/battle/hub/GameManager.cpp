/*
 * Holds the battle's shared services in one reachable hub and answers which battle is being
 * fought. The scene's data fills the references through `Fields`, and the free functions read
 * `MapControl` and the preferences instead of the hub, so they work without one.
 */
#include "game/battle/hub/GameManager.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/core/time/SlowMotion.h"

namespace korvel {

REGISTER_COMPONENT(GameManager);

void GameManager::Fields(FieldVisitor& field) {
    field("spawnManager", spawnManager);
    field("enemyPrefab", enemyPrefab);
    field("prefabControl", prefabControl);
    field("timerManager", timerManager);
    field("screen", screen);
    field("uiGamePlay", uiGamePlay);
    field("inputControl", inputControl);
    field("cameraControl", cameraControl);
    field("layerEnemy", layerEnemy);
    field("isTest", isTest);
}

void GameManager::OnCreate() {
    // The first hub keeps the place; a later one does not replace it while it is set.
    if (!Ins) Ins = this;
}

void GameManager::LoadScene() {
    Scene::Load(Config::SCENE_MENU);
}

void GameManager::DeletePrefs() {
    Prefs::DeleteAll();
}

ModeGame BattleMode() {
    // Without a `MapControl` the battle counts as a campaign one.
    return MapControl::Ins ? MapControl::Ins->modeGame : ModeGame::Campaign;
}

MapPosition BattlePlace() {
    if (!MapControl::Ins) return {};
    return {MapControl::Ins->stage, MapControl::Ins->Level()};
}

// `BattleMode` does not ask this, so code that treats the tutorial differently must check it as
// well.
bool IsTutorialBattle() {
    return Prefs::GetInt(Config::DataIntroStart) == 0;
}

}  // namespace korvel
