/*
 * Turns presses of the attack and skill buttons into clips and into the damage that the hero's
 * hits carry. On the ground a press opens or extends a combo, in the air it starts an attack that
 * ends with the landing strike, and a skill is cast if its cool-down has run out. InitAttack and
 * Cast both write the same fields, such as attack, isCrit and isShock, so each must replace what
 * the other left. The isAttacking and isSkill flags keep attacks and skills from overlapping until
 * EndCombo, EndLandingStrike or StopAttacking clears them.
 */
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/heroes/HeroesData.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

namespace {

// The share of a combo hit that computer-driven heroes deal.
constexpr float opponentShare = 0.35f;
constexpr float cloneShare = 0.5f;

constexpr int weaponStunPercent = 46;
constexpr float weaponStunSeconds = 1;

/// A time of use that no cool-down outlasts.
constexpr float longAgo = -100;

}  // namespace

void PlayerControl::NormalAttack() {
    if (isSkill || isJumpDownAtk || isSkillLoop || isDashing) return;
    grounded ? AttackOnGround() : AttackInAir();
}

// Only the first press starts a clip. The others are counted, and the kit chains their hits.
void PlayerControl::AttackOnGround() {
    // The exchange returns the old flag, so only a press that finds no attack running counts as
    // the opening one.
    const bool isOpening = !std::exchange(isAttacking, true);
    if (isOpening) countAttack = 0;
    if (!isEnemy) canFlip = false;
    isCantMoveAttack = false;

    const int hit = countAttack;
    // The lower limit wins. With maxComboAttack 5 and a rarity that allows 3 hits, the fourth
    // press arrives with hit 3 and is turned away, so countAttack stays at 3.
    if (hit >= std::min(maxComboAttack, ComboHitsOf(typeItemDetail))) return;
    InitAttack(hit);
    if (hit > 0) return;
    // ResetCombo can set the count back to 0 in the middle of an attack. The next press then has
    // hit 0 without being the opening one, and must not restart a first clip that is still
    // playing.
    if (isOpening || CurrentAnimation() != clips.atk[0]) SetAnimation(clips.atk[0]);
    SoundManager::PlayClip(typeClipAtk);
}

void PlayerControl::AttackInAir() {
    if (!isJumping || CurrentAnimation() == clips.AirAttack()) return;
    if (isAttacking && !isEnemy) return;
    isAttacking = true;
    rib->AddForce(rib->Velocity().y > 0 ? forceJumpAtk : forceJumpAtk2);
    SoundManager::PlayClip(jumpAtk, 1, true);
    SetAnimation(clips.AirAttack(), true, false);
    Rerun(airAttack, JumpingAtk());
}

// Ends at once here. An override may wait inside it, since EndLandingStrike and StopAttacking stop
// the routine wherever it stands.
Routine PlayerControl::JumpingAtk() {
    co_return;
}

// Prepares the damage and effects of one combo hit, counted from 0. Opponents and clones read the
// steps of PlayerMain's hero instead of their own, so the index must exist in that table.
void PlayerControl::InitAttack(int hit) {
    const PlayerControl& teacher = IsPlayersHero() ? *this : PlayerMain();
    const DataNormalAttack& step = teacher.dataHero->normalAttacks.at(hit);
    countAttack = hit + 1;

    // With attackStart 200 and attPerMin 50 this is 200 + 100 = 300 before the perks. If they
    // leave it alone, the opponent deals 105 and a clone 150.
    attack = perks.ComboDamage(attackStart + step.attPerMin * attackStart / 100);
    if (!IsPlayersHero()) attack *= isEnemy ? opponentShare : cloneShare;

    // Cleared first, or a weapon without the stun effect would inherit the flag from the last
    // skill.
    isShock = false;
    if (perks.usingEffect == WeaponEffect::stun) {
        timeShock = weaponStunSeconds;
        isShock = Random::Range(0, 100) < weaponStunPercent;
    }
    isCrit = static_cast<float>(Random::Range(0, 100)) <= critRate;
    // critHit is an extra percentage: 300 with a critHit of 50 becomes 450.
    if (isCrit) attack += attack * critHit / 100;

    if (isEnemy) return;
    isDamageFall = step.isFall;
    isDamagePush = step.isPush;
    isAddBlood = step.isAddBlood;
}

void PlayerControl::EndCombo(int lastHit) {
    timerAtk = Time::Now();
    isAttacking = false;
    isCantMoveAttack = canFlip = true;
    // Set after the last hit of a full combo and cleared after an earlier one. While it is set,
    // CheckResetCombo restarts the combo even without canResetCombo.
    delayReset = lastHit == comboLength - 1;
    countAttack = 0;
}

