#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// The story of a fresh install. Its pictures get one frame before the loading overlay covers them
/// and the first battle loads.
class IntroStory : public Component {
public:
    void Operations(OperationVisitor& operation) override {
        operation("PlayFirst", [] { PlayFirst(); });
    }

private:
    void Start() override { Run(Tell()); }

    static Routine Tell() {
        co_await NextFrame();
        PlayFirst();
    }

    static void PlayFirst() { CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY); }
};

REGISTER_COMPONENT(IntroStory);

}  // namespace korvel
