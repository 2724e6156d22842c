#pragma once

#include <string>
#include <vector>

#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/enemy/Cooldown.h"
#include "game/battle/fighter/BaseCharacterController.h"
#include "game/core/levels/EnemyType.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/TypeClip.h"

namespace korvel {

class EnemyHealthBar;
class PlayerControl;

/// Every enemy and boss: it appears, runs at the player's hero, attacks, is hurt, dies and goes
/// back to the pool. A kind overrides the few hooks in which it differs and builds its moves from
/// the protected helpers (docs/enemies.md). Unlike a hero, an enemy faces left
/// until it is flipped.
class EnemyControl : public BaseCharacterController {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    /// Starts a freshly spawned enemy. An attack or a health of 0 means that of its level.
    virtual void Init(int newLevel, EnemyType type, float attack1 = 0, float hp1 = 0,
                      bool isMiniboss = false);
    /// Holds a freshly spawned enemy, harmless and unhurtable, until `Init`.
    void SetStart(bool hasAniStart);

    void UpdateMe1() override;
    void FlipCharacter(bool isFlip) override;
    DamageAttack GetDamageAttack(float bonusDamage) override;
    void TakeDamage(const DamageAttack& hit) override;

    /// Raises its normal hits by a percentage of `attackStart` for a while.
    void BuffDamage(float seconds, float percent);
    /// A hidden enemy neither moves nor takes hits. Showing it again leaves it in super armour.
    virtual void Hide(bool hide);

    /// On the field, and not dead.
    bool IsAlive() const { return IsLive() && !isDead; }
    /// How near it comes to strike the hero.
    float Reach() const { return offsetXAtt; }
    /// Its body is at the edge of the field or beyond, where it does nothing but come back.
    bool IsOutOfBounds() const;
    /// The way that it faces in the world: 1 or -1.
    int Forward() const { return -FacingSign(); }
    /// Alive, with its body at rest: stuck, if it is somewhere that nobody walks.
    bool IsError() const;
    /// Counts a living enemy as gone, without drops or a death. The caller recycles it.
    void PostEvent();

    /// The term for its kind.
    std::string nameEnemy;
    EnemyType enemyType = EnemyType::enemy1;
    int level = 0;
    bool isBoss = false;
    /// Like the node's scale, this is reset for each life; whoever spawns it sets both.
    bool IsMiniBoss = false;
    bool isFly = false;
    /// The height at which a flier appears.
    float ofssetY = 0;
    /// What it drops in a survival run.
    int coinDrop = 4;
    /// Where damage numbers and drops appear.
    Ref<Node> posShowLostHp;
    /// Called once when it dies or is removed. `Init` clears it.
    Action completeWhenDie;

    // What it is doing
    /// It has appeared: it acts and can be hit.
    bool canStart = false;
    bool isHiting = false;
    /// Knocked down, and out of reach of hits until it is up again.
    bool isFall = false;
    bool isShocked = false;
    bool isHide = false;
    /// Rooted by a move of its own.
    bool cantMove = false;
    /// Super armour: hits cost health, but neither interrupt nor move nor stun it.
    bool notTakeHit = false;
    /// Hits go back to their attacker at half strength.
    bool isReflect = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hooks of the decision, in the order in which it asks them. Distances are along x.

    /// Once a frame, while there is a hero.
    virtual void MovementAndAttack();
    virtual bool IsHeld() const;
    /// Starts a move that goes before running and the normal attack, and says whether it did.
    virtual bool TrySkill(float /*distance*/) { return false; }
    /// Asked within reach of the hero.
    virtual bool BacksOff(float distance);
    /// Faces the hero, and starts the attack or waits for its cool-down.
    virtual void Attack();
    virtual void StartAttack();

    // Hooks of the clips. Only `OnMoveEvent` and `OnDeathClipEnd` reach a dead enemy.

    /// `eventAtt1`, at which an attack lands.
    virtual void OnStrike(const std::string& /*clip*/) {}
    /// `eventAtt2`.
    virtual void OnStrikeEnd(const std::string& /*clip*/) {}
    /// `eventMove`: the body lunges, steps up from the ground or is flung back dead.
    virtual void OnMoveEvent(const std::string& clip);
    /// `eventMoveEnd`: the body stops.
    virtual void OnMoveEndEvent(const std::string& clip);
    virtual void OnOtherEvent(const std::string& /*clip*/, const std::string& /*event*/) {}
    /// A clip other than the hit reaction and the getting up has completed: `aniAtt` ends the move.
    virtual void OnClipEnd(const std::string& clip);
    /// The hit reaction is over or was replaced, or the enemy is on its feet again.
    virtual void OnRecovered() {}
    /// With no `eventDie`, the end of `aniDie` ends the enemy.
    virtual void OnDeathClipEnd(const std::string& clip);

    // Hooks of a hit, in the order in which it passes them.

    virtual void AttackTrigger(Collider& other);
    /// Blocks or dodges the hit, and says whether it did. The hit then only counts for the combo.
    virtual bool Evades(const DamageAttack& /*hit*/) { return false; }
    virtual void OnTakeDamage(const DamageAttack& hit);
    virtual void Die();
    /// The corpse blinks and goes back to the pool.
    virtual void EnemyDie();

    // The hero

