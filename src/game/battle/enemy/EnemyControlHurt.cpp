// How a hit reaches an enemy, and how the enemy takes it.

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "game/battle/damage/DamageController.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/enemy/EnemyHealthBar.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

// Carries a hit from the touch of a collider to blood, numbers, reactions and death.
// `AttackTrigger` finds the attack and either sends it back or passes it to `TakeDamage`, which
// asks `Evades` and then hands over to `OnTakeDamage`. Knock-down, stun and flash run on as
// routines, and the flags `isFall` and `isShocked` hold the enemy meanwhile.
constexpr float reflectedShare = 0.5f;
constexpr float lifeStealPercent = 40;
constexpr float bleedPercent = 10;
constexpr float hitVolume = 0.6f;
constexpr float flashSeconds = 0.2f;
constexpr float slideSeconds = 0.2f;
constexpr float lyingSeconds = 1;
constexpr float risingSeconds = 0.3f;

// The two add up: 50 damage gives 20 for a hit with `isAddBlood` by a hero and 5 more with the
// bleed perk.
void StealLife(const DamageAttack& hit, PlayerControl& hero) {
    auto* attacker = dynamic_cast<PlayerControl*>(hit.characterController.get());
    if (hit.isAddBlood && attacker) attacker->AddBlood(hit.damage * lifeStealPercent / 100);
    if (hero.perks.usingBleedEffect) hero.AddBlood(hit.damage * bleedPercent / 100);
}

}  // namespace

void EnemyControl::AttackTrigger(Collider& other) {
    if (isDead || isHide || other.node().tag != Config::TAG_PLAYER_ATT) return;
    auto* source = other.node().Get<DamageController>();
    if (!source) return Log::Warning("missing damagecontroler");
    if (!source->characterController) return;

    DamageAttack hit = source->GetDamage();
    if (!isReflect) return TakeDamage(hit);
    // A hit of 100 goes back as 50, and the enemy itself loses nothing.
    hit.damage *= reflectedShare;
    source->characterController->TakeDamage(hit);
}

void EnemyControl::TakeDamage(const DamageAttack& hit) {
    if (!IsAlive() || !FindHero()) return;
    // Asked before `canStart`, so an override may run while the enemy is still appearing.
    if (Evades(hit)) return CountCombo(hit);
    if (canStart && !Hero().isDead) OnTakeDamage(hit);
}

void EnemyControl::OnTakeDamage(const DamageAttack& hit) {
    if (isFall) return;
    ++countHit;
    GetHurtColor();
    CountCombo(hit);
    // Comes before the damage, while `isDead` is still false, as `PlayOnce` would refuse the clip
    // afterwards. If the hit kills, `Die` puts the death clip in its place.
    if (!notTakeHit) React(hit);

    BaseCharacterController::TakeDamage(hit);
    if (hit.damage > 0) {
        // Needs the health that is left after the hit, so it follows the base call.
        ShowDamage(hit);
        StealLife(hit, Hero());
    }

    if (isDead) {
        Die();
    } else if (hit.isShock && effectStun && !notTakeHit && !isShocked) {
        // One stunning blow stuns one enemy.
        Hero().isShock = false;
        Run(Stun(hit.timeShock));
    }
}

// A hit has one reaction, and a fall goes before a push. Bosses and fliers do not slide, and one
// that cannot fall shows no reaction to a felling hit.
void EnemyControl::React(const DamageAttack& hit) {
    const bool slides = !isFly && !isBoss;
    if (hit.isFall) {
        if (!isCanFall) return;
        Run(KnockDown());
        if (slides) SlideFromHero(throwOut);
    } else if (hit.isPushBack) {
        if (!slides) return;
        StopBody();
        SlideFromHero(velocityPush);
    } else {
        // Set before the clip starts, and only if there is one, because it is a later clip's start
        // that clears it.
        isHiting = !aniHit.empty();
        PlayOnce(aniHit);
        SoundManager::PlayClip(TypeClip::enemyHit, hitVolume);
    }
}

void EnemyControl::SlideFromHero(float distance) {
    Tween::MoveX(node(), ToHero().x < 0 ? distance : -distance, slideSeconds).Relative();
}

// It is down for 1.3 seconds in all, and `isFall` turns away hits until the end.
Routine EnemyControl::KnockDown() {
    isFall = true;
    HitBoxesOff();
    PlayOnce(aniFall);
    co_await Seconds(lyingSeconds);
    PlayOnce(aniUp);
    // The fall cut off any move in progress, whose own end would have cleared this.
    isAttacking = false;
    co_await Seconds(risingSeconds);
    isFall = false;
}

// The caller has checked `effectStun` and that no other stun is running, which would end this one
// early.
Routine EnemyControl::Stun(float seconds) {
    isShocked = true;
    effectStun->SetActive(true);
    co_await Seconds(seconds);
    effectStun->SetActive(false);
    isShocked = false;
}

void EnemyControl::CountCombo(const DamageAttack& hit) {
    if (!hit.isSkill) GameManager::Ins->uiGamePlay->UpdateComboHit();
}

void EnemyControl::GetHurtColor() {
    // Drawn flying to the right, it flies away from the hero.
    ObjectPool::Spawn(GameManager::Ins->prefabControl->ememyBlood, posBlood->WorldPosition(),
                      {.flipped = ToHero().x > 0});
    Run(Flash());
}

// Sets the flash back to 0 and not to an earlier value, so overlapping flashes cannot leave it
// white.
Routine EnemyControl::Flash() {
    ani->look.flash = hitFlash;
    co_await Seconds(flashSeconds);
    ani->look.flash = 0;
}

void EnemyControl::ShowDamage(const DamageAttack& hit) {
    parentHeal->Show(currentHP / hp);
    GameManager::Ins->uiGamePlay->EffectLoseHp(hit.damage, posShowLostHp->WorldPosition(),
                                               hit.isCrit, false);
}

}  // namespace korvel
