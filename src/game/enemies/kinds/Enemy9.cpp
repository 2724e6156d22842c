/*
 * Alternates two ordinary attacks and adds a long charge as its skill. Clip events switch the hit
 * boxes and start the movements, while tweens on the body carry the rush and the charge and decide
 * through their callbacks what follows. During a charge the slam plays on a second track, so the
 * running loop goes on beneath it and IsCharging can still tell whether the charge was broken off.
 * Finish is the common way out: it clears the boxes and the stun before ending the move.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"
#include "game/enemies/SkilledEnemy.h"

namespace korvel {

/// The charger: strikes and rushes by turns, and now and then charges across the field, slamming
/// the hero as it passes.
class Enemy9 : public SkilledEnemy {
public:
    Enemy9() {
        cooldownSkill.seconds = 8;
        // Both belong to the base and are set here as defaults, before Fields can replace them.
        offsetSkill = 5;
    }

    void Fields(FieldVisitor& field) override {
        SkilledEnemy::Fields(field);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("aniSkill3", aniSkill3, Names::Clip);
        field("aniSkill4", aniSkill4, Names::Clip);
        field("aniAtk21", aniAtk21, Names::Clip);
        field("aniAtk22", aniAtk22, Names::Clip);
        field("eventStart1", eventStart1, Names::Event);
        field("eventEnd1", eventEnd1, Names::Event);
        field("eventEnd", eventEnd, Names::Event);
        field("timeMoveSkill", timeMoveSkill);
    }

private:
    // These values are the indices given to SetHitBox, so a change of order changes which box each
    // call switches.
    enum HitBox : size_t { chargeBox, strikeBox, dashBox, slamBox };

    static constexpr float heavyDamage = 1.5f;
    static constexpr float dashSpeed = 10;
    static constexpr float chargeLength = 9;
    static constexpr float slamRange = 2;
    static constexpr float slamPause = 0.5f;
    static constexpr int slamTrack = 1;

    void Skill() override { StartMove(aniSkill1, heavyDamage); }

    void StartAttack() override {
        SoundManager::PlayClip(TypeClip::enemy9, 0.6f);
        // Flipped before it is read, so the first attack is the plain strike and the second the
        // rush. Damage is left to the events: OnStrike sets it for the strike, OnStrikeEnd for the
        // rush.
        usingAtk1_Or_2 = !usingAtk1_Or_2;
        EnemyControl::StartMove(usingAtk1_Or_2 ? aniAtt : aniAtk21);
    }

    void OnStrike(const std::string& clip) override {
        timeAttack.Restart();
        if (clip != aniAtt) return SetHitBox(dashBox, true);
        attack = attackLevel;
        SetHitBox(strikeBox, true);
        SoundManager::PlayClip(TypeClip::enemy9, 0.5f);
    }

    // The clip isn't checked, so a strike end event in any clip starts a rush. The plain strike
    // closes its hit with eventEnd instead.
    void OnStrikeEnd(const std::string& /*clip*/) override {
        attack = heavyDamage * attackLevel;
        FaceHero();
        // The time follows from the distance, which keeps the speed at 10: a hero 6 units away is
        // reached in 0.6 seconds.
        Rush(GetDistance(), GetDistance() / dashSpeed).OnComplete([this] {
            if (isDead || isFall) return;
            EnemyControl::StartMove(aniAtk22);
            SetHitBox(strikeBox, true);
        });
    }

    void OnOtherEvent(const std::string& clip, const std::string& event) override {
        if (event == eventEnd && clip == aniAtt) SetHitBox(strikeBox, false);
        if (event != eventStart1 && event != eventEnd1) return;
        // The end event makes this false without a throw, so the stun is cleared together with the
        // box.
        isShock = event == eventStart1 && Random::Range(0.0f, 1.0f) >= 0.5f;
        SetHitBox(chargeBox, event == eventStart1);
    }

    void OnMoveEndEvent(const std::string& clip) override {
        StopBody();
        if (clip != aniAtk22) return;
        timeAttack.Restart();
        // The dash box stays on from the strike event through the whole rush, and goes off here,
        // in the closing clip.
        SetHitBox(dashBox, false);
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtt || clip == aniAtk22) {
            Finish(timeAttack);
        } else if (clip == aniSkill1) {
            Charge();
        } else if (clip == aniSkill3) {
            Extension::StartDelayMethod(*this, slamPause, [this] { RecoverFromSlam(); });
        } else if (clip == aniSkill4) {
            Finish(cooldownSkill);
        }
    }

    void OnRecovered() override { isShock = false; }

    Tween Rush(float length, float seconds) {
        return Tween::MoveX(*rib, length * static_cast<float>(Forward()), seconds).Relative();
    }

    bool IsCharging() const { return CurrentAnimation() == aniSkill2; }

    void Charge() {
        PlayLoop(aniSkill2);
        // Cleared for each charge, since TrySlam runs at every update of the movement and must
        // slam once at most.
        hasSlammed = false;
        FaceHero();
        Rush(chargeLength, timeMoveSkill).OnUpdate([this] { TrySlam(); }).OnComplete([this] {
            // After a slam to the right the move is left open here, and the end of aniSkill4
            // finishes it. In the other cases the charge is finished at once, even with a slam
            // still playing.
            cooldownSkill.Restart();
            // Only a slam on the way to the right is played out.
            if (IsCharging() && !(hasSlammed && Forward() > 0)) Finish(cooldownSkill);
        });
    }

    void TrySlam() {
        if (hasSlammed || !IsCharging() || GetDistance() > slamRange) return;
        hasSlammed = true;
        SetHitBox(slamBox, true);
        ani->Play(slamTrack, aniSkill3, false);
        cooldownSkill.Restart();
    }

    void RecoverFromSlam() {
        cooldownSkill.Restart();
        SetHitBox(slamBox, false);
        // If the charge has already ended or been interrupted, the recovery clip would play over
        // some other move.
        if (IsCharging()) ani->Play(slamTrack, aniSkill4, false);
    }

    void Finish(Cooldown& cooldown) {
        HitBoxesOff();
        isShock = false;
        EndMove(cooldown);
    }

    // The charge's wind-up and loop, and over that the slam and its recovery.
    std::string aniSkill1;
    std::string aniSkill2;
    std::string aniSkill3;
    std::string aniSkill4;
    // Before and after the rush.
    std::string aniAtk21;
    std::string aniAtk22;
    // These switch the charge's box, which stuns half of the time.
    std::string eventStart1;
    std::string eventEnd1;
    /// Ends the plain strike's hit.
    std::string eventEnd;
    float timeMoveSkill = 1;

    bool usingAtk1_Or_2 = false;
    bool hasSlammed = false;
};

REGISTER_COMPONENT(Enemy9);

}  // namespace korvel
