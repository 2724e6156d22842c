/*
 * Drives the burrower's attacks as clips and routines that hand over to one another. Decide picks
 * a move, clip events launch the attacks, and OnClipEnd leads from the wind-up to the hold or from
 * the dive to the tunnelling. Those two skills end their move here, while the plain attacks leave
 * it to Boss. A grown one that dies plays its death clip and then spawns two children; a child
 * dies at once. The attack value is shared by all launches, so it is set just before each.
 */
#include "engine/animation/Tween.h"
#include "game/battle/enemy/EnemyHealthBar.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/bosses/Boss.h"
#include "game/enemies/bosses/Boss1Attacks.h"

namespace korvel {

/// The burrower. It raises a row of spikes, answers a wound by tunnelling towards the hero, and at
/// its death splits into two small ones that know neither trick.
class Boss1 : public Boss {
public:
    void Fields(FieldVisitor& field) override {
        Boss::Fields(field);
        field("attackSkill1", attackSkill1);
        field("attackSkill2", attackSkill2);
        field("aniAtk2", aniAtk2, Names::Clip);
        field("aniSkill11", aniSkill11, Names::Clip);
        field("aniSkill12", aniSkill12, Names::Clip);
        field("aniSkill13", aniSkill13, Names::Clip);
        field("aniSkill21", aniSkill21, Names::Clip);
        field("aniSkill22", aniSkill22, Names::Clip);
        field("bulletAkt1", bulletAkt1);
        field("bulletAkt2", bulletAkt2);
        field("posAtk1", posAtk1);
        field("posAtk2", posAtk2);
        field("bulletSkill1", bulletSkill1);
        field("posSkill1", posSkill1);
        field("timeSkill1", timeSkill1);
        field("effectSkill2", effectSkill2);
        field("effectDie", effectDie);
        field("cooldownSkill1", cooldownSkill1);
        field("cooldownSkill2", cooldownSkill2);
        field("scaleChild", scaleChild);
        field("offsetAtk2", offsetAtk2);
    }

    std::string Problem() const override {
        // Skill2 surfaces at the second-last point, so with fewer than two the unsigned index size
        // - 2 would wrap around.
        return posSkill1.size() < 2 ? "posSkill1 needs two points or more" : Boss::Problem();
    }

    void Init(int newLevel, EnemyType type, float /*attack1*/, float /*hp1*/,
              bool /*isMiniboss*/) override {
        Boss::Init(newLevel, type);
        // A pooled node may have been a child before, so the flag is cleared here, and SetupChild
        // has to come after Init.
        isCanUsingSkill2 = isChild = false;
    }

private:
    static constexpr Vec2 aboveBody{0, 2};

    void OnDisable() override {
        // GatherStrength stops this sound at the end of its wait, which is not reached if the node
        // is disabled during the hold.
        if (CurrentAnimation() == aniSkill12) SoundManager::StopClip(TypeClip::boss1Skill11);
        Boss::OnDisable();
    }

    void Decide(float distance) override {
        if (distance >= offsetXAtt) return Chase();
        if (!isChild && TrySkills()) return;
        FaceHero();
        if (distance < offsetAtk2) {
            // Both plain attacks share timeAttack, so using one delays the other.
            TryMove(timeAttack, aniAtk2, TypeClip::boss1Atk2);
        } else if (!TryMove(timeAttack, aniAtt, TypeClip::boss1Atk1)) {
            Idle();
        }
    }

