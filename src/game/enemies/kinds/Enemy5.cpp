/*
 * Turns an attack into a dash: the wind-up clip ends in Dash, the movement ends in a closing clip,
 * and the end of that clip switches everything off. A block plays a clip of its own and leaves
 * through the same exit in OnClipEnd. The hit box and the afterimage are the state that must not
 * outlast the dash.
 */
#include "engine/animation/Afterimage.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// The lancer: attacks by dashing through, and takes half of all hits on its shield.
class Enemy5 : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override {
        EnemyCloseFight::Fields(field);
        field("aniAtk2", aniAtk2, Names::Clip);
        field("aniAtk3", aniAtk3, Names::Clip);
        field("aniSkill", aniSkill, Names::Clip);
        field("effDef", effDef);
        field("posEff", posEff);
        field("timeMoveAtk", timeMoveAtk);
        field("offsetMoveAtk", offsetMoveAtk);
        field("afterimage", afterimage);
    }

    /// Unlike other enemies, it can be hurt while it appears.
    void TakeDamage(const DamageAttack& hit) override {
        // A blocked hit still counts towards the combo, but skips OnTakeDamage.
        if (IsAlive()) Evades(hit) ? CountCombo(hit) : OnTakeDamage(hit);
    }

private:
    void OnDisable() override {
        EnemyCloseFight::OnDisable();
        afterimage->on = false;
    }

    void StartAttack() override {
        attack = attackLevel;
        afterimage->on = true;
        StartMove(aniAtt);
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtt) return Dash();
        if (clip != aniAtk3 && clip != aniSkill) return;
        // A block can break into a dash, so its end also has to clear the box and the afterimage
        // that the dash had switched on.
        SetHitBox(0, false);
        afterimage->on = false;
        timeAttack.Restart();
        EndMove();
    }

    void Dash() {
        SetHitBox(0, true);
        PlayLoop(aniAtk2);
        SoundManager::PlayClip(TypeClip::enemy5);
        Tween::MoveX(node(), offsetMoveAtk * static_cast<float>(Forward()), timeMoveAtk)
            .Relative()
            .OnComplete([this] {
                // A lancer knocked down during the dash must not be pulled out of its fall by the
                // closing clip.
                if (!isFall) StartMove(aniAtk3);
            });
    }

    bool Evades(const DamageAttack& /*hit*/) override {
        // A throw of 0.3 lets the hit through and 0.7 blocks it. While it is falling, no hit is
        // blocked.
        if (isFall || Random::Range(0.0f, 1.0f) <= 0.5f) return false;
        ObjectPool::Spawn(effDef, *posEff);
        StartMove(aniSkill);
        return true;
    }

    void OnRecovered() override {
        afterimage->on = false;
        isShocked = false;
    }

    // The dash and its end.
    std::string aniAtk2;
    std::string aniAtk3;
    /// The block.
    std::string aniSkill;
    Template effDef;
    Ref<Node> posEff;
    float timeMoveAtk = 0;
    float offsetMoveAtk = 0;
    Ref<Afterimage> afterimage;
};

REGISTER_COMPONENT(Enemy5);

}  // namespace korvel
