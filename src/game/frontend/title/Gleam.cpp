#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"

namespace korvel {

/// Sends a gleam across a sprite again and again, while its own node is active.
class Gleam : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("sprite", sprite);
        field("seconds", seconds);
        field("pause", pause);
    }

private:
    void OnEnable() override { Run(Sweep()); }

    Routine Sweep() {
        while (true) {
            Tween::Value(*this, -0.5f, 1.5f, seconds, [this](float place) {
                sprite->look.shine = place;
            }).Easing(Ease::linear);
            co_await Seconds(seconds + pause);
        }
    }

    Ref<Sprite> sprite;
    float seconds = 1;
    float pause = 3;
};

REGISTER_COMPONENT(Gleam);

}  // namespace korvel
