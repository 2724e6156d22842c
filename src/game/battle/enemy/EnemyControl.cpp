// An enemy's life: its template, its start, its summons and its way back to the pool.

#include "game/battle/enemy/EnemyControl.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/enemy/EnemyHealthBar.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/hub/StatCurves.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {
namespace {

// Takes an enemy from its template into the battle and back to the pool. `OnCreate` keeps the
// template's own values, `OnEnable` readies the pooled object for a new life, and `Init` then
// gives it level, stats and coins and starts its appearance. Until that is over `canStart` is
// false, which holds its decisions and keeps hits from hurting it. `OnDisable` drops what the life
// left behind. `Summon` takes another enemy through the same steps, with an optional wait before
// `Init`.
constexpr float appearSeconds = 0.6f;
constexpr float speedJitter = 0.2f;
constexpr float leastExtraReach = -0.2f;
constexpr float mostExtraReach = 0.4f;
constexpr float buffTextRise = 0.5f;
constexpr float buffTextSeconds = 2;

// The float range decides whether there are coins at all and the int range how many: a first draw
// of 0.5 or less gives 0.
int RollCoins() {
    return Random::Range(0.0f, 1.0f) > 0.5f ? Random::Range(1, 4) : 0;
}

/// About what the words cover, so that a buff on a crowd shows once over it and not as a smear.
constexpr Vec2 buffTextExtent{1.8f, 1.0f};

// Texts still on show are compared at the height they have risen to by now. With one at (0, 0), a
// buff at (1.5, 0.5) adds nothing, while one at (1.5, 1.2) gets its own text, as 1.2 is not below
// the extent's 1.0.
void ShowBuffText(Vec2 position) {
    const Template& source = GameManager::Ins->prefabControl->txtBuff;
    for (const Ref<Node>& shown : ObjectPool::GetSpawned(source)) {
        const Vec2 apart = glm::abs(shown->WorldPosition() - position);
        if (apart.x < buffTextExtent.x && apart.y < buffTextExtent.y) return;
    }
    const Ref<Node> text = ObjectPool::Spawn(source, position);
    // The callback holds the node by value, since it runs long after this function has returned.
    Tween::MoveY(*text, buffTextRise, buffTextSeconds).Relative().OnComplete([text] {
        ObjectPool::Recycle(text);
    });
}

}  // namespace

void EnemyControl::Fields(FieldVisitor& field) {
    BaseCharacterController::Fields(field);
    field("nameEnemy", nameEnemy, Names::Term);
    field("attackStart", attackStart);
    field("hpStart", hpStart);
    field("timeShock", timeShock);
    field("isBoss", isBoss);
    field("isFly", isFly);
    field("ofssetY", ofssetY);
    field("typeEventWhenDie", typeEventWhenDie);

    field("moveSpeed2", moveSpeed2);
    field("speedBonus", speedBonus);
    field("offsetXAtt", offsetXAtt);
    field("timeAttack", timeAttack);
    field("canMoveBack", canMoveBack);
    field("offsetXMoveBack", offsetXMoveBack);
    field("maxHit", maxHit);

    field("notTakeHit", notTakeHit);
    field("isCanFall", isCanFall);
    field("throwOut", throwOut);
    field("velocityPush", velocityPush);
    field("velocityDie", velocityDie);
    field("hitFlash", hitFlash);

    field("timeMix", timeMix);
    field("aniStart", aniStart, Names::Clip);
    field("aniNormal", aniNormal, Names::Clip);
    field("aniRun", aniRun, Names::Clip);
    field("aniAtt", aniAtt, Names::Clip);
    field("aniHit", aniHit, Names::Clip);
    field("aniFall", aniFall, Names::Clip);
    field("aniUp", aniUp, Names::Clip);
    field("aniDie", aniDie, Names::Clip);
    field("eventAtt1", eventAtt1, Names::Event);
    field("eventAtt2", eventAtt2, Names::Event);
    field("eventMove", eventMove, Names::Event);
    field("eventMoveEnd", eventMoveEnd, Names::Event);
    field("eventDie", eventDie, Names::Event);
    field("typeClipAtk", typeClipAtk);
    field("typeClipDie", typeClipDie);

    field("triggerAtt", triggerAtt);
    field("parentHeal", parentHeal);
    field("effectStun", effectStun);
    field("posShowLostHp", posShowLostHp);
    field("posBlood", posBlood);
    field("shadow", shadow);
}

