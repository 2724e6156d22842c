/*
 * Walks, jumps and dashes the hero, and switches its state between ground and air. Jump only
 * pushes the body; CheckGround notices that the feet have left the ground, calls TakeOff, and
 * later calls Land or, if an air attack is running, starts the landing strike. Speed is moveSpeed2
 * plus speedBonus, a single field that both haste and slowness overwrite, so the later of the two
 * counts.
 */
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

namespace {

constexpr float dashCoolDown = 2.5f;
constexpr float dashDistance = 6;
constexpr float dashSeconds = 0.28f;

// Shares of the walking speed, and of the jump's force.
constexpr float paceWhileAttacking = 0.8f;
constexpr float haste = 0.2f;
constexpr float slowness = 0.15f;
constexpr float jumpWeakness = 0.15f;

}  // namespace

void PlayerControl::Movement() {
    // An idle or walking clip means that no attack is playing, so this releases a hero whose
    // attack clip was replaced before it could complete.
    if (CurrentAnimation() == clips.aniNormal || CurrentAnimation() == clips.aniMove) {
        isAttacking = false;
        isCantMoveAttack = canFlip = true;
    }
    // The input is overwritten by the step. Input 1 at speed 5 with a bonus of 1 over 0.02 seconds
    // gives 0.12, or 0.096 while attacking.
    MoveDir.x = MoveDir.x * (moveSpeed2 + speedBonus) * Time::Delta();
    if (isAttacking) MoveDir.x *= paceWhileAttacking;
    const float step = MoveDir.x;

    if (step == 0) {
        if (!isAttacking) PlayIdle(true);
        return;
    }
    if (isCantMoveAttack) {
        // The step has no sign here, because the way the hero faces supplies the direction.
        if (!isDashing) node().Translate({std::abs(step), 0});
        if (!isAttacking) SetAnimation(clips.aniMove, true, true);
    }
    if (!isAI && canFlip) FlipCharacter(step < 0);
}

void PlayerControl::Jump() {
    if (!grounded || isDead || isAttacking || isDashing) return;
    if (isSkill || isSkillLoop || isJumpDownAtk) return;
    // Any speed left over would add to the push and make jumps uneven.
    rib->SetVelocity(Vec2(0));
    // A weakened jump has a jumpBonus of -0.15, which turns a force of 10 into 8.5.
    rib->AddForce(forceJump + forceJump * jumpBonus);
}

void PlayerControl::CheckGround() {
    grounded = Physics::OverlapPoint(posCheckGround->WorldPosition(), layerGround) != nullptr;
    // Just after Jump the feet may still touch the ground, but isJumping is not set yet, so this
    // does not count as a landing.
    if (grounded && isJumping) {
        isAttacking ? StartLandingStrike() : Land();
    } else if (!grounded && !isJumping && !isSkill) {
        // A skill cast as the feet leave the ground keeps its clip, which alone can end it.
        TakeOff();
    }
}

void PlayerControl::TakeOff() {
    isJumping = true;
    SoundManager::PlayClip(TypeClip::jumpup);
    if (isDead) return;
    SetAnimation(clips.aniJumpUp, false, false);
    if (isPressMove) rib->AddForce(forceMoveAndJump * static_cast<float>(FacingSign()));
}

void PlayerControl::Land() {
    isJumping = false;
    SoundManager::PlayClip(TypeClip::jupmdown);
    if (!isDead) PlayIdle(true, 0.2f);
}

void PlayerControl::StartLandingStrike() {
    // isJumping and isAttacking stay set until the strike's clip ends, so CheckGround calls this
    // every frame until then. Only the first call may start the clip.
    if (std::exchange(isJumpDownAtk, true)) return;
    DrawInFront(true);
    SoundManager::StopClip(jumpAtk);
    SoundManager::PlayClip(jumpDownAtk);
    SetAnimation(clips.LandingStrike(), false, true);
}

void PlayerControl::EndLandingStrike() {
    airAttack.Stop();
    isJumpDownAtk = isJumping = isAttacking = false;
    DrawInFront(false);
    if (!isDead) PlayIdle();
}

void PlayerControl::Dash() {
    if (isAttacking || IsHelpless() || isDashing || Time::Now() <= dashReadyAt) return;
    // Counted from the start of the dash, so the 0.28 seconds of movement are part of the 2.5.
    dashReadyAt = Time::Now() + dashCoolDown;
    if (IsPlayersHero()) GameManager::Ins->inputControl->SetCoolDownDash(dashCoolDown);

    // The dash cannot be hurt by touch: OnTriggerEnter skips a protected hero until the tween
    // completes.
    isDashing = isProtect = true;
    canFlip = false;
    rib->SetVelocity(Vec2(0));
    SetAnimation(clips.aniDash, false, false);
    SoundManager::PlayClip(TypeClip::dash);
    Tween::MoveX(*rib, dashDistance * static_cast<float>(FacingSign()), dashSeconds)
        .Relative()
        .Easing(Ease::linear)
        .OnComplete([this] { isProtect = isDashing = false; });
}

// Clip and tween end independently. The tween clears isDashing and isProtect, while the clip's end
// lets the hero turn again and picks the next clip.
void PlayerControl::EndDashClip() {
    isAttacking = false;
    canFlip = true;
    if (isDead) return;
    isJumping ? SetAnimation(clips.aniJumping, true, true) : PlayIdle();
}

void PlayerControl::UpdateSpeed() {
    // decreaseSpeed is a signed percentage: -20 turns a moveSpeed of 5 into 4.
    moveSpeed2 = moveSpeed + moveSpeed * static_cast<float>(decreaseSpeed) / 100;
}

void PlayerControl::AddSpeed() {
    speedBonus = moveSpeed2 * haste;
}

void PlayerControl::DecreaseSpeed(float seconds) {
    // At a moveSpeed2 of 5 the bonus becomes -0.75, leaving 4.25.
    Rerun(slowing, Weaken(&speedBonus, moveSpeed2 * slowness, seconds));
}

void PlayerControl::DecreaseJump(float seconds) {
    Rerun(weakenedJump, Weaken(&jumpBonus, jumpWeakness, seconds));
}

Routine PlayerControl::Weaken(float* bonus, float amount, float seconds) {
    *bonus = -amount;
    // A dead hero skips the wait, so the bonus returns to 0 at once.
    if (!isDead) co_await Seconds(seconds);
    *bonus = 0;
}

}  // namespace korvel
