/*
 * Restarts a fade from transparent at each showing, after the wait set by `delay`.
 */
#include "game/frontend/battle/pad/FadeButtonStart.h"

#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/ui/PadButton.h"

namespace korvel {

REGISTER_COMPONENT(FadeButtonStart);

std::string FadeButtonStart::Problem() const {
    return node().Get<Group>() ? "" : "it needs a Group on its node";
}

void FadeButtonStart::OnEnable() {
    const float seconds = node().GetInChildren<PadButton>() ? 1 : 3;
    Group& group = *node().Get<Group>();
    // A fade left from an earlier showing would go on writing the same alpha as the new one.
    Tween::Kill(group);
    group.alpha = 0;
    Tween::Fade(group, 1, seconds).Delay(delay);
}

}  // namespace korvel
