/*
 * Turns the position of `target` into turning and walking calls on the hero. `target` has to be
 * set before any of the running helpers except RunTowards is used. At an offset of exactly 0, both
 * directions choose left.
 */
#include "game/battle/hero/HeroDriver.h"

#include "game/battle/hero/PlayerControl.h"

namespace korvel {

PlayerControl& HeroDriver::Hero() const {
    return *Ref(node().Get<PlayerControl>());
}

void HeroDriver::RunToPlayer(float pace) {
    RunTowards(OffsetToTarget() <= 0, pace);
}

void HeroDriver::RunFarPlayer(float pace) {
    RunTowards(OffsetToTarget() >= 0, pace);
}

void HeroDriver::RunTowards(bool left, float pace) {
    Hero().FlipCharacter(left);
    Hero().MoveHorizontal(left ? -pace : pace);
}

float HeroDriver::OffsetToTarget() const {
    return target->WorldPosition().x - node().WorldPosition().x;
}

}  // namespace korvel
