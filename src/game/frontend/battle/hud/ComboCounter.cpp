/*
 * Counts hits that come within 2 seconds of each other. Each hit restarts the timer, and when it
 * runs out the panel slides off; the count returns to 0 only at the end of that slide.
 */
#include "game/frontend/battle/hud/ComboCounter.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"

namespace korvel {

constexpr const char* comboTimer = "CheckNextCombo";
constexpr float longestGap = 2;
constexpr float slideTime = 0.3f;

REGISTER_COMPONENT(ComboCounter);

void ComboCounter::Fields(FieldVisitor& field) {
    field("txtComboHit", txtComboHit);
    field("shownX", shownX);
    field("hiddenX", hiddenX);
}

void ComboCounter::AddHit() {
    CancelTimer(comboTimer);
    After(comboTimer, longestGap, [this] { CheckNextCombo(); });

    // The increment comes first, so a best and a count of 7 both become 8.
    totalComboHit = std::max(totalComboHit, ++countComboHit);
    txtComboHit->SetText(std::to_string(countComboHit));

    if (!Tween::IsRunning(node())) Tween::PunchScale(node(), Vec2(1.1f), 0.2f, 2);
    node().position.x = shownX;
}

void ComboCounter::CheckNextCombo() {
    Tween::Kill(node());
    Tween::LocalMoveX(node(), hiddenX, slideTime).OnComplete([this] { countComboHit = 0; });
}

}  // namespace korvel
