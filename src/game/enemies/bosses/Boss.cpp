/*
 * Turns a decision on a free frame into a move and tracks how that move ends. TryMove remembers
 * the cool-down and the closing clip, ContinueMove can replace that clip, and OnClipEnd restarts
 * the cool-down when the clip completes. Hits pass through OnTakeDamage, which leads to Die.
 */
#include "game/enemies/bosses/Boss.h"

#include "engine/animation/Tween.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/StatCurves.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/SlowMotion.h"

namespace korvel {
namespace {

constexpr float deathSlowSeconds = 2;

}  // namespace

void Boss::MovementAndAttack() {
    // Back in the normal clip no move can be under way, so one that was cut short does not block
    // the next.
    if (CurrentAnimation() == aniNormal) isAttacking = false;
    if (isDead || isAttacking || isHide) return;
    IsOutOfBounds() ? Chase() : Decide(std::abs(ToHero().x));
}

bool Boss::TryMove(Cooldown& cooldown, const std::string& clip, std::optional<TypeClip> sound) {
    if (!cooldown.IsReady()) return false;
    // Kept as a pointer until the clip ends, so the cool-down must outlive the move, as a member
    // does.
    moveCooldown = &cooldown;
    ContinueMove(clip);
    if (sound) SoundManager::PlayClip(*sound);
    return true;
}

void Boss::ContinueMove(const std::string& clip) {
    closingClip = clip;
    StartMove(clip);
}

float Boss::SkillDamage(float base) const {
    return StatCurves::GetDamage(level, base);
}

void Boss::OnMoveEndEvent(const std::string& /*clip*/) {
    Tween::Kill(node());
}

void Boss::OnClipEnd(const std::string& clip) {
    if (clip != closingClip) return;
    moveCooldown->Restart();
    EndMove();
}

void Boss::OnTakeDamage(const DamageAttack& hit) {
    CountCombo(hit);
    if (!hit.canHurt) return;
    // The fighter's own sum: EnemyControl::TakeDamage is the gate that led here.
    BaseCharacterController::TakeDamage(hit);  // NOLINT(bugprone-parent-virtual-call)
    // Called after the health is reduced but before Die, and also for a hit of zero damage.
    OnWounded(hit);
    if (hit.damage > 0) {
        ShowDamage(hit);
        GetHurtColor();
    }
    if (isDead) Die();
}

void Boss::Die() {
    SetAnimation(aniDie);
    CountAsSlain();
}

void Boss::CountAsSlain() {
    Tween::Kill(node());
    GameManager::Ins->timerManager->DoSlowmotion(deathSlowSeconds);
    HitBoxesOff();
    for (int roll = 0; roll < dropRolls; ++roll) ThrowDrops();
    ReportKill();
}

}  // namespace korvel