// What is demanded here is used elsewhere without a check, such as `posBlood` at a hit.
// `effectStun` and `shadow` may be missing, so they are tested before use.
std::string EnemyControl::Problem() const {
    if (!node().Get<Rigidbody>() || !node().GetInChildren<AnimatedFigure>())
        return "an enemy needs a Rigidbody and a figure";
    if (!parentHeal || !posShowLostHp || !posBlood)
        return "an enemy needs parentHeal, posShowLostHp and posBlood";
    if (!notTakeHit && aniHit.empty()) return "an enemy without super armour needs aniHit";
    // `KnockDown` plays both clips, and the end of `aniUp` is what leads to `OnRecovered`.
    if (isCanFall && (aniFall.empty() || aniUp.empty()))
        return "an enemy that can fall needs aniFall and aniUp";
    return {};
}

void EnemyControl::OnCreate() {
    BaseCharacterController::OnCreate();
    ani->started.Connect(*this, [this](const std::string& clip) { OnClipStarted(clip); });
    typeCharacter = TypeCharacter::Enemy;
    // Kept before a life changes them. Without these copies each life would add its random share
    // to that of the last, and reach and speed would drift.
    offsetAtkTemp = offsetXAtt;
    speedBonusTemp = speedBonus;
    ownScale = node().scale;
}

void EnemyControl::OnEnable() {
    Register();
    BaseCharacterController::OnEnable();
    canStart = false;
    bonusAttack = 0;
    // A template reach of 1.5 becomes something from 1.3 to 1.9, so a crowd does not stop on one
    // spot.
    offsetXAtt = offsetAtkTemp + Random::Range(leastExtraReach, mostExtraReach);
    IsMiniBoss = false;
    node().scale = ownScale;
    node().layer = isBoss ? Config::LM_Boss : Config::LM_Enemy;
    FlipCharacter(false);
    if (effectStun) effectStun->SetActive(false);
    ResetLooks();
}

void EnemyControl::OnDisable() {
    UnRegister();
    isDead = isAttacking = isSkill = isShock = false;
    isShocked = cantMove = isHiting = isFall = false;
    // Dropped without being called: going back to the pool is not in itself a death.
    completeWhenDie = {};
    summons.clear();
    HitBoxesOff();
    if (isFly && rib) rib->gravityScale = rib->drag = 0;
    // The object is used again, so a delay or tween left running would act on its next life.
    CancelTimers();
    Tween::Kill(node());
}

// Clears `completeWhenDie`, so whoever wants the callback sets it after this call, not before. For
// a summon that is held, this call comes only when the wait is over.
void EnemyControl::Init(int newLevel, EnemyType type, float attack1, float hp1,
                        bool /*isMiniboss*/) {
    level = newLevel;
    enemyType = type;
    completeWhenDie = {};
    MoveDir.x = 0;
    speedBonus = speedBonusTemp + Random::Range(-speedJitter, speedJitter);
    coinDrop = RollCoins();
    // Cleared before `PlayLoop`, which ignores a dead enemy.
    isAttacking = isDead = isFall = false;
    SetStats(attack1, hp1);
    ResetLooks();
    PlayLoop(aniNormal);
    Run(Appear());
}