    bool TrySkills() {
        // The flag is spent even if the cool-down is not over, so a new wound is then needed.
        if (std::exchange(isCanUsingSkill2, false))
            return TryMove(cooldownSkill2, aniSkill21, TypeClip::boss1Skill21);
        if (!TryMove(cooldownSkill1, aniSkill11)) return false;
        // OnClipEnd takes aniSkill11 before Boss sees it as the closing clip, so the cool-down is
        // started by hand. Skill1 restarts it after the last spike.
        cooldownSkill1.Restart();
        return true;
    }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) {
            Spit();
        } else if (clip == aniAtk2) {
            attack = attackLevel;
            Launch(bulletAkt2, posAtk2->WorldPosition());
        } else if (clip == aniSkill13) {
            Rerun(spikes, Skill1());
        }
    }

    void OnStrikeEnd(const std::string& /*clip*/) override { SetHitBox(0, false); }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniSkill11) {
            Rerun(skill, GatherStrength());
        } else if (clip == aniSkill21) {
            Rerun(skill, Skill2());
        } else if (clip == aniSkill13 || clip == aniSkill22) {
            // The cool-downs of these two skills are restarted elsewhere, so only the move is
            // ended.
            EndMove();
        } else {
            Boss::OnClipEnd(clip);
        }
    }

    void Spit() {
        constexpr float speed = 20;
        constexpr float verticalRange = 6;
        attack = attackLevel;
        const Vec2 mouth = posAtk1->WorldPosition();
        const Vec2 toHero = Hero().node().WorldPosition() - mouth;
        auto& shot = Launch<BulletControl>(bulletAkt1, mouth);
        // A mini-boss spits as a burrower does; only a child's spit is as small as it is.
        shot.node().scale = Vec2(isChild ? scaleChild : 1);
        // The flight time follows from the distance: 10 units at speed 20 take 0.5 s. The aim is
        // one unit above the hero's position.
        shot.Move(toHero + Vec2(0, 1), glm::length(toHero) / speed, verticalRange);
    }

    Routine GatherStrength() {
        PlayLoop(aniSkill12);
        SoundManager::PlayClip(TypeClip::boss1Skill11, 0.6f, true);
        co_await Seconds(timeSkill1);
        SoundManager::StopClip(TypeClip::boss1Skill11);
        PlayOnce(aniSkill13);
    }

    /// The spikes, at one point after another.
    Routine Skill1() {
        constexpr float interval = 0.3f;
        for (const Ref<Node>& point : posSkill1) {
            // Set anew for each spike, because the boss is free to act once aniSkill13 ends and
            // another attack may have changed it meanwhile.
            attack = SkillDamage(attackSkill1);
            Launch<Boss1Skill1>(bulletSkill1, point->WorldPosition()).Show();
            co_await Seconds(interval);
        }
        cooldownSkill1.Restart();
    }

    /// Under the ground towards the hero, breaking out at every point, and up again.
    Routine Skill2() {
        constexpr float interval = 0.4f;
        parentHeal->node().SetActive(false);
        // Fixed once at the start, so the breakouts do not follow a hero who moves on.
        const Vec2 shift{ToHero().x > 0 ? GetDistance() : -GetDistance(), 0};
        for (const Ref<Node>& point : posSkill1) {
            attack = SkillDamage(attackSkill2);
            LaunchAttack<Boss1Skill2>(this, effectSkill2, point->WorldPosition() + shift).Play();
            co_await Seconds(interval);
        }
        // With five points this is index 3, so it comes up one point short of the last breakout.
        node().position = posSkill1[posSkill1.size() - 2]->WorldPosition() + shift;
        PlayOnce(aniSkill22);
        SoundManager::PlayClip(TypeClip::boss1Skill21);
        parentHeal->node().SetActive(false);
        cooldownSkill2.Restart();
    }

    // A hit of zero damage does not arm the tunnelling, nor does it undo an earlier wound.
    void OnWounded(const DamageAttack& hit) override { isCanUsingSkill2 |= hit.damage > 0; }

    void Die() override {
        if (CurrentAnimation() == aniSkill12) SoundManager::StopClip(TypeClip::boss1Skill11);
        Tween::Kill(node());
        // Without these stops the routines could go on launching attacks or play another clip over
        // the death.
        skill.Stop();
        spikes.Stop();
        // Nothing is reported yet for a grown one. OnDeathClipEnd replaces it with two children,
        // each of which reports its own death, so raising the count by one there is enough for
        // both.
        if (!isChild) return SetAnimation(aniDie);
        Burst();
        CountAsSlain();
        ObjectPool::Recycle(node());
    }

    void Burst() {
        SoundManager::PlayClip(TypeClip::boss1Die);
        ObjectPool::Spawn(effectDie, node().position + aboveBody);
    }

    /// One of the two children takes the parent's place in the wave's count.
    void OnDeathClipEnd(const std::string& clip) override {
        if (clip != aniDie) return;
        Burst();
        ++GameManager::Ins->spawnManager->countEnemy;
        const Template source = GameManager::Ins->enemyPrefab->GetEnemy(EnemyType::boss1, false);
        for (const float side : {-2.0f, 2.0f}) {
            auto& child = ObjectPool::Spawn<Boss1>(source, node().position + Vec2(side, 0));
            child.Init(level, EnemyType::boss1, 0, 0, false);
            child.SetupChild();
        }
        ObjectPool::Recycle(node());
    }

    void SetupChild() {
        isChild = true;
        node().scale = Vec2(scaleChild);
        attack /= 2;
        // Halves the maximum and fills the health up to it: 1000 becomes 500 of 500.
        currentHP = hp /= 2;
        parentHeal->Show(1);
    }

    float attackSkill1 = 0;
    float attackSkill2 = 0;
    /// The close attack.
    std::string aniAtk2;
    // The spikes' wind-up, hold and release.
    std::string aniSkill11;
    std::string aniSkill12;
    std::string aniSkill13;
    // Going under, and coming up.
    std::string aniSkill21;
    std::string aniSkill22;
    Template bulletAkt1;
    Template bulletAkt2;
    Ref<Node> posAtk1;
    Ref<Node> posAtk2;
    Template bulletSkill1;
    /// Where both skills strike, in order.
    std::vector<Ref<Node>> posSkill1;
    float timeSkill1 = 2;
    Template effectSkill2;
    Template effectDie;
    Cooldown cooldownSkill1;
    Cooldown cooldownSkill2;
    float scaleChild = 0.7f;
    float offsetAtk2 = 4;

    bool isChild = false;
    bool isCanUsingSkill2 = false;
    RoutineHandle skill;
    RoutineHandle spikes;
};

REGISTER_COMPONENT(Boss1);

}  // namespace korvel
