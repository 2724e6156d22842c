#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/core/toolbox/Buttons.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// For a popup that starts a survival run without going through the tournament.
class UIServival : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("btnPlay", btnPlay);
        field("btnClose", btnClose);
        field("txtScore", txtScore);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickPlay", [this] { OnClickPlay(); });
    }

private:
    void OnCreate() override {
        if (btnPlay) Extension::OnClick(*btnPlay, *this, [this] { OnClickPlay(); });
        if (btnClose) Extension::OnClick(*btnClose, *this, [this] { node().SetActive(false); });
    }

    void OnClickPlay() {
        MapControl::Ins->modeGame = ModeGame::Servival;
        CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY);
        node().SetActive(false);
    }

    Ref<Button> btnPlay;
    Ref<Button> btnClose;
    /// Laid out with the popup; nothing writes it.
    Ref<Text> txtScore;
};

REGISTER_COMPONENT(UIServival);

}  // namespace korvel
