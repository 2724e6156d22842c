/*
 * Drives the player's own hero, from the buttons or by auto-fight. Each Drive reads movement, dash
 * and jump first, then attack and skills while the battle is being played, and lets auto-fight act
 * last. Moving, dashing, jumping or pressing a skill button switches auto-fight off, but the
 * attack button does not. Manual and automatic attacks share the base's repeat and release timers.
 */
#include "game/heroes/drivers/PlayerInput.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/Checkpoint.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {

namespace {

constexpr std::string_view attackButton = "Attack";
constexpr std::array skillButtons = {"Skill1", "Skill2", "Skill3", "Skill4"};

/// A press this soon after a release attacks in its very first frame.
constexpr float drumSeconds = 0.5f;
/// How far auto-fight walks past the point that releases the first wave.
constexpr float pastTheCheckpoint = 1;

void TakeOver() {
    GameManager::Ins->inputControl->AutoFight(false);
}

bool TakesOverWith(std::string_view button) {
    if (!Input::WentDown(button)) return false;
    TakeOver();
    return true;
}

bool IsWorthFighting(const Node& foe) {
    // Something without a fighter above it counts as long as it is active; a fighter must also be
    // alive.
    const auto* fighter = foe.GetInParents<BaseCharacterController>();
    return foe.IsActive() && !(fighter && fighter->isDead);
}

}  // namespace

REGISTER_COMPONENT(PlayerInput);

void PlayerInput::Fields(FieldVisitor& field) {
    FightingDriver::Fields(field);
    field("sizeBoxCheckTarget", sizeBoxCheckTarget);
    field("offsetXAtk", offsetXAtk);
}

void PlayerInput::Drive() {
    PlayerControl& hero = Hero();
    // A pause covers the pad, but not the keys.
    if (hero.IsHelpless() || hero.isEnemy || hero.isDashing || Time::Delta() == 0) return;
    InputMove();
    if (TakesOverWith("Dash")) hero.Dash();
    if (TakesOverWith("Jump")) hero.Jump();
    // Moving, dashing and jumping come before this test, so they work outside the playing state
    // too; attacks and skills do not.
    if (GameManager::Ins->gameState != GameState::playing) return;
    InputAttack();
    InputSkills();
    // Asked last, since the input handled above may just have ended auto-fight.
    if (GameManager::Ins->inputControl->IsAuto()) AutoFight();
}

void PlayerInput::InputMove() {
    const bool left = Input::Held("MoveLeft");
    const bool right = Input::Held("MoveRight");
    // Remembers the latest arrow pressed, even if the hero cannot turn yet; if both go down in one
    // frame, right wins.
    if (Input::WentDown("MoveLeft")) askedSide = -1;
    if (Input::WentDown("MoveRight")) askedSide = 1;
    Hero().isPressMove = left || right;
    if (!left && !right) {
        TurnAsAsked();
        return Hero().MoveHorizontal(0);
    }
    TakeOver();
    Hero().MoveHorizontal(right ? 1 : -1);
    // The wish is dropped once he faces that way. Until then it stays for TurnAsAsked to carry out
    // after the arrow is let go.
    if (Hero().FacingSign() == askedSide) askedSide = 0;
}

// An arrow let go of during a strike, when the hero may not turn, still turns him at the first
// moment that he may: at the start of his next hit, or when the combo ends.
void PlayerInput::TurnAsAsked() {
    PlayerControl& hero = Hero();
    if (askedSide == 0 || !hero.canFlip || hero.isAI) return;
    if (hero.FacingSign() != askedSide) hero.FlipCharacter(askedSide < 0);
    askedSide = 0;
}

void PlayerInput::InputAttack() {
    ArmComboReset();
    if (Input::WentDown(attackButton)) {
        // For example, a press 0.3 seconds after a release attacks now, while one after 0.8
        // seconds only notes its frame and waits for the next.
        if (TimeSinceRelease() < drumSeconds) return Hero().NormalAttack();
        freshPressFrame = Time::Frame();
        return;
    }
    // A fresh press attacks in its second frame, even if it was let go by then.
    const bool wasTapped = Input::WentUp(attackButton) && freshPressFrame + 1 == Time::Frame();
    // MayRepeatAttack comes last because it starts the repeat delay, which must not happen while
    // the button is idle.
    if ((Input::Held(attackButton) || wasTapped) && MayRepeatAttack()) Hero().NormalAttack();
    // The release is handled after the attack, so a tap let go in its second frame still strikes
    // before the combo check.
    if (Input::WentUp(attackButton)) ReleaseAttack();
}

void PlayerInput::InputSkills() {
    for (int slot = 0; slot < std::ssize(skillButtons); ++slot) {
        // The press is read before the slot is checked, so a button for a skill that the hero
        // lacks still ends auto-fight, but casts nothing.
        if (TakesOverWith(skillButtons[slot]) && slot < Hero().maxSkill) Hero().UseSkill(slot);
    }
}

void PlayerInput::AutoFight() {
    if (!HasReachedTheField()) return Hero().MoveHorizontal(1);
    // A target is kept until it dies or goes inactive, even if another foe comes nearer. The
    // search takes up this frame, and fighting starts with the next.
    if (!target || !IsWorthFighting(*target)) return FindNearestTarget();
    dash.Renew();
    jump.Renew();
    GameManager::Ins->uiGamePlay->OnClickPet();
    if (Hero().isSkill) {
        SteerSkill();
    } else if (!Hero().isAttacking) {
        MovementAndAttack();
    }
}

bool PlayerInput::HasReachedTheField() {
    const float middle = GameManager::Ins->spawnManager->FirstCheckpoint().MiddleX();
    // With the checkpoint's middle at 10, the flag is set once he is past 11. Being pushed back
    // does not clear it, so he does not start the walk again.
    if (node().WorldPosition().x > middle + pastTheCheckpoint) isMoveToSpawnEnemy = true;
    return isMoveToSpawnEnemy;
}

void PlayerInput::FindNearestTarget() {
    const Vec2 here = node().WorldPosition();
    const Shape sight = Shape::Box(here, sizeBoxCheckTarget);
    // Starts at infinity so that the first worthy foe is accepted whatever its distance. If none
    // is found, the target stays as it was and the hero stands, as InputMove left him.
    float nearest = INFINITY;
    for (const Collider* found : Physics::OverlapAll(sight, GameManager::Ins->layerEnemy)) {
        const float distance = glm::distance(here, found->node().WorldPosition());
        if (distance > nearest || !IsWorthFighting(found->node())) continue;
        nearest = distance;
        target = found->node();
    }
}

void PlayerInput::MovementAndAttack() {
    if (std::abs(OffsetToTarget()) >= offsetXAtk) return CloseIn();
    // Each attempt runs only if the one before it failed. A hero in the air stops here, so bursts
    // of presses are kept for the ground.
    if (TrySkill() || TryJumpAttack() || Hero().isJumping) return;
    KeepAttacking();
}

bool PlayerInput::TrySkill() {
    for (int slot = Hero().maxSkill - 1; slot >= 0; --slot) {
        // Both tests only look, so the pause restarts for a skill that is really used and not for
        // one that is still cooling down.
        if (!skillPauses.at(slot).IsOver() || !Hero().IsSkillReady(slot)) continue;
        skillPauses[slot].Restart();
        RunToPlayer(0);
        Hero().UseSkill(slot);
        return true;
    }
    return false;
}

}  // namespace korvel
