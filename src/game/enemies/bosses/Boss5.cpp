/*
 * Picks a move by the hero's distance and the cool-downs, then lets the events of that move's clip
 * carry it out. Decide starts the clip; OnStrike, OnMoveEvent and OnOtherEvent later launch the
 * silk or poison, make the dash or lay the eggs. The moves share one attack value, so each sets
 * its own, either when its clip starts or when its event arrives.
 */
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/bosses/Boss.h"
#include "game/enemies/bosses/Boss5Skill.h"

namespace korvel {

/// The great spider. She lays eggs, spits poison and bites; from farther off she charges or shoots
/// silk. Her clips switch her hit boxes.
class Boss5 : public Boss {
public:
    Boss5() { dropRolls = 2; }

    void Fields(FieldVisitor& field) override {
        Boss::Fields(field);
        field("attackAtk2", attackAtk2);
        field("attackSkill1", attackSkill1);
        field("attackSkill2", attackSkill2);
        field("attackSkill3", attackSkill3);
        field("cooldownAttack2", cooldownAttack2);
        field("cooldownSkill1", cooldownSkill1);
        field("cooldownSkill2", cooldownSkill2);
        field("cooldownSkill3", cooldownSkill3);
        field("aniAtk2", aniAtk2, Names::Clip);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("aniSkill3", aniSkill3, Names::Clip);
        field("eventCall", eventCall, Names::Event);
        field("offsetAtk2", offsetAtk2);
        field("velocityMove", velocityMove);
        field("posAtk2", posAtk2);
        field("objSkill", objSkill);
        field("egg", egg);
        field("posSkill2", posSkill2);
        field("numOfEgg", numOfEgg);
    }

private:
    // Eggs and charge are ready as soon as she is enabled, so the eggs can open the fight. The
    // poison and silk cool-downs are not touched here.
    void OnEnable() override {
        Boss::OnEnable();
        cooldownSkill1.MakeReady();
        cooldownSkill2.MakeReady();
    }

    // The order is the priority: eggs and poison come first at any distance inside offsetXAtt, and
    // only then does distance choose. With offsetAtk2 at 4 and offsetXAtt above 5, a hero at 3 is
    // bitten, while one at 5 is charged if that is ready and otherwise gets the silk.
    void Decide(float distance) override {
        if (distance >= offsetXAtt) return Chase();
        FaceHero();
        if (TryMove(cooldownSkill2, aniSkill2, TypeClip::boss5Skill2Die)) return;
        if (TryMove(cooldownSkill3, aniSkill3, TypeClip::boss5Skill3)) return;
        if (distance <= offsetAtk2) {
            Attack1();
        } else if (TryMove(cooldownSkill1, aniSkill1)) {
            // Set here because OnStrike has no branch for the charge.
            attack = SkillDamage(attackSkill1);
        } else {
            Attack2();
        }
    }

    /// The bite.
    void Attack1() {
        if (TryMove(timeAttack, aniAtt)) {
            // Changed only once the bite has started, so a refused one leaves the value of the
            // previous move in place.
            attack = attackLevel;
        } else {
            Idle();
        }
    }

    /// The silk.
    void Attack2() {
        if (TryMove(cooldownAttack2, aniAtk2, TypeClip::boss5atk21)) {
            attack = SkillDamage(attackAtk2);
        } else {
            Idle();
        }
    }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) {
            SoundManager::PlayClip(TypeClip::boss5atk1);
        } else if (clip == aniAtk2) {
            IAttack2();
        } else if (clip == aniSkill3) {
            ISkill3();
        }
    }

    /// The strand of silk.
    void IAttack2() {
        SoundManager::PlayClip(TypeClip::boss5atk22);
        attack = SkillDamage(attackAtk2);
        Launch<Boss5Skill>(objSkill, posAtk2->WorldPosition()).SpawnSilkSpider();
    }

    /// The poison.
    void ISkill3() {
        attack = SkillDamage(attackSkill3);
        Launch<Boss5Skill>(objSkill, posAtk2->WorldPosition()).SpawnPoison();
    }

    void OnMoveEvent(const std::string& clip) override {
        if (clip != aniSkill1 || isDead) return;
        // The dash is measured once, when the event arrives, so a hero who moves afterwards is not
        // tracked. Its time is distance over speed: 5 units at a velocityMove of 10 take half a
        // second. velocityMove must not be zero.
        Tween::MoveX(node(), ToHero().x, GetDistance() / velocityMove).Relative();
    }

    void OnOtherEvent(const std::string& clip, const std::string& event) override {
        if (clip == aniSkill2 && event == eventCall) ISkill2();
    }

    /// The clutch of eggs.
    void ISkill2() {
        attack = SkillDamage(attackSkill2);
        const Vec2 oneEnd = posSkill2[0]->WorldPosition();
        const Vec2 otherEnd = posSkill2[1]->WorldPosition();
        // Each egg gets its own random x between the two ends, but all lie at the height of the
        // first; the height of the second is ignored. A numOfEgg of zero lays none.
        for (int laid = 0; laid < numOfEgg; ++laid)
            Summon(egg, EnemyType::boss5, {Random::Range(oneEnd.x, otherEnd.x), oneEnd.y});
    }

    void Die() override {
        SoundManager::PlayClip(TypeClip::boss5Skill2Die);
        Boss::Die();
    }

    // Each of these for the silk, the charge, the eggs and the poison.
    float attackAtk2 = 0;
    float attackSkill1 = 0;
    float attackSkill2 = 0;
    float attackSkill3 = 0;
    Cooldown cooldownAttack2;
    Cooldown cooldownSkill1;
    Cooldown cooldownSkill2;
    Cooldown cooldownSkill3;
    std::string aniAtk2;
    std::string aniSkill1;
    std::string aniSkill2;
    std::string aniSkill3;

    /// At which the eggs are laid.
    std::string eventCall;
    /// The reach of her bite.
    float offsetAtk2 = 4;
    float velocityMove = 10;
    Ref<Node> posAtk2;
    // Serves both silk and poison; the Spawn method called right after the launch decides which
    // clips it plays.
    Template objSkill;
    Template egg;
    /// The eggs lie between these.
    std::array<Ref<Node>, 2> posSkill2;
    int numOfEgg = 5;
};

REGISTER_COMPONENT(Boss5);

}  // namespace korvel
