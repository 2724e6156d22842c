#pragma once

#include <span>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/battle/fighter/BaseCharacterController.h"
#include "game/battle/hero/HeroClips.h"
#include "game/battle/hero/HeroPerks.h"
#include "game/core/items/TypeItem.h"
#include "game/core/sound/TypeClip.h"

namespace korvel {

class Afterimage;
class EnemyControl;
class HeroDriver;
class Particles;
class Sprite;
struct HeroInfo;

/// A hero in battle, in one of three roles: the player's hero, the arena opponent or a summoned
/// clone. A `HeroDriver` decides what it does, and the `HeroKit` derived from it what its hits and
/// skills bring about.
class PlayerControl : public BaseCharacterController {
public:
    void Fields(FieldVisitor& field) override;

    // Roles

    /// Makes it the player's hero, from the save, and uses up the ticked boosters.
    void LoadDataHero();
    /// Makes it the opponent that the arena's match names. `LoadDataHeroAI` follows.
    void InitAIPVP();
    /// Gives the opponent its skills, its critical values and its panel on the screen.
    void LoadDataHeroAI();
    /// Makes it a clone of the player's hero at half strength. Set `typeCharacter` first.
    void InitAI();
    /// Swaps the driver for the component of that name, whose `Init` the caller then calls. Gives
    /// none, and leaves the hero without a driver, if there is no such driver.
    HeroDriver* ReplaceDriver(std::string_view name);

    bool IsPlayersHero() const { return !isEnemy && !isAI; }
    /// The opponent, and any clone that it summons.
    bool IsEnemySide() const override { return isEnemy || typeCharacter == TypeCharacter::Enemy; }

    /// Plays the entrance, at whose end the battle is `playing`.
    void StartAppear();
    void ReSpawn();
    /// Puts a marker under the opponent's feet.
    void SetLayer();
    void PlayIdle(bool isMix = false, float timeMix = 0.1f);

    // Moving

    /// One walking step, by the input given to `MoveHorizontal`.
    void Movement();
    void Jump();
    void Dash();
    /// Derives the walking speed from `moveSpeed`.
    void UpdateSpeed();
    void AddSpeed();
    void ResetSpeed() { speedBonus = 0; }
    void DecreaseSpeed(float seconds);
    void DecreaseJump(float seconds);

    // Attacking

    /// One press of the attack button, on the ground or in the air.
    void NormalAttack();
    /// For a release of the button: restarts the combo if that is due.
    void CheckResetCombo();
    void ResetCombo();
    void UseSkill(int index);
    /// By the full cool-down, so `UseSkill` may accept a skill earlier than this does.
    bool IsSkillReady(int index) const;
    void ResetCooldownSkill();
    /// Raises the normal hits by a percentage of the hero's attack for a while.
    void SetBonusDamage(float percent, float seconds);
    DamageAttack GetDamageAttack(float bonusDamage) override;

    // Health

    void TakeDamage(const DamageAttack& damageValue) override;
    /// A boss holds the hero.
    void Catch(float seconds);
    /// Life steal.
    void AddBlood(float value);
    void AddtoHP(float amount);
    // These take a share of full health, from 0 to 1.
    void AddtoHPPer(float hpPer);
    void RemovetoHPPer(float hpPer);
    /// Revives the hero, protected for a few seconds.
    void MoreLive(float hpPer);
    /// `AddtoHPPer`, with the healing particles.
    void Heal(float hpPer);
    /// A computer-driven hero then blinks and is destroyed.
    void SetDie();
    float GetPerHp() const { return currentHP / hp; }
    bool IsProtected() const { return isProtect || isProtectByItem; }
    /// Dead, stunned or caught.
    bool IsHelpless() const { return isDead || isShocked || isCatching; }

    // Experience and score

    void AddEXP(float value);
    /// What the battle has earned so far, doubled for a player who has bought that.
    float UnsavedExp() const;
    /// Stores what the battle has earned so far, with any level-ups.
    void SaveExp();
    /// Stores the level and experience without the battle's.
    void SaveData();
    void AddScore(int points);
    /// Scores the health that is left, and raises the survival records.
    void AddScoreWhenWaveEnd();

    // From the template
    HeroType heroType = HeroType::None;
    HeroClips clips;
    /// World units a second.
    float moveSpeed2 = 0;
    bool canAddBlood = false;
    /// What the kit spawns.
    std::vector<Template> listObjectSkill;
    /// Where damage numbers appear, and what homing shots aim at.
    Ref<Node> posHeal;
    Ref<Node> posFollow;
    Ref<Node> shieldItem;
    Ref<Node> buffDamageItem;
    Ref<Afterimage> afterimage;