void PlayerControl::CheckResetCombo() {
    if (!delayReset && !canResetCombo) return;
    ResetCombo();
    // The press that has just opened the new combo is part of it.
    if (isAttacking && CurrentAnimation() == clips.atk[0]) countAttack = 1;
}

void PlayerControl::ResetCombo() {
    canResetCombo = delayReset = false;
    countAttack = 0;
}

void PlayerControl::UseSkill(int index) {
    if (isSkill || isAttacking || !grounded || isDashing) return;
    const Skill* skill = AtOrNull(listSkillHero, index);
    // StartCoolDown has to be the last test, because it also stamps the time of use. Asked any
    // earlier, a refused cast would still cost the player the wait.
    if (skill && StartCoolDown(index)) Cast(*skill);
}

bool PlayerControl::IsSkillReady(int index) const {
    const Skill& skill = listSkillHero[index];
    const float used = IsPlayersHero() ? skill.usedTime : skill.usedTimeBoss2;
    return used + skill.timeCoolDown < Time::Now();
}

bool PlayerControl::StartCoolDown(int index) {
    Skill& skill = listSkillHero[index];
    // The player's hero and the computer-driven ones stamp separate fields, so a skill entry used
    // by both keeps two independent clocks.
    float& used = IsPlayersHero() ? skill.usedTime : skill.usedTimeBoss2;
    const float coolDown = perks.CoolDown(skill.timeCoolDown);
    // If the perks turn a cool-down of 10 seconds into 8, a skill used at 100 is refused up to and
    // including 108.
    if (Time::Now() <= used + coolDown) return false;
    used = Time::Now();
    if (IsPlayersHero()) GameManager::Ins->inputControl->SetCoolDownSkill(index, coolDown);
    return true;
}

void PlayerControl::ResetCooldownSkill() {
    for (int index = 0; index < std::ssize(listSkillHero); ++index) {
        Skill& skill = listSkillHero[index];
        (isEnemy ? skill.usedTimeBoss2 : skill.usedTime) = longAgo;
        if (!isEnemy) GameManager::Ins->inputControl->SetCoolDownSkill(index, 0);
    }
}

void PlayerControl::Cast(const Skill& skill) {
    const DataSkillLevel& trained = AtClamped(skill.dataLevel, skill.GetLevelSkill(heroType));
    // With attackStart 200 and an attackPer of 150, the skill deals 300 before the perks.
    attack = attackMagic = perks.SkillDamage(attackStart * AtClamped(trained.attackPer, 0) / 100);
    // Skills do not roll for a critical hit, so the result of the last normal hit must not carry
    // over.
    isCrit = false;
    isAddBlood = skill.isAddBlood;
    isDamageFall = skill.isFallAll;
    isDamagePush = skill.isPush;
    isShock = skill.isShock;
    timeShock = skill.timeShock;

    // isSkill also makes TakeDamage ignore hits for as long as the cast lasts, while isAttacking
    // blocks jumps and dashes.
    isSkill = isAttacking = true;
    canFlip = false;
    isCantMoveAttack = skill.canMove;
    isSkillLoop = skill.isLoop;
    skillLoopEnd = Time::Now() + skill.time;
    SetAnimation(clips.GetNameSkill(skill.typeName), skill.isLoop, false);
}

void PlayerControl::UpdateSkill() {
    // Lowers the loop flag only. isSkill and the clip stay as they are.
    if (skillLoopEnd < Time::Now()) isSkillLoop = false;
}

void PlayerControl::StopAttacking() {
    // This check and the sound check below read flags that are cleared further down, so they must
    // stay ahead of that. isJumping is left alone, and a hero stopped in mid-air still lands
    // through CheckGround.
    if (isSkill) CleanUpSkill();
    if (isJumping && isAttacking) SoundManager::StopClip(jumpAtk);
    airAttack.Stop();
    for (const Ref<Node>& hitBox : triggerAtt) hitBox->SetActive(false);
    isAttacking = isSkill = isSkillLoop = isJumpDownAtk = false;
    isCantMoveAttack = canFlip = true;
    DrawInFront(false);
}

void PlayerControl::SetBonusDamage(float percent, float seconds) {
    // Replaces any earlier bonus instead of adding to it: 20 percent of an attackStart of 200 is
    // 40.
    bonusAttack = percent / 100 * attackStart;
    Extension::StartDelayMethod(*this, seconds, [this] { bonusAttack = 0; });
}

DamageAttack PlayerControl::GetDamageAttack(float /*bonusDamage*/) {
    DamageAttack hit = BaseCharacterController::GetDamageAttack(bonusAttack);
    // TakeDamage drops any hit without this flag.
    hit.canHurt = true;
    return hit;
}

}  // namespace korvel