// The survival raise comes on top of given values as well as those of the level: a health of 200
// with a raise of 50 becomes 300.
void EnemyControl::SetStats(float attack1, float hp1) {
    attackLevel = attack1 != 0 ? attack1 : StatCurves::GetDamageEnemy(level, attackStart);
    attack = attackLevel;
    hp = hp1 != 0 ? hp1 : StatCurves::GetHpEnemy(level, hpStart);
    if (BattleMode() == ModeGame::Servival) {
        const auto raise =
            static_cast<float>(GameManager::Ins->spawnManager->survivalTier.ratioDamageSurvival);
        hp += hp * raise / 100;
        attack += attack * raise / 100;
    }
    // Set after the raise, so that the bar, which shows `currentHP / hp`, starts full.
    currentHP = hp;
}

void EnemyControl::ResetLooks() {
    parentHeal->Reset();
    ani->look.flash = 0;
    // Brings back the colour and, unless the enemy is hidden, the shadow, in case the last life
    // ended in the middle of a blink.
    SetBlinkedOut(false);
}

Routine EnemyControl::Appear() {
    canStart = false;
    co_await Seconds(appearSeconds);
    canStart = true;
}

// The hold lasts through `Init` and its `Appear`: a summon held for 1 second acts after 1.6.
void EnemyControl::SetStart(bool hasAniStart) {
    canStart = false;
    if (hasAniStart) PlayOnce(aniStart);
}

EnemyControl& EnemyControl::Summon(const Template& source, EnemyType type, Vec2 position,
                                   float holdSeconds, float attack1, float hp1, bool counted) {
    auto& summon = ObjectPool::Spawn<EnemyControl>(source, position);
    summons.emplace_back(summon);
    SpawnManager& director = *GameManager::Ins->spawnManager;
    if (!counted) ++director.countEnemy;
    director.AddEnemyToPool(source);

    // The level is copied, because the summoner may be dead or in another life by the time this
    // runs. `summon` is a reference to the pooled object, not to a local.
    const Action start = [=, &summon, ownLevel = level] {
        summon.Init(ownLevel, type, attack1, hp1);
    };
    if (holdSeconds > 0) {
        summon.SetStart(true);
        // The delay belongs to the summon, so it does not hang on the summoner's own timers.
        Extension::StartDelayMethod(summon, holdSeconds, start);
    } else {
        start();
    }
    return summon;
}

// Dead summons stay in the list until `OnDisable` clears it, so each entry is checked anew on
// every call.
int EnemyControl::LivingSummons() const {
    const auto lives = [](const LifeRef<EnemyControl>& summon) {
        return summon && summon->IsAlive();
    };
    return static_cast<int>(std::ranges::count_if(summons, lives));
}

void EnemyControl::FlipCharacter(bool isFlip) {
    BaseCharacterController::FlipCharacter(isFlip);
    // Mirrored twice, the bar fills from the same side whichever way the enemy faces.
    parentHeal->node().flipped = isFlip;
}

// `Move` and `AttackTrigger` stop at `isHide`, and `SetBlinkedOut` reads it so as not to bring the
// shadow back.
void EnemyControl::Hide(bool hide) {
    isHide = hide;
    notTakeHit = !hide;
    ani->visible = !hide;
    if (shadow) shadow->SetActive(!hide);
}

// The bonus passed in is ignored in favour of the one from `BuffDamage`. The hit carries its
// owner, so that whoever receives it can tell who struck.
DamageAttack EnemyControl::GetDamageAttack(float /*bonusDamage*/) {
    DamageAttack hit = BaseCharacterController::GetDamageAttack(bonusAttack);
    hit.characterController = this;
    return hit;
}

// The bonus is a share of `attackStart`, not of the level's attack: 50 percent of 20 adds 10. A
// second buff replaces the amount and does not add to it.
void EnemyControl::BuffDamage(float seconds, float percent) {
    bonusAttack = attackStart * percent / 100;
    ShowBuffText(posShowLostHp->WorldPosition());
    Extension::StartDelayMethod(*this, seconds, [this] { bonusAttack = 0; });
}

}  // namespace korvel
