#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// For a popup that starts a survival run without going through the tournament.
class UIServival : public Component {
public:
    void Operations(OperationVisitor& operation) override {
        operation("OnClickPlay", [this] { OnClickPlay(); });
    }

private:
    void OnClickPlay() {
        MapControl::Ins->modeGame = ModeGame::Servival;
        CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY);
        node().SetActive(false);
    }
};

REGISTER_COMPONENT(UIServival);

}  // namespace korvel
