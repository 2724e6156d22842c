#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// For a bare picker that starts whatever battle was last chosen, with one of the first two heroes.
class SelectHero : public Component {
public:
    void Fields(FieldVisitor& field) override { field("loading", loading); }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickPlayer1", [] { Play(HeroType::Player1); });
        operation("OnClickPlayer2", [] { Play(HeroType::Player2); });
    }

private:
    void OnCreate() override { loading->SetActive(false); }

    static void Play(HeroType hero) {
        MapControl::Ins->heroType = hero;
        CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY);
    }

    Ref<Node> loading;
};

REGISTER_COMPONENT(SelectHero);

}  // namespace korvel
