/*
 * Alternates two melee attacks through separate cool-downs and plays its skill as a chain of three
 * clips. Each clip's end starts the next, and only the last one ends the move, so the giant stays
 * busy until its arm is out again.
 */
#include "game/battle/hero/PlayerControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/SkilledEnemy.h"
#include "game/enemies/attacks/Enemy12Skill.h"

namespace korvel {

/// The giant: claws and pounds, each on a cool-down of its own, and reaches through the ground for
/// the hero. Its clips switch its hit boxes.
class Enemy12 : public SkilledEnemy {
public:
    void Fields(FieldVisitor& field) override {
        SkilledEnemy::Fields(field);
        field("aniAtk2", aniAtk2, Names::Clip);
        field("aniSkill11", aniSkill11, Names::Clip);
        field("aniSkill12", aniSkill12, Names::Clip);
        field("aniSkill13", aniSkill13, Names::Clip);
        field("objSkill", objSkill);
        field("posAtk", posAtk);
        // Has to follow the base call, so that the length copied is the one timeAttack was given
        // there; the pound has no field of its own.
        timeAttack2.seconds = timeAttack.seconds;
    }

private:
    static constexpr float handDamage = 1.5f;
    static constexpr float handHeight = -1.378687f;

    void Skill() override { StartMove(aniSkill11, handDamage); }

    void Attack() override {
        FaceHero();
        // The claws win when both are ready. Once they are cooling down, the pound fills in, and
        // with neither ready the giant stands in its normal loop.
        if (!timeAttack.IsReady() && !timeAttack2.IsReady()) return PlayLoop(aniNormal);
        StartMove(timeAttack.IsReady() ? aniAtt : aniAtk2, 1, true);
    }

    void OnStrike(const std::string& clip) override {
        if (clip != aniAtt && clip != aniAtk2) return;
        ShowImpact(*posAtk);
        SoundManager::PlayClip(clip == aniAtt ? TypeClip::enemyCao : TypeClip::enemyDapdat);
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtt) {
            EndMove(timeAttack);
        } else if (clip == aniAtk2) {
            EndMove(timeAttack2);
        } else if (clip == aniSkill11) {
            // The hero's x is read when the reaching clip ends, not when the skill begins, so
            // walking during that clip shifts where the hand appears. The height is fixed, even
            // under a jumping hero.
            Launch<Enemy12Skill>(objSkill, {Hero().node().WorldPosition().x, handHeight}).ShowUp();
            PlayOnce(aniSkill12);
        } else if (clip == aniSkill12) {
            PlayOnce(aniSkill13);
        } else if (clip == aniSkill13) {
            EndMove(cooldownSkill);
        }
    }

    std::string aniAtk2;
    // Reaching into the ground, staying there, and pulling out.
    std::string aniSkill11;
    std::string aniSkill12;
    std::string aniSkill13;
    Template objSkill;
    Ref<Node> posAtk;

    Cooldown timeAttack2;
};

REGISTER_COMPONENT(Enemy12);

}  // namespace korvel
