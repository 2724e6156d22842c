#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"

namespace korvel {

/// Sweeps a gleam over the node's sprite from right to left, again and again.
class Reflect : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("time", time);
        field("timeDelay", timeDelay);
    }

private:
    static constexpr float beyondRight = 1.5f;
    static constexpr float beyondLeft = -0.5f;

    /// The sweeps go on while the node is hidden, but end when a pool takes it back.
    void OnEnable() override {
        if (!Tween::IsRunning(*this)) Sweep();
    }

    void Sweep() {
        const Ref<Sprite> sprite = node().Get<Sprite>();
        if (!sprite) return;
        const auto shine = [sprite](float place) { sprite->look.shine = place; };
        Tween::Value(*this, beyondRight, beyondLeft, time, shine)
            .Easing(Ease::linear)
            .Delay(timeDelay)
            .OwnedBy(*sprite)
            .OnComplete([this] { Sweep(); });
    }

    float time = 1;
    float timeDelay = 1;
};

REGISTER_COMPONENT(Reflect);

}  // namespace korvel
