/*
 * Adds a leap to a plain melee attack. The leap runs in three stages: the take-off clip, a
 * movement begun by that clip's move event, and a landing clip started when the movement
 * completes. The end of the landing clip closes the move, so the chain depends on each stage
 * reaching the next.
 */
#include "engine/animation/Tween.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/SkilledEnemy.h"

namespace korvel {

/// The pouncer: leaps at the hero from a few steps away. The leap's hit box is its clips' business.
class Enemy8 : public SkilledEnemy {
public:
    void Fields(FieldVisitor& field) override {
        SkilledEnemy::Fields(field);
        field("aniSkill", aniSkill, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("timeJump", timeJump);
        field("posAtk", posAtk);
    }

private:
    static constexpr float leapDamage = 1.5f;
    static constexpr float landsShortBy = 1.3f;

    void Skill() override { StartMove(aniSkill, leapDamage, true); }
    void StartAttack() override { StartMove(aniAtt, 1); }

    void OnMoveEvent(const std::string& clip) override {
        if (clip != aniSkill || isDead) return;
        // With the hero 5 units to the left this gives 3.7, and the leap goes 3.7 to the left.
        // Closer than 1.3 the length is negative, and it drifts away from the hero instead.
        const float length = GetDistance() - landsShortBy;
        Tween::MoveX(node(), ToHero().x < 0 ? -length : length, timeJump)
            .Relative()
            .OnComplete([this] { PlayOnce(aniSkill2); });
    }

    void OnMoveEndEvent(const std::string& /*clip*/) override { StopBody(); }

    void OnStrike(const std::string& clip) override {
        SoundManager::PlayClip(TypeClip::enemy8);
        if (clip != aniAtt) return;
        ShowImpact(*posAtk);
        SetHitBox(0, true);
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip != aniAtt && clip != aniSkill2) return;
        isShocked = false;
        // Each move ends on its own cooldown, so a leap doesn't use up the plain attack's.
        EndMove(clip == aniAtt ? timeAttack : cooldownSkill);
    }

    void OnRecovered() override { isShocked = false; }

    // The take-off, which must have the move event, and the landing.
    std::string aniSkill;
    std::string aniSkill2;
    float timeJump = 0.26f;
    Ref<Node> posAtk;
};

REGISTER_COMPONENT(Enemy8);

}  // namespace korvel
