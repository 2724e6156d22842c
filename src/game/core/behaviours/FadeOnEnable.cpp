#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Config.h"

namespace korvel {

/// Fades in the node's group, or else its image, whenever it is shown. It runs on real time.
class FadeOnEnable : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("time", time);
        field("delay", delay);
        field("isFirstTime", isFirstTime);
    }

private:
    void OnEnable() override {
        if (isFirstTime && std::exchange(hasFaded, true)) return;
        if (Group* group = node().Get<Group>()) {
            group->alpha = 0;
            groupFade.Kill();
            groupFade = Tween::Fade(*group, 1, time).Delay(delay).Unscaled();
        } else if (Image* image = node().Get<Image>()) {
            Tween::Kill(*image);
            image->color = Config::colorFade;
            Tween::Fade(*image, 1, time).Unscaled();
        }
    }

    float time = 0.3f;
    /// Only a group waits.
    float delay = 0.3f;
    /// Fades at the first showing only.
    bool isFirstTime = false;
    bool hasFaded = false;
    Tween groupFade;
};

REGISTER_COMPONENT(FadeOnEnable);

}  // namespace korvel
