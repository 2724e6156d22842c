/*
 * Supplies the clips and effects for a skill and a melee attack, while the base class is left to
 * choose between them. A strike event launches the flame or opens the hit box, and the end of the
 * clip closes the box and finishes the move with the cool-down that belongs to it.
 */
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/projectiles/FollowTarget2D.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/SkilledEnemy.h"

namespace korvel {

/// The shaman: sends a homing flame, pounds the ground, and gives way to a hero who comes too
/// close.
class Enemy11 : public SkilledEnemy {
public:
    void Fields(FieldVisitor& field) override {
        SkilledEnemy::Fields(field);
        field("aniSkill", aniSkill, Names::Clip);
        field("objSkill", objSkill);
        field("posAtk", posAtk);
        field("posSkill", posSkill);
    }

private:
    static constexpr float flameDamage = 0.7f;

    bool BacksOff(float distance) override {
        return canMoveBack && distance <= offsetXMoveBack && !IsCornered();
    }
    void Skill() override { StartMove(aniSkill, flameDamage); }
    void StartAttack() override { StartMove(aniAtt, 1, true); }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) {
            ShowImpact(*posAtk);
            SetHitBox(0, true);
            SoundManager::PlayClip(TypeClip::enemyDapdat);
        } else if (clip == aniSkill) {
            // The target is a node on the hero, not a fixed point, so the flame has something to
            // follow.
            Launch<FollowTarget2D>(objSkill, posSkill->WorldPosition())
                .StartFollow(*Hero().posHeal);
            SoundManager::PlayClip(TypeClip::enemyVutlua);
        }
    }

    // Deliberately does nothing: the hit box opened by the pound stays on until OnClipEnd.
    void OnStrikeEnd(const std::string& /*clip*/) override {}

    void OnClipEnd(const std::string& clip) override {
        if (clip != aniAtt && clip != aniSkill) return;
        // Runs after the flame as well, though only the pound opens the box.
        SetHitBox(0, false);
        EndMove(clip == aniAtt ? timeAttack : cooldownSkill);
    }

    std::string aniSkill;
    Template objSkill;
    Ref<Node> posAtk;
    Ref<Node> posSkill;
};

REGISTER_COMPONENT(Enemy11);

}  // namespace korvel
