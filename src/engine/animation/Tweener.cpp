/*
 * Moves each running tween on by one step's time and derives its value from the total time
 * elapsed. Step calls Advance, which reads the start value once the delay is over, applies the
 * Share reached and then runs callbacks. These may end the tween, so IsRunning is asked again in
 * between.
 */
#include "engine/animation/Tweener.h"

#include "engine/base/Time.h"

namespace korvel {

float RunningTween::Share(int pass, float t) const {
    if (loopKind == LoopKind::yoyo && pass % 2 == 1) return Eased(ease, 1 - t);
    return Eased(ease, t) + static_cast<float>(loopKind == LoopKind::incremental ? pass : 0);
}

void RunningTween::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay) return;

    // Any callback may kill this tween or recycle its target.
    const auto tell = [this](const Action& action) {
        if (action && IsRunning()) action();
    };
    if (!apply) {
        apply = begin(relative);
        tell(onStart);
        if (!IsRunning()) return;
    }

    // With delay 1, duration 2 and elapsed 4 this is 1.5: halfway through pass 1, counted from 0.
    const double passes =
        duration > 0 ? (elapsed - delay + Time::slack) / duration : std::max(loops, 1);
    const bool finished = loops != Tween::forever && passes >= loops;
    const int whole = finished ? loops : static_cast<int>(passes);
    apply(finished ? Share(loops - 1, 1) : Share(whole, static_cast<float>(passes - whole)));
    tell(onUpdate);
    for (; loopsDone < whole; ++loopsDone) tell(onLoop);

    if (!finished || !IsRunning()) return;
    // Set before the callback, which must find the tween no longer running; `tell` would skip it
    // by now.
    ended = true;
    if (onComplete) onComplete();
}

void Tweener::Step() {
    ++steps;
    // The count is fixed first, so tweens made by callbacks wait for the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        RunningTween& tween = *tweens[i];
        const float seconds = tween.unscaled ? Time::RealDelta() : Time::Delta();
        if (seconds > 0 && !tween.paused && tween.IsRunning()) tween.Advance(seconds);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace korvel
