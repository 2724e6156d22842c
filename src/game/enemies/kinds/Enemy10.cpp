/*
 * Raising a minion takes precedence over throwing: Attack starts the skill clip whenever its
 * cool-down is ready and otherwise leaves the decision to the base class. The clip's strike then
 * creates the minion or the bolt, and its end restarts the matching cool-down.
 */
#include "game/core/behaviours/MovementCurve.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// The bone-raiser: raises a minion whenever it can, and throws a weaving bolt in between.
class Enemy10 : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override {
        EnemyCloseFight::Fields(field);
        field("aniSkill", aniSkill, Names::Clip);
        field("cooldownSkill", cooldownSkill);
        field("posCallSkill1", posCallSkill1);
        field("skeletonPrefab", skeletonPrefab);
    }

private:
    static constexpr float risingSeconds = 1;

    void Attack() override {
        if (!cooldownSkill.IsReady()) return EnemyCloseFight::Attack();
        FaceHero();
        StartMove(aniSkill);
    }

    void StartAttack() override { StartMove(aniAtt); }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) return Shoot();
        Summon(skeletonPrefab, EnemyType::enemy10, posCallSkill1->WorldPosition(), risingSeconds);
    }

    void Shoot() {
        SoundManager::PlayClip(TypeClip::enemy10);
        attack = attackLevel;
        const Vec2 hand = posCallSkill->WorldPosition();
        // The hand's position is read once, so the launch point and the start given to the curve
        // agree.
        Launch<MovementCurve>(effectSkill, hand).Init(static_cast<float>(Forward()), hand);
    }

    void OnClipEnd(const std::string& clip) override {
        // Waiting counts from the end of a clip, not its start: with a cool-down of 8 and a clip
        // of 2 seconds, raisings start at least 10 seconds apart.
        if (clip != aniAtt && clip != aniSkill) return;
        (clip == aniAtt ? timeAttack : cooldownSkill).Restart();
        EndMove();
    }

    std::string aniSkill;
    Cooldown cooldownSkill{8};
    Ref<Node> posCallSkill1;
    Template skeletonPrefab;
};

REGISTER_COMPONENT(Enemy10);

}  // namespace korvel
