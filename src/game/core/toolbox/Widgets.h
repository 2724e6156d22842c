#pragma once

#include "engine/scene/Component.h"

namespace korvel {
class Text;
}

namespace korvel::MyUtils {

/// Resizes an interface node about its pivot, also one that stretches.
void SetSize(Node& rectangle, Vec2 size);

/// Counts a shown number up or down over game time. It stops a frame short of the target, which
/// is the caller's to show.
Routine CountTo(Ref<Text> label, int64_t score, int64_t target, float duration);

}  // namespace korvel::MyUtils
