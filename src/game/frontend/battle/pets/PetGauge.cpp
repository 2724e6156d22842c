/*
 * Adds a twentieth per contact until ready, and counts down the wait that follows a summon.
 */
#include "game/frontend/battle/pets/PetGauge.h"

namespace korvel {

constexpr float contactShare = 0.05f;
constexpr int coolDownSeconds = 30;

bool PetGauge::CountContact() {
    if (coolingDown || IsReady()) return false;
    progress += contactShare;
    return true;
}

void PetGauge::StartCoolDown() {
    progress = 0;
    secondsLeft = coolDownSeconds;
    coolingDown = true;
}

void PetGauge::Tick() {
    // Thirty ticks take 30 to 0, and the thirty-first ends the cool-down.
    coolingDown = secondsLeft > 0;
    if (coolingDown) --secondsLeft;
}

}  // namespace korvel
