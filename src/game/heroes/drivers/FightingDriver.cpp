/*
 * Supplies the moves that derived drivers combine into a fight, and the timers that pace them. A
 * derived driver has to renew the dash and jump permits itself, while KeepAttacking renews the
 * burst. The attack helpers share one release time and one repeat time, whoever presses the
 * button.
 */
#include "game/heroes/drivers/FightingDriver.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/battle/hero/PlayerControl.h"

namespace korvel {

namespace {

constexpr float skillReach = 1.5f;
constexpr float repeatSeconds = 0.1f;
/// A release that comes this long after the one before restarts the combo.
constexpr float comboPatience = 0.7f;

}  // namespace

void FightingDriver::Permit::Renew() {
    // Grants do not add up: with a period of 2, ten idle seconds still leave a single dash. The
    // period runs from the last renewal, not from the spending.
    if (Time::Now() <= renewedAt + period) return;
    renewedAt = Time::Now();
    granted = true;
}

bool FightingDriver::SkillPause::IsOver() const {
    return Time::Now() > endsAt;
}

void FightingDriver::SkillPause::Restart() {
    endsAt = Time::Now() + length;
}

void FightingDriver::Fields(FieldVisitor& field) {
    field("cooldownDash", dash.period);
    field("cooldownJump", jump.period);
    field("cooldownAtk", burst.period);
}

void FightingDriver::OnCreate() {
    // Each slot keeps the length drawn here, so the skills fall out of step with one another.
    for (SkillPause& pause : skillPauses) pause.length = Random::Range(1.0f, 3.0f);
}

void FightingDriver::CloseIn() {
    if (!dash.Spend()) return RunToPlayer(runningPace);
    RunToPlayer(0);
    Hero().Dash();
}

bool FightingDriver::TryJumpAttack() {
    PlayerControl& hero = Hero();
    // The permit is spent last, so a hero who is busy does not lose his jump.
    if (hero.isSkill || hero.isJumpDownAtk || hero.isAttacking || !jump.Spend()) return false;
    hero.isPressMove = true;
    hero.Jump();
    hero.NormalAttack();
    return true;
}

void FightingDriver::KeepAttacking() {
    RunToPlayer(0);
    ArmComboReset();
    burst.Renew();
    // MayRepeatAttack moves its own timer when it agrees, so it is asked only once a burst is
    // granted.
    if (!burst.granted || !MayRepeatAttack()) return;
    burst.Spend();
    const int presses = Random::Range(1, Hero().maxComboAttack);
    for (int press = 0; press < presses; ++press) Hero().NormalAttack();
    ReleaseAttack();
}

void FightingDriver::SteerSkill() {
    if (!Hero().isSkillLoop || !Hero().isCantMoveAttack) return;
    const float offset = OffsetToTarget();
    // An offset of -4 gives -1, a walk to the left; one of 1.2 is within reach and gives 0.
    Hero().MoveHorizontal(std::abs(offset) > skillReach ? std::copysign(1.0f, offset) : 0);
}

void FightingDriver::ArmComboReset() {
    if (TimeSinceRelease() > comboPatience) Hero().canResetCombo = true;
}

void FightingDriver::ReleaseAttack() {
    Hero().CheckResetCombo();
    releasedAt = Time::Now();
}

bool FightingDriver::MayRepeatAttack() {
    if (Time::Now() < nextRepeatAt) return false;
    nextRepeatAt = Time::Now() + repeatSeconds;
    return true;
}

float FightingDriver::TimeSinceRelease() const {
    return Time::Now() - releasedAt;
}

}  // namespace korvel
