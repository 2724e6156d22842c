#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace korvel {

struct RunningTween {
    /// Puts the value at a share of the way, which easings and loops may take beyond 0 to 1.
    using Apply = std::function<void(float)>;
    /// Reads the start value.
    using Begin = std::function<Apply(bool relative)>;

    bool IsRunning() const { return !ended && target && node && (!owner || *owner); }
    void Advance(float seconds);

    Ref<Object> target;
    LifeRef<Node> node;
    std::optional<LifeRef<Component>> owner;
    Begin begin;
    Apply apply;

    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::outQuad;
    int loops = 1;
    int loopsDone = 0;
    LoopKind loopKind = LoopKind::restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;

    Action onStart;
    Action onUpdate;
    Action onLoop;
    Action onComplete;

private:
    float Share(int pass, float t) const;
};

/// Steps the tweens, in the order in which they were made.
class Tweener : public Service<Tweener> {
public:
    void Step();
    /// How often the tweens have been stepped: what one keeps of what they move holds until this
    /// changes.
    static uint64_t Steps() { return Current().steps; }

private:
    friend class Tween;

    std::vector<std::shared_ptr<RunningTween>> tweens;
    uint64_t steps = 0;
};

}  // namespace korvel