    // From the role
    bool isEnemy = false;
    bool isAI = false;
    HeroInfo* dataHero = nullptr;
    std::span<Skill> listSkillHero;
    HeroPerks perks;
    /// Counted from 0. Computer-driven heroes keep 0.
    int level = 0;
    float nextExp = 0;
    float attackStart = 0;
    /// The weapon's rarity, which gates the fourth and fifth hits.
    TypeItemDetail typeItemDetail = TypeItemDetail::Normal;
    int maxComboAttack = 0;
    int maxSkill = 0;
    /// The weapon's skin.
    int skillIndex = 0;

    // This battle's tally
    int score = 0;
    int coinCollect = 0;
    int countEnemy = 0;
    float totalExp = 0;
    /// The last enemy to hurt the hero.
    Ref<EnemyControl> enemyKill;

    // What the hero is doing
    /// Under control: its driver and its own step run.
    bool canChangeAni = false;
    bool canFlip = true;
    /// Despite its name: the hero may walk.
    bool isCantMoveAttack = true;
    bool isPressMove = false;
    bool grounded = false;
    bool isJumping = false;
    /// The strike that ends an air attack is being played.
    bool isJumpDownAtk = false;
    bool isDashing = false;
    bool isSkillLoop = false;
    bool isShocked = false;
    bool isCatching = false;
    bool isProtect = false;
    bool isProtectByItem = false;
    bool isReflect = false;
    /// Added to normal hits.
    float bonusAttack = 0;
    /// The presses that this combo has accepted.
    int countAttack = 0;
    /// The next release of the attack button restarts the combo.
    bool canResetCombo = false;
    /// When the last combo ended.
    float timerAtk = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void State_Complete(const std::string& clip) override;

    /// Runs from the start of an air attack until its landing strike is over.
    virtual Routine JumpingAtk();
    /// A skill was cut short, by a catch for one.
    virtual void CleanUpSkill() {}
    /// Over the other fighters, for a heavy strike, or back among them.
    void DrawInFront(bool inFront);

    TypeClip typeClipAtk = TypeClip::start;
    /// Hit boxes that code switches on, and a stun or a catch switches off.
    std::vector<Ref<Node>> triggerAtt;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static PlayerControl& PlayerMain();
    void LoadSkills();
    void LoadStats();
    void ShowOnScreen();
    void WearSkin(int index);
    void CopyPlayersTraining();
    void CheckShowIconMe();
    Routine Appear();

    void CheckGround();
    void TakeOff();
    void Land();
    void StartLandingStrike();
    void EndLandingStrike();
    void EndDashClip();
    Routine Weaken(float* bonus, float amount, float seconds);

    void AttackOnGround();
    void AttackInAir();
    void InitAttack(int hit);
    void EndCombo(int lastHit);
    bool StartCoolDown(int index);
    void Cast(const Skill& skill);
    void UpdateSkill();
    /// Breaks off whatever attack or skill is running.
    void StopAttacking();

    bool Accepts(const Node& attackObject) const;
    void Reflect(DamageAttack hit, BaseCharacterController* attacker);
    void SufferSideEffects(const DamageAttack& hit);
    void ShowHit(const DamageAttack& hit, float healthBefore);
    void Survive();
    void Perish();
    void ShowHealth();
    void Shock(float seconds);
    Routine Hold(bool* reason, float seconds);
    void BreakFree();
    Routine AnimateHurt();
    Routine SetImgBlood();
    Routine AnimateColorDie();
    Routine Die();
    Routine LeaveTutorial();

    // From the template
    Ref<Node> posCheckGround;
    LayerMask layerGround;
    Vec2 forceJump{0, 10};
    /// The push of an air attack while rising, and while falling.
    Vec2 forceJumpAtk{0, 4};
    Vec2 forceJumpAtk2{0, 800};
    Vec2 forceMoveAndJump{200, 0};
    TypeClip jumpAtk = TypeClip::start;
    TypeClip jumpDownAtk = TypeClip::start;
    /// Shows while the hero is stunned.
    Ref<Node> stock;
    /// Marks the player's side in the arena.
    Ref<Sprite> iconMe;
    /// On the ground under the player's own hero in every mode, so that a crowd cannot hide him.
    /// Hidden while he is off the ground, where it would float.
    Ref<Node> footing;
    Ref<Particles> hpItem;
    Ref<Particles> parHeal;

    Ref<HeroDriver> driver;
    float speedBonus = 0;
    float jumpBonus = 0;
    /// When the next dash is allowed.
    float dashReadyAt = 0;
    /// The fifth hit has ended.
    bool delayReset = false;
    /// When the looping skill has run its time.
    float skillLoopEnd = 0;
    RoutineHandle slowing;
    RoutineHandle weakenedJump;
    RoutineHandle airAttack;
    RoutineHandle stun;
    RoutineHandle grip;
    RoutineHandle hurtFlash;
    RoutineHandle bloodOverlay;
};

}  // namespace korvel
