/*
 * Adds a rolling charge to the common skilled enemy. TrySkill decides during the approach, Skill
 * shows the warning and plays the first clip, and the end of that clip starts Roll, which times
 * the wait, the hit box and the movement. canRandom links the two kinds of attack: StartAttack and
 * the end of a roll both set it, which allows one new throw of the dice on the next approach.
 */
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "game/battle/hub/StatCurves.h"
#include "game/enemies/SkilledEnemy.h"

namespace korvel {

/// The roller: when the hero gets away, it may curl up and roll across the field instead of
/// walking.
class Enemy4 : public SkilledEnemy {
public:
    Enemy4() { cooldownSkill.seconds = 3; }

    void Fields(FieldVisitor& field) override {
        SkilledEnemy::Fields(field);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("aniSkill3", aniSkill3, Names::Clip);
        field("aniSkill4", aniSkill4, Names::Clip);
        field("txtSkill", txtSkill);
        field("timeSkill2", timeSkill2);
        field("offsetScroll", offsetScroll);
        field("timeScroll", timeScroll);
        field("attackSkill", attackSkill);
    }

    // The base is told false even for a miniboss, and the extra tenth is added here to the skill's
    // damage and to health: 200 hp becomes 220. currentHP is set again because hp has changed
    // since the base ran.
    void Init(int newLevel, EnemyType type, float attack1, float hp1, bool isMiniboss) override {
        SkilledEnemy::Init(newLevel, type, attack1, hp1, false);
        attackSkillLevel = StatCurves::GetDamage(level, attackSkill);
        if (!isMiniboss) return;
        attackSkillLevel += attackSkillLevel * minibossPercent / 100;
        hp += hp * minibossPercent / 100;
        currentHP = hp;
    }

private:
    static constexpr float minibossPercent = 10;
    static constexpr size_t normalBox = 0;
    static constexpr size_t chargeBox = 1;

    /// The dice are thrown once for each approach, not in every frame of it.
    bool TrySkill(float distance) override {
        if (distance < offsetXAtt) return false;
        // The answer is kept until the next throw. If it wants to roll while the cooldown still
        // runs, later calls find the wish unchanged and start the roll once the cooldown is ready.
        if (std::exchange(canRandom, false)) wantsToRoll = Random::Range(0.0f, 1.0f) >= 0.5f;
        if (!wantsToRoll || !cooldownSkill.IsReady()) return false;
        Skill();
        return true;
    }

    void StartAttack() override {
        canRandom = true;
        StartMove(aniAtt, 1);
    }

    void Skill() override {
        constexpr Vec2 aboveNumbers{0, 0.77f};
        cooldownSkill.Restart();
        FaceHero();
        ObjectPool::Spawn(txtSkill, posShowLostHp->WorldPosition() + aboveNumbers);
        StartMove(aniSkill1, 1, true);
        // Set after StartMove, so that the skill's own damage is what stands during the roll.
        attack = attackSkillLevel;
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtt) {
            SetHitBox(normalBox, false);
            EndMove(timeAttack);
        } else if (clip == aniSkill1) {
            Run(Roll());
        } else if (clip == aniSkill3) {
            PlayLoop(aniSkill4);
        }
    }

    Routine Roll() {
        PlayLoop(aniSkill2);
        co_await Seconds(timeSkill2);
        if (isDead) co_return;
        SetHitBox(chargeBox, true);
        PlayOnce(aniSkill3);
        // With the defaults it covers 9 units in 5 seconds, a steady 1.8 a second. The wait below
        // uses the same time, so the box goes off as the movement ends.
        Tween::MoveX(node(), offsetScroll * static_cast<float>(Forward()), timeScroll)
            .Relative()
            .Easing(Ease::linear);
        co_await Seconds(timeScroll);
        SetHitBox(chargeBox, false);
        canRandom = true;
        EndMove(timeAttack);
    }

    // Curling up, waiting, setting off and rolling.
    std::string aniSkill1;
    std::string aniSkill2;
    std::string aniSkill3;
    std::string aniSkill4;
    /// A warning that appears above it.
    Template txtSkill;
    float timeSkill2 = 2;
    float offsetScroll = 9;
    float timeScroll = 5;
    float attackSkill = 0;

    float attackSkillLevel = 0;
    // Starts false, so TrySkill throws no dice until an attack has set it.
    bool canRandom = false;
    bool wantsToRoll = false;
};

REGISTER_COMPONENT(Enemy4);

}  // namespace korvel
