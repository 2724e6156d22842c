/*
 * Picks the slam within reach and otherwise tries stomp, lunge and ring in that order before
 * walking. The skills go through TryMove and end in Boss; the slam starts by StartMove and is
 * ended here. The stomp buffs other enemies and, on completion, arms the ring through
 * canUsingSkill3, which low health arms as well. Thrown shards fly on tweens of their own, apart
 * from the boss's move, until they are far from him or he is gone.
 */
#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/bosses/Boss.h"

namespace korvel {

/// The war chief. Close by he slams; from farther off he stomps his company into a rage, lunges, or
/// throws a ring of shards. His clips switch his hit boxes, and carry him on his lunges.
class Boss3 : public Boss {
public:
    void Fields(FieldVisitor& field) override {
        Boss::Fields(field);
        field("aniAtk2", aniAtk2, Names::Clip);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("aniSkill3", aniSkill3, Names::Clip);
        field("attackSkill1", attackSkill1);
        field("attackSkill3", attackSkill3);
        field("posGun", posGun);
        field("effectDark", effectDark);
        field("cooldownSkill1", cooldownSkill1);
        field("cooldownSkill2", cooldownSkill2);
        field("cooldownSkill3", cooldownSkill3);
        field("offsetSkill11", offsetSkill11);
        field("offsetSkill12", offsetSkill12);
        field("offsetSkill2", offsetSkill2);
        field("bulletSkill3", bulletSkill3);
        field("numberBullet", numberBullet);
        field("timeMoveBullet", timeMoveBullet);
        field("sizeCheck", sizeCheck);
        field("layerEnemy", layerEnemy);
        field("timeBuff", timeBuff);
        field("ratioBuff", ratioBuff);
    }

private:
    static constexpr float headStart = 10;
    static constexpr float desperateShare = 0.35f;
    static constexpr float stunSeconds = 2;

    void OnEnable() override {
        Boss::OnEnable();
        cooldownSkill1.Restart(headStart);
        cooldownSkill2.Restart();
        cooldownSkill3.Restart(headStart);
    }

    void Decide(float distance) override {
        if (distance >= offsetXAtt) {
            if (!TrySkills(distance)) Chase();
            return;
        }
        FaceHero();
        if (!timeAttack.IsReady()) return Idle();
        // Unlike his skills', the slam's cool-down runs from its start.
        timeAttack.Restart();
        StartMove(aniAtk2);
    }

