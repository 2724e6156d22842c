/*
 * Chooses the warlord's moves in a fixed order: the curse if it is armed, a summons while at most
 * one minion lives, then one of two attacks close by. Clip events carry out each move, and Boss
 * ends it on the closing clip. The leap takes two clips, aniAtk21 and aniAtk22, joined by a tween
 * whose end calls ContinueMove. canUsingSkill2 arms the curse: wounds and the last minion's fall
 * can set it, and starting the curse clears it.
 */
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/bosses/Boss.h"
#include "game/enemies/bosses/Boss2Skill2.h"

namespace korvel {

/// The warlord. He chants up minions, throws and leaps by turns, and curses the ground once he is
/// badly hurt or his last minion has fallen.
class Boss2 : public Boss {
public:
    Boss2() { dropRolls = 2; }

    void Fields(FieldVisitor& field) override {
        Boss::Fields(field);
        field("attackSkill1", attackSkill1);
        field("attackSkill2", attackSkill2);
        field("aniAtk21", aniAtk21, Names::Clip);
        field("aniAtk22", aniAtk22, Names::Clip);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("posAtk1", posAtk1);
        field("posSkill", posSkill);
        field("effectSkill1", effectSkill1);
        field("cooldownSkill1", cooldownSkill1);
        field("cooldownSkill2", cooldownSkill2);
        field("cooldownAttack2", cooldownAttack2);
        field("offsetJumpAtk2", offsetJumpAtk2);
        field("timeJump", timeJump);
        field("offsetAtk2", offsetAtk2);
        field("bulletAtk1", bulletAtk1);
        field("effSkill2", effSkill2);
    }

private:
    static constexpr float desperateShare = 0.4f;
    static constexpr float minionShare = 0.3f;

    static bool TossCoin() { return Random::Range(0.0f, 1.0f) >= 0.5f; }

    void OnEnable() override {
        Boss::OnEnable();
        // Ready at once, so he can summon as soon as the hero is within range.
        cooldownSkill1.MakeReady();
        cooldownSkill2.MakeReady();
        EventDispatcher::RegisterListener(EventID::KillEnemyBoss2, *this, [this] {
            // Only the last minion's fall tosses the coin, and the result replaces the flag,
            // whatever it was.
            if (LivingSummons() == 0) canUsingSkill2 = TossCoin();
        });
    }

    void Decide(float distance) override {
        if (distance >= offsetXAtt) return Chase();
        FaceHero();
        if (canUsingSkill2 && TryMove(cooldownSkill2, aniSkill2, TypeClip::boss2NiemChu)) {
            // Cleared only when the move has started, so a curse still cooling down stays armed.
            canUsingSkill2 = false;
            return;
        }
        if (LivingSummons() <= 1 && TryMove(cooldownSkill1, aniSkill1, TypeClip::boss2NiemChu))
            return;
        // Within offsetXAtt but not yet within offsetAtk2 he stands and waits until a skill is
        // due.
        if (distance >= offsetAtk2 || !TryAttack()) Idle();
    }

    bool TryAttack() {
        // Flipped on failed tries too: if the throw is cooling down, the next try is the leap, so
        // neither attack blocks the other.
        isChangeAtk = !isChangeAtk;
        return isChangeAtk ? TryMove(timeAttack, aniAtt, TypeClip::boss2Atk1)
                           : TryMove(cooldownAttack2, aniAtk21, TypeClip::boss2Atk2);
    }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) {
            Throw();
        } else if (clip == aniSkill1) {
            CallMinion();
        } else if (clip == aniSkill2) {
            Run(CurseGround());
        }
    }

    /// The leap only stuns.
    void OnStrikeEnd(const std::string& /*clip*/) override {
        attack = 0;
        FaceHero();
        // An offset of 2 carries him 2 units in timeJump seconds, to the side that Forward gives.
        // Only when he lands does aniAtk22 become the closing clip.
        Tween::MoveX(node(), offsetJumpAtk2 * static_cast<float>(Forward()), timeJump)
            .Relative()
            .OnComplete([this] { ContinueMove(aniAtk22); });
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtk21) {
            // The hit box opens here, during the leap, and the early return keeps Boss from ending
            // the move on its first closing clip.
            isShock = TossCoin();
            return SetHitBox(0, true);
        }
        if (clip == aniAtk22) {
            SoundManager::PlayClip(TypeClip::boss2FootStep);
            isShock = false;
            SetHitBox(0, false);
        }
        Boss::OnClipEnd(clip);
    }

    void Throw() {
        constexpr float flightSeconds = 0.6f;
        attack = attackLevel;
        Node& shot = Launch(bulletAtk1, posAtk1->WorldPosition());
        // The target point is read once, and the flight takes 0.6 s whatever the distance, so a
        // far shot is faster.
        Tween::Move(shot, Hero().node().WorldPosition(), flightSeconds).OnComplete([&shot] {
            ObjectPool::Recycle(shot);
        });
    }

    void CallMinion() {
        constexpr float holdSeconds = 0.1f;
        attack = SkillDamage(attackSkill1);
        ObjectPool::Spawn<EffectSkill>(GameManager::Ins->prefabControl->efectSpawnEnemy,
                                       node().position)
            .Play();
        // The minion gets 0.3 of his starting values: 1000 health gives it 300.
        Summon(effectSkill1, EnemyType::boss2, posSkill[0]->WorldPosition(), holdSeconds,
               attackStart * minionShare, hpStart * minionShare);
    }

    Routine CurseGround() {
        constexpr float interval = 0.4f;
        attack = SkillDamage(attackSkill2);
        // The curses strike at 0, 0.4 and 0.8 s.
        for (const Ref<Node>& point : posSkill) {
            LaunchAttack<Boss2Skill2>(this, effSkill2, point->WorldPosition()).Show();
            co_await Seconds(interval);
        }
    }

    void OnWounded(const DamageAttack& /*hit*/) override {
        // With 1000 health this arms the curse from 400 down, and each later wound arms it again.
        canUsingSkill2 |= currentHP <= hp * desperateShare;
    }

    float attackSkill1 = 0;
    float attackSkill2 = 0;
    /// The take-off. Its second attack event starts the leap, and it must end before the leap does.
    std::string aniAtk21;
    std::string aniAtk22;
    std::string aniSkill1;
    std::string aniSkill2;
    Ref<Node> posAtk1;
    /// Where the curses strike; a minion comes at the first.
    std::array<Ref<Node>, 3> posSkill;
    /// The minion.
    Template effectSkill1;
    Cooldown cooldownSkill1;
    Cooldown cooldownSkill2;
    Cooldown cooldownAttack2;
    float offsetJumpAtk2 = 2;
    float timeJump = 0.5f;
    float offsetAtk2 = 4;
    Template bulletAtk1;
    Template effSkill2;

    bool isChangeAtk = false;
    bool canUsingSkill2 = false;
};

REGISTER_COMPONENT(Boss2);
REGISTER_COMPONENT(Boss2Skill2);

}  // namespace korvel
