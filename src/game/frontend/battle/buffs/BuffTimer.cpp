/*
 * Runs one timed effect on a hero. A linear tween calls Hold as time passes, which applies the
 * effect again and redraws the display, and its completion calls Finish, which takes the effect
 * off.
 */
#include "game/frontend/battle/buffs/BuffTimer.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"

namespace korvel {

REGISTER_COMPONENT(BuffTimer);

void BuffTimer::Fields(FieldVisitor& field) {
    field("bar", bar);
    field("secondsLeft", secondsLeft);
}

void BuffTimer::Begin(PlayerControl& target, float seconds, Effect newEffect) {
    // Another hero loses the old effect before the timer moves on.
    if (hero != &target) Finish();
    hero = target;
    effect = newEffect;
    node().SetActive(true);
    Hold(0, seconds);

    const auto hold = [this, seconds](float elapsed) { Hold(elapsed, seconds); };
    timer.Kill();
    timer = Tween::Value(*this, 0, seconds, seconds, hold).Easing(Ease::linear);
    timer.OnComplete([this] { Finish(); });
}

void BuffTimer::Hold(float elapsed, float seconds) {
    if (hero) effect(*hero, true);
    // Halfway through, outQuad gives 0.75, so a quarter of the bar is left.
    bar->fill = 1 - Eased(Ease::outQuad, elapsed / seconds);
    secondsLeft->SetText(Numbers::F0(std::ceil(seconds - elapsed)));
}

void BuffTimer::Finish() {
    timer.Kill();
    if (hero) effect(*hero, false);
    hero = nullptr;
    node().SetActive(false);
}

}  // namespace korvel
