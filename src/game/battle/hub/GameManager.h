#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/BattleTypes.h"

namespace korvel {

class BattleHud;
class BattlePad;
class BattleScreen;
class CameraControl;
class EnemyPrefab;
class PrefabControl;
class SlowMotion;
class SpawnManager;
struct MapPosition;

/// The battle hub, through which everything in the battle scene finds the scene's services.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Ins;

    void Fields(FieldVisitor& field) override;

    /// Leaves the battle for the menu, at the end of the frame.
    void LoadScene();
    /// Forgets every preference.
    void DeletePrefs();

    Ref<SpawnManager> spawnManager;
    Ref<EnemyPrefab> enemyPrefab;
    Ref<PrefabControl> prefabControl;
    Ref<SlowMotion> timerManager;
    Ref<BattleScreen> screen;
    Ref<BattleHud> uiGamePlay;
    Ref<BattlePad> inputControl;
    Ref<CameraControl> cameraControl;

    /// The layers of enemies' bodies.
    LayerMask layerEnemy;
    /// A developer's switch, read when a hero is enabled.
    bool isTest = false;
    /// Heroes may act.
    bool isReady = false;
    GameState gameState = GameState::menu;

private:
    void OnCreate() override;
};

/// The mode of the battle that is chosen or being fought.
ModeGame BattleMode();
/// Its campaign level.
MapPosition BattlePlace();
/// Until its first battle is over, the game plays the tutorial whatever was chosen.
bool IsTutorialBattle();

}  // namespace korvel