    bool TrySkills(float distance) {
        // With offsetSkill12 at 2, a distance of 1.5 takes the near clip, index 1, and a distance
        // of 3 the far one, index 0.
        const std::string& lunge = aniSkill1[distance <= offsetSkill12 ? 1 : 0];
        if (distance <= offsetSkill2 && TryMove(cooldownSkill2, aniSkill2, TypeClip::boss3Skill2)) {
            // The stomp carries no damage of its own; its strike stuns for 2 s instead.
            attack = 0;
        } else if (distance <= offsetSkill11 &&
                   TryMove(cooldownSkill1, lunge, TypeClip::boss3Skill1)) {
            attack = SkillDamage(attackSkill1);
        } else if (canUsingSkill3 && TryMove(cooldownSkill3, aniSkill3, TypeClip::boss3Skill3)) {
            attack = SkillDamage(attackSkill3);
            canUsingSkill3 = false;
        }
        // MovementAndAttack calls Decide only while this is false, so true here means that one of
        // the skills has just started.
        return isAttacking;
    }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtk2) {
            attack = attackLevel;
            SoundManager::PlayClip(TypeClip::boss3Atk);
            GameManager::Ins->cameraControl->SmallShake();
            // Stopped first, so that the effect begins anew if it still plays from the last slam.
            effectDark->Stop();
            effectDark->Play();
        } else if (clip == aniSkill2) {
            GameManager::Ins->cameraControl->BigShake();
            BuffAllEnemy();
            // Set at the strike and cleared at the clip's end, so that the stun does not pass to a
            // later slam or lunge.
            isShock = true;
            timeShock = stunSeconds;
        } else if (clip == aniSkill3) {
            Throw();
        }
    }

    void OnClipEnd(const std::string& clip) override {
        isShock = false;
        // Finishing the stomp arms the ring; the end of another clip leaves the flag as it was.
        canUsingSkill3 |= clip == aniSkill2;
        // The slam never became the closing clip, so Boss::OnClipEnd would ignore it and the move
        // would stay open.
        clip == aniAtk2 ? EndMove() : Boss::OnClipEnd(clip);
    }

    void BuffAllEnemy() {
        for (const Collider* body :
             Physics::OverlapAll(Shape::Box(node().position, sizeCheck), layerEnemy)) {
            auto* enemy = body->node().Get<EnemyControl>();
            // The box is centred on the boss, so it can catch him too; he is left out, as are
            // bodies without an EnemyControl.
            if (enemy && enemy != this) enemy->BuffDamage(timeBuff, ratioBuff);
        }
    }

    void Throw() {
        constexpr float spacing = 30;
        isChangeTurn = !isChangeTurn;
        for (int k = 0; k < numberBullet; ++k) {
            // Ten shards span 0 to 270 degrees on one throw and 15 to 285 on the next, so the
            // second goes between the lines of the first. More than 12 would repeat directions.
            const float clockwiseFromUp =
                spacing * (static_cast<float>(k) + (isChangeTurn ? 0 : 0.5f));
            const Vec2 dir = Direction(90 - clockwiseFromUp);
            // The shard starts one unit out from posGun. Since it is drawn flying left, the one at
            // 90 degrees clockwise, which flies right, is turned by 180.
            Node& shard = LaunchAttack(this, bulletSkill3, posGun->WorldPosition() + dir,
                                       {.angle = AngleOf(dir) + 180});
            // Slow motion does not hold back the first step.
            StepOf(shard, dir, timeMoveBullet)
                .Unscaled()
                .OnComplete([&shard, dir, seconds = timeMoveBullet, thrower = Ref<Node>(node())] {
                    MoveBullet(shard, dir, seconds, thrower);
                });
        }
    }

    static Tween StepOf(Node& shard, Vec2 dir, float seconds) {
        // A step is one unit long, so 0.05 s for each gives 20 units a second. Linear easing keeps
        // the speed even where the steps join.
        return Tween::Move(shard, dir, seconds).Relative().Easing(Ease::linear);
    }

    static void MoveBullet(Node& shard, Vec2 dir, float seconds, const Ref<Node>& thrower) {
        constexpr Vec2 range{15, 10};
        StepOf(shard, dir, seconds)
            .Loops(Tween::forever, LoopKind::incremental)
            .OnLoop([&shard, thrower, range] {
                // The thrower may be gone before its shards. The range itself then stands in for
                // the distance, so the check below recycles the shard at the end of its current
                // step.
                const Vec2 apart = thrower ? glm::abs(shard.position - thrower->position) : range;
                if (apart.x >= range.x || apart.y >= range.y) ObjectPool::Recycle(shard);
            });
    }

    void OnWounded(const DamageAttack& /*hit*/) override {
        // With 1000 health, a wound that leaves less than 350 arms the ring.
        canUsingSkill3 |= currentHP < hp * desperateShare;
    }

    void Die() override {
        SoundManager::PlayClip(TypeClip::boss3Die);
        Boss::Die();
    }

    /// The slam.
    std::string aniAtk2;
    /// The far lunge and the near one.
    std::array<std::string, 2> aniSkill1;
    /// The stomp.
    std::string aniSkill2;
    /// The ring.
    std::string aniSkill3;
    float attackSkill1 = 0;
    float attackSkill3 = 0;
    Ref<Node> posGun;
    Ref<Particles> effectDark;
    Cooldown cooldownSkill1;
    Cooldown cooldownSkill2;
    Cooldown cooldownSkill3;
    // How far the far lunge, the near lunge and the stomp reach.
    float offsetSkill11 = 4;
    float offsetSkill12 = 2;
    float offsetSkill2 = 4;
    /// Drawn flying to the left.
    Template bulletSkill3;
    int numberBullet = 10;
    /// Seconds for each unit of a shard's flight.
    float timeMoveBullet = 0.05f;
    // Whom the stomp enrages, for how long, and by how many percent.
    Vec2 sizeCheck{0};
    LayerMask layerEnemy;
    float timeBuff = 8;
    float ratioBuff = 150;

    bool isChangeTurn = false;
    bool canUsingSkill3 = false;
};

REGISTER_COMPONENT(Boss3);

}  // namespace korvel
