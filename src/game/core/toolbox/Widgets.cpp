/*
 * Helpers for interface nodes: one resizes at once, the other runs over several frames.
 */
#include "game/core/toolbox/Widgets.h"

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/ui/Text.h"

namespace korvel::MyUtils {

void SetSize(Node& rectangle, Vec2 size) {
    // On a stretched node the size field differs from the actual size, so the missing difference
    // is added.
    rectangle.size += size - rectangle.Size();
}

Routine CountTo(Ref<Text> label, int64_t score, int64_t target, float duration) {
    // The label is tested again each frame, since it may be gone after the wait.
    for (float timer = 0; label && timer < duration; timer += Time::Delta()) {
        const double shown = Lerp<double>(score, target, timer / duration);
        label->SetText(Numbers::N0(static_cast<int64_t>(shown)));
        co_await NextFrame();
    }
}

}  // namespace korvel::MyUtils
