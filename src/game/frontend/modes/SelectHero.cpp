#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// A bare picker that starts whatever battle was last chosen, with one of the first two heroes.
/// Its buttons act at once, without the button pulse or its sound.
class SelectHero : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("player1", player1);
        field("player2", player2);
        field("btnBack", btnBack);
    }

private:
    void OnCreate() override {
        CanvasMenu::HideLoading();
        player1->clicked.Connect(*this, [] { Play(HeroType::Player1); });
        player2->clicked.Connect(*this, [] { Play(HeroType::Player2); });
        btnBack->clicked.Connect(*this, [this] { node().SetActive(false); });
    }

    /// The mode, stage and level stay as `MapControl` holds them.
    static void Play(HeroType hero) {
        MapControl::Ins->heroType = hero;
        CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY);
    }

    Ref<Button> player1;
    Ref<Button> player2;
    Ref<Button> btnBack;
};

REGISTER_COMPONENT(SelectHero);

}  // namespace korvel
