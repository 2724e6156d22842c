#include "engine/scene/Scene.h"
#include "game/core/Config.h"

namespace korvel {

/// All that the boot scene does once its services are up.
class StartScene : public Component {
    void Start() override { Run(HandOver()); }

    static Routine HandOver() {
        co_await NextFrame();
        Scene::Load(Config::SCENE_MENU);
    }
};

REGISTER_COMPONENT(StartScene);

}  // namespace korvel