    /// There is one whenever a hook runs.
    static PlayerControl& Hero();
    /// From the enemy to the hero.
    Vec2 ToHero() const;
    /// In a straight line.
    float GetDistance() const { return glm::length(ToHero()); }
    /// From its body to the edge of the field on the side away from the hero; negative beyond it.
    /// Enemies pass through the walls, but must not stay where the hero can neither see nor reach
    /// them.
    float RoomBehind() const;
    bool IsCornered() const;
    void FaceHero() { FlipCharacter(ToHero().x >= 0); }

    // Moving

    // These turn it and set its pace; `Move` then takes this frame's step.
    void RunToPlayer(float value, bool ignoreOffset);
    void MoveFarPlayer();
    void RunToTheLeft(float value);
    void RunToTheRight(float value);
    void Move();
    /// One frame of running at the hero.
    void Chase();
    void StopBody();

    // Moves. A dead enemy starts no clip through these.

    void PlayOnce(std::string_view clip);
    void PlayLoop(std::string_view clip);
    /// Plays a clip from its start, and holds the decision until `EndMove` or the idle clip.
    void StartMove(std::string_view clip);
    void EndMove();
    /// Switches an entry of `triggerAtt`, if there is one.
    void SetHitBox(size_t index, bool on);
    void HitBoxesOff();

    /// Takes an attack object from the pool that hurts for this enemy. One drawn facing right
    /// faces the way that the enemy does.
    template <class T = Node>
    T& Launch(const Template& source, Vec2 position) {
        return LaunchAttack<T>(this, source, position, {.flipped = Forward() < 0});
    }

    /// Calls in an enemy of its own level that the wave must wait for. With `holdSeconds`, that
    /// one plays its entrance and starts by itself so much later. A `counted` one was added to
    /// the wave's count before it came.
    EnemyControl& Summon(const Template& source, EnemyType type, Vec2 position,
                         float holdSeconds = 0, float attack1 = 0, float hp1 = 0,
                         bool counted = false);
    /// Those of this life's summons that are neither dead nor removed.
    int LivingSummons() const;

    // The steps of a hit and of a death, for kinds that order them differently

    static void CountCombo(const DamageAttack& hit);
    /// The blood and the flash.
    void GetHurtColor();
    /// The health bar and the number.
    void ShowDamage(const DamageAttack& hit);
    void ThrowDrops() const;
    static void TellQuests();
    /// Tells the quests, pays the hero and counts the wave down.
    void ReportKill();

    // From the template
    float attackStart = 0;
    float hpStart = 0;
    /// Its reach, which differs a little from life to life.
    float offsetXAtt = 0;
    Cooldown timeAttack;
    bool canMoveBack = false;
    float offsetXMoveBack = 0;
    std::string aniStart;
    std::string aniNormal;
    std::string aniRun;
    std::string aniAtt;
    std::string aniDie;
    std::string eventAtt1;
    std::string eventAtt2;
    TypeClip typeClipAtk = TypeClip::start;
    /// The hit boxes that code switches; the first is the normal attack's.
    std::vector<Ref<Node>> triggerAtt;
    Ref<EnemyHealthBar> parentHeal;

    /// The attack of its level, without a survival run's raise.
    float attackLevel = 0;
    int countHit = 0;

private:
    void OnTriggerEnter(Collider& other) override { AttackTrigger(other); }
    void State_Event(const std::string& clip, const std::string& event) final;
    void State_Complete(const std::string& clip) final;

    static PlayerControl* FindHero();
    void SetStats(float attack1, float hp1);
    void ResetLooks();
    Routine Appear();

    void OnClipStarted(const std::string& clip);
    void React(const DamageAttack& hit);
    void SlideFromHero(float distance);
    Routine KnockDown();
    Routine Stun(float seconds);
    Routine Flash();
    void SetBlinkedOut(bool isOut);
    Routine BlinkOut();
    void AddEXP() const;
    void LeaveWave();

    // From the template
    /// It runs at 1.2 times `moveSpeed2` times `speedBonus`, which differs from life to life.
    float moveSpeed2 = 0;
    float speedBonus = 1;
    /// The hits after which it backs off, if it can.
    int maxHit = 2;
    bool isCanFall = false;
    /// How far a knock-down and a push-back slide it.
    float throwOut = 2;
    float velocityPush = 3;
    /// The least speed at which its corpse is flung.
    float velocityDie = 10;
    /// How white a hit turns it, from 0 to 1.
    float hitFlash = 1;
    /// The seconds over which it settles into a looping clip.
    float timeMix = 0;
    std::string aniHit;
    std::string aniFall;
    std::string aniUp;
    std::string eventMove;
    std::string eventMoveEnd;
    std::string eventDie = "die";
    TypeClip typeClipDie = TypeClip::enemyDie;
    /// Unless it is `None`, the end of its death posts `KillEnemyBoss2`.
    EventID typeEventWhenDie = EventID::None;
    /// Without this marker it cannot be stunned.
    Ref<Node> effectStun;
    Ref<Node> posBlood;
    Ref<Node> shadow;

    // The template's own values of what each life changes.
    float offsetAtkTemp = 0;
    float speedBonusTemp = 0;
    Vec2 ownScale{1};

    float bonusAttack = 0;
    std::vector<LifeRef<EnemyControl>> summons;
    RoutineHandle blinkOut;
};

}  // namespace korvel
