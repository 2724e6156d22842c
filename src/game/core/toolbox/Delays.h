#pragma once

#include "engine/scene/Component.h"

namespace korvel::Extension {

/// Calls back after game time, unless the owner's node is hidden first. Each call waits by itself.
RoutineHandle StartDelayMethod(Component& owner, float seconds, Action callback);
Routine Delay(float seconds, Action callback);

}  // namespace korvel::Extension

namespace korvel::MyUtils {

Routine WaitForSecondsThenExecute(Action action, float seconds);
/// A routine of its own; inside another, `co_await RealSeconds(...)` is enough.
Routine WaitForRealSeconds(float seconds);

}  // namespace korvel::MyUtils
