/*
 * Builds callbacks after game time on the one routine Delay, and offers a wait in real time.
 */
#include "game/core/toolbox/Delays.h"

namespace korvel {

RoutineHandle Extension::StartDelayMethod(Component& owner, float seconds, Action callback) {
    // The owner runs the routine, which ties the wait to it.
    return owner.Run(Delay(seconds, std::move(callback)));
}

Routine Extension::Delay(float seconds, Action callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

Routine MyUtils::WaitForSecondsThenExecute(Action action, float seconds) {
    return Extension::Delay(seconds, std::move(action));
}

Routine MyUtils::WaitForRealSeconds(float seconds) {
    co_await RealSeconds(seconds);
}

}  // namespace korvel
