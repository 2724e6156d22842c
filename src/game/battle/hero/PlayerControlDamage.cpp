/*
 * Decides what an attack does to the hero, and looks after its health, stuns and catches.
 * OnTriggerEnter filters a touch by tag and settles reversed and reflected damage; TakeDamage then
 * applies perks, side effects and the loss, and ends in Perish or Survive. Stun and catch share
 * the Hold routine, each with a flag of its own, and Hold frees the hero once neither flag is
 * left. Changes of health end in ShowHealth, which brings the screen up to date.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "game/battle/damage/DamageController.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

namespace {

constexpr float reversedPercent = 25;
constexpr float weakenedSeconds = 3.5f;
constexpr float flashSeconds = 0.18f;
constexpr float flashStrength = 0.5f;
constexpr float bloodSeconds = 0.2f;
/// The tutorial heals a hero below this share of its health, and by as much.
constexpr float tutorialSafeShare = 0.5f;

}  // namespace

void PlayerControl::OnTriggerEnter(Collider& other) {
    auto* source = other.node().Get<DamageController>();
    if (!source || !Accepts(other.node())) return;
    BattleHud& hud = *GameManager::Ins->uiGamePlay;
    IsEnemySide() ? hud.CheckUsePetEnemy() : hud.CheckUsePet();

    DamageAttack hit = source->GetDamage();
    const Ref<BaseCharacterController> attacker = source->characterController;
    if (perks.usingReverseDamage) {
        // The hit itself is cut before it is passed on: 80 becomes 20, the attacker takes 20, and
        // what follows for this hero also works with 20.
        hit.damage = hit.damage * reversedPercent / 100;
        if (attacker) attacker->TakeDamage(hit);
    }
    if (isReflect) {
        Reflect(hit, attacker.get());
    } else if (!IsProtected()) {
        TakeDamage(hit);
    }
}

bool PlayerControl::Accepts(const Node& attackObject) const {
    const std::string& tag = attackObject.tag;
    if (IsEnemySide()) return tag == Config::TAG_PLAYER_ATT;
    return tag == Config::TAG_ENEMY || tag == Config::TAG_ATK_ENEMY;
}

// Sends half of the hit back, while this hero takes nothing: 80 returns as 40. The hit is a copy,
// so halving it leaves the caller's value alone. The attacker may be null.
void PlayerControl::Reflect(DamageAttack hit, BaseCharacterController* attacker) {
    const auto* hero = dynamic_cast<PlayerControl*>(attacker);
    // A hero that attacks is spared while isProtect is set. Any other attacker is spared if the
    // reflecting hero is on the enemy side.
    const bool isSpared = hero ? hero->isProtect : IsEnemySide();
    hit.damage /= 2;
    if (attacker && !isSpared) attacker->TakeDamage(hit);
}

void PlayerControl::TakeDamage(const DamageAttack& damageValue) {
    if (!damageValue.canHurt || isSkill || isDead) return;
    DamageAttack hit = damageValue;
    // The perks change normal hits only; damage from skills arrives in full.
    if (!hit.isSkill) hit.damage = perks.DamageTaken(hit.damage);
    // Reflected and reversed hits call this method directly and so bypass the protection test in
    // OnTriggerEnter, which is why side effects ask again.
    if (!IsProtected()) SufferSideEffects(hit);

    // Kept from before the loss, so that ShowHit can cap the number it displays: a hit of 50 on 30
    // health shows 30.
    const float healthBefore = currentHP;
    BaseCharacterController::TakeDamage(hit);
    if (hit.damage > 0) ShowHit(hit, healthBefore);
    auto* enemy = dynamic_cast<EnemyControl*>(hit.characterController.get());
    // A killing blow names its enemy whatever kind of hit it was. A hero that survives remembers
    // only normal hits that did damage.
    if (enemy && (isDead || (hit.damage > 0 && !hit.isSkill))) enemyKill = enemy;
    ShowHealth();
    isDead ? Perish() : Survive();
}

void PlayerControl::SufferSideEffects(const DamageAttack& hit) {
    if (hit.isShock && !isShocked && !isCatching) Shock(hit.timeShock);
    if (hit.isDecreaseSpeed) DecreaseSpeed(weakenedSeconds);
    if (hit.isDecreaseJump) DecreaseJump(weakenedSeconds);
}

void PlayerControl::ShowHit(const DamageAttack& hit, float healthBefore) {
    const float lost = std::min(hit.damage, healthBefore);
    GameManager::Ins->uiGamePlay->EffectLoseHp(lost, posHeal->WorldPosition(), hit.isCrit, true);
    if (!hit.isSkill && !IsEnemySide()) Rerun(bloodOverlay, SetImgBlood());
}

void PlayerControl::Survive() {
    // At 45 of 100 health the hero gets 50 back and stands at 95.
    if (IsPlayersHero() && IsTutorialBattle() && GetPerHp() < tutorialSafeShare)
        AddtoHPPer(tutorialSafeShare);
    Rerun(hurtFlash, AnimateHurt());
}

Routine PlayerControl::AnimateHurt() {
    ani->look.flash = flashStrength;
    co_await Seconds(flashSeconds);
    ani->look.flash = 0;
}

Routine PlayerControl::SetImgBlood() {
    const Ref<Node> overlay = GameManager::Ins->screen->imgBlood;
    overlay->SetActive(true);
    co_await Seconds(bloodSeconds);
    overlay->SetActive(false);
}

void PlayerControl::Shock(float seconds) {
    rib->SetVelocity(Vec2(0));
    Tween::Kill(node());
    stock->SetActive(true);
    Node& text =
        ObjectPool::Spawn(GameManager::Ins->prefabControl->txtShock, posHeal->WorldPosition());
    Tween::MoveY(text, 1, 2).Relative().OnComplete([&text] { ObjectPool::Recycle(text); });
    Rerun(stun, Hold(&isShocked, seconds));
}

void PlayerControl::Catch(float seconds) {
    // A catch may begin during a stun, whereas SufferSideEffects starts no stun on a hero that is
    // already caught.
    if (!isCatching && !isDead) Rerun(grip, Hold(&isCatching, seconds));
}

// Freezes the hero for a while. `reason` points to isShocked or isCatching, which tells the two
// holds apart.
Routine PlayerControl::Hold(bool* reason, float seconds) {
    *reason = true;
    StopAttacking();
    PlayIdle();
    // Comes after PlayIdle, so that the figure freezes in the idle clip and not in the middle of
    // an attack.
    ani->timeScale = 0;
    co_await Seconds(seconds);
    *reason = false;
    // The two holds can overlap. If a stun of 2 seconds is joined after 1 second by a catch of 3,
    // the stun's end at 2 lowers only its own flag, and the catch's end at 4 frees the hero.
    if (!isShocked && !isCatching) BreakFree();
}

void PlayerControl::BreakFree() {
    stun.Stop();
    grip.Stop();
    // Clearing isJumping in mid-air is harmless to the landing: the next CheckGround finds no
    // ground and takes off again.
    isShocked = isCatching = isJumping = isDashing = false;
    ani->timeScale = 1;
    stock->SetActive(false);
}

void PlayerControl::AddBlood(float value) {
    if (!canAddBlood || isDead) return;
    parHeal->Replay();
    AddtoHP(value);
}

void PlayerControl::AddtoHP(float amount) {
    currentHP = std::min(currentHP + amount, hp);
    ShowHealth();
}

void PlayerControl::AddtoHPPer(float hpPer) {
    // Whole points only, rounded towards zero: a quarter of 250 is 62, and removing the same share
    // takes 62 as well.
    AddtoHP(std::trunc(hp * hpPer));
}

void PlayerControl::RemovetoHPPer(float hpPer) {
    AddtoHPPer(-hpPer);
}

void PlayerControl::Heal(float hpPer) {
    AddtoHPPer(hpPer);
    hpItem->Replay();
}

void PlayerControl::ShowHealth() {
    if (isAI) return;
    BattleHud& hud = *GameManager::Ins->uiGamePlay;
    isEnemy ? hud.UpdateHpEnemy(currentHP, hp) : hud.UpdateHp(currentHP, hp);
}

}  // namespace korvel
