/*
 * Slows the time scale and counts in LateUpdate until the real duration is over.
 */
#include "game/core/time/SlowMotion.h"

#include "engine/base/Time.h"

namespace korvel {
namespace {

constexpr float slowdown = 5;

}  // namespace

REGISTER_COMPONENT(SlowMotion);

void SlowMotion::DoSlowmotion(float seconds, Action callback) {
    IsShowing = true;
    endSlowMotionCallback = std::move(callback);
    duration = seconds;
    timer = 0;
    Time::SetScale(1 / slowdown);
}

void SlowMotion::Stop() {
    if (std::exchange(IsShowing, false)) Time::SetScale(1);
}

void SlowMotion::LateUpdate() {
    if (!IsShowing) return;
    // Undoes the slowdown: 0.02 real seconds arrive as 0.004 and count as 0.02 again.
    timer += Time::Delta() * slowdown;
    if (timer < duration) return;
    Time::SetScale(1);
    IsShowing = false;
    // Emptied before the call, so that the callback can start another slow motion with its own
    // callback.
    if (const Action callback = std::exchange(endSlowMotionCallback, {})) callback();
}

}  // namespace korvel
