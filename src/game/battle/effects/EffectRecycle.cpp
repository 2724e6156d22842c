/*
 * Starts the figure's clip on enabling, and times the return to the pool.
 */
#include "game/battle/effects/EffectRecycle.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/render/Particles.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

REGISTER_COMPONENT(EffectRecycle);

void EffectRecycle::OnEnable() {
    auto* figure = node().GetInChildren<AnimatedFigure>();
    if (figure) figure->Play(0, animationName, false);

    // Particles set the time even if a figure plays as well. With neither, no return is scheduled
    // here.
    if (const auto* particles = node().Get<Particles>()) {
        HideAfter(particles->duration);
    } else if (figure) {
        HideAfter(figure->ClipLength(animationName));
    }
}

void EffectRecycle::HideAfter(float seconds) {
    Extension::StartDelayMethod(*this, seconds, [this] { ObjectPool::Recycle(node()); });
}

}  // namespace korvel
