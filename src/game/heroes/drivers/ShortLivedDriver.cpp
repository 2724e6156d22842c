/*
 * Kills its hero a fixed time after the start, unless it is dead by then, and turns random numbers
 * into presses of attack and skill buttons.
 */
#include "game/heroes/drivers/ShortLivedDriver.h"

#include "engine/base/Random.h"
#include "game/battle/hero/PlayerControl.h"

namespace korvel {

constexpr float lifeSeconds = 25;

void ShortLivedDriver::Start() {
    After("SetTimeDie", lifeSeconds, [this] { SetTimeDie(); });
}

void ShortLivedDriver::SetTimeDie() {
    if (Hero().isDead) return;
    Hero().SetDie();
    Hero().PlayIdle();
}

// A limit of 4 gives one, two or three presses.
void ShortLivedDriver::Attack(int limit) {
    for (int presses = Random::Range(1, limit); presses > 0; --presses) Hero().NormalAttack();
}

void ShortLivedDriver::UseAnySkill(int count) {
    Hero().UseSkill(Random::Range(0, count));
}

}  // namespace korvel
