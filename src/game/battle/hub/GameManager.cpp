#include "game/battle/hub/GameManager.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/core/time/SlowMotion.h"

namespace korvel {

REGISTER_COMPONENT(GameManager);

void GameManager::Fields(FieldVisitor& field) {
    field("prefabControl", prefabControl);
    field("timerManager", timerManager);
    field("cameraControl", cameraControl);
    field("layerEnemy", layerEnemy);
    field("isTest", isTest);
}

void GameManager::OnCreate() {
    if (!Ins) Ins = this;
}

void GameManager::LoadScene() {
    Scene::Load(Config::SCENE_MENU);
}

void GameManager::DeletePrefs() {
    Prefs::DeleteAll();
}

ModeGame BattleMode() {
    return MapControl::Ins ? MapControl::Ins->modeGame : ModeGame::Campaign;
}

MapPosition BattlePlace() {
    if (!MapControl::Ins) return {};
    return {MapControl::Ins->stage, MapControl::Ins->Level()};
}

bool IsTutorialBattle() {
    return Prefs::GetInt(Config::DataIntroStart) == 0;
}

}  // namespace korvel
