#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// The story of a fresh install, which leads into the first battle by itself or at a tap.
class IntroStory : public Component {
public:
    void Fields(FieldVisitor& field) override { field("readingTime", readingTime); }
    void Operations(OperationVisitor& operation) override {
        operation("PlayFirst", [] { PlayFirst(); });
    }

private:
    void Start() override { Run(Tell()); }

    Routine Tell() {
        co_await Seconds(readingTime);
        PlayFirst();
    }

    static void PlayFirst() { CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY); }

    float readingTime = 0;
};

REGISTER_COMPONENT(IntroStory);

}  // namespace korvel
