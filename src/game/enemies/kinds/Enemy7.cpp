/*
 * Drives a melee fighter through clip events, with two routines of its own for getting out of
 * reach. A hit first goes to Evades, which may start Vanish; a hit that lands goes to
 * OnTakeDamage, which may schedule Jump. Both are kept in handles, so that a vanish can be
 * restarted or stopped and a leap isn't scheduled twice. The look's dissolve value is shared by
 * Vanish, OnEnable and EnemyDie, and 0 means fully visible.
 */
#include <algorithm>

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// The cutthroat: follows every third cut with a thrown knife, vanishes from some hits and leaps
/// back from the others.
class Enemy7 : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override {
        EnemyCloseFight::Fields(field);
        field("aniSkill", aniSkill, Names::Clip);
        field("aniJump", aniJump, Names::Clip);
        field("bullet", bullet);
        field("posCallBullet", posCallBullet);
        field("velocityJump", velocityJump);
    }

private:
    static constexpr int cutsBeforeThrow = 3;
    static constexpr float throwRange = 8;
    static constexpr float vanishChance = 0.3f;
    static constexpr float vanishDistance = 3;
    /// Each half of a vanish is ten steps, each held this long.
    static constexpr int vanishSteps = 10;
    static constexpr float vanishStepSeconds = 0.02f;
    static constexpr float leapDelay = 0.1f;
    static constexpr float leapSeconds = 0.5f;

    void OnEnable() override {
        EnemyCloseFight::OnEnable();
        ani->look.dissolve = 0;
    }

    void StartAttack() override {
        StartMove(aniAtt);
        // Counted at the start, so a cut that is interrupted counts as well.
        ++countAtk;
    }

    void OnStrike(const std::string& clip) override {
        if (clip == aniAtt) {
            SetHitBox(0, true);
            SoundManager::PlayClip(TypeClip::enemy1);
        } else {
            SoundManager::PlayClip(TypeClip::enemy7);
            Launch<BulletControl>(bullet, posCallBullet->WorldPosition())
                .MoveX(Forward(), throwRange);
        }
    }

    void OnStrikeEnd(const std::string& /*clip*/) override { StopBody(); }
    void OnMoveEvent(const std::string& /*clip*/) override {}
    // Ends the leap's movement, which runs as a tween on the body.
    void OnMoveEndEvent(const std::string& /*clip*/) override { Tween::Kill(*rib); }

    void OnClipEnd(const std::string& clip) override {
        if (clip != aniAtt && clip != aniSkill && clip != aniJump) return;
        SetHitBox(0, false);
        isShocked = false;
        // At least three, not exactly three: if the third cut is interrupted, the fourth ends with
        // a count of 4 and must still lead to the throw.
        if (clip == aniAtt && countAtk >= cutsBeforeThrow) {
            countAtk = 0;
            return StartMove(aniSkill);
        }
        // A leap leaves the attack cooldown as it was, so being hit doesn't put off the next cut.
        if (clip != aniJump) timeAttack.Restart();
        EndMove();
    }

    void OnRecovered() override {
        StopBody();
        isShocked = false;
    }

    bool Evades(const DamageAttack& /*hit*/) override {
        if (Random::Range(0.0f, 1.0f) > vanishChance) return false;
        // A second evaded hit during a vanish starts it over from the beginning.
        Rerun(vanishing, Vanish());
        return true;
    }

    void OnTakeDamage(const DamageAttack& hit) override {
        // Read before the base handles the hit, since that may change the clip. The handle covers
        // the short delay before the leap, and the clip covers the leap itself.
        const bool wasLeaping = leapDue.IsRunning() || CurrentAnimation() == aniJump;
        EnemyCloseFight::OnTakeDamage(hit);
        if (!hit.isSkill && !wasLeaping) leapDue = Run(Jump());
    }

    void EnemyDie() override {
        // Stopped first, or the routine would go on writing the dissolve value and could hide the
        // dying body.
        vanishing.Stop();
        ani->look.dissolve = 0;
        EnemyCloseFight::EnemyDie();
    }

    Routine Vanish() {
        cantMove = true;
        co_await Dissolve(0, 1);
        node().Move({-vanishDistance * static_cast<float>(Forward()), 0});
        co_await Dissolve(1, 0);
        cantMove = false;
    }

    /// Burns away or comes back a tenth at a time. The steps go by the clock, so that the whole
    /// takes as long at any frame rate.
    Routine Dissolve(float from, float to) {
        const float start = Time::Now();
        for (float elapsed = 0; elapsed < vanishSteps * vanishStepSeconds;
             elapsed = Time::Now() - start) {
            // At 0.05 seconds this is step 2, which gives 0.2 on the way out and 0.8 on the way
            // back. The small addition keeps a quotient such as 2.99999 from being cut down to 2.
            const int step =
                std::min(static_cast<int>(elapsed / vanishStepSeconds + 1e-4f), vanishSteps - 1);
            ani->look.dissolve = from + (to - from) * static_cast<float>(step) / vanishSteps;
            co_await NextFrame();
        }
        // The loop gets no further than nine tenths, so the end value is set here.
        ani->look.dissolve = to;
    }

    Routine Jump() {
        co_await Seconds(leapDelay);
        // It may have died or been knocked down during the delay.
        if (isDead || isFall) co_return;
        StartMove(aniJump);
        Tween::MoveX(*rib, -velocityJump * static_cast<float>(Forward()), leapSeconds).Relative();
    }

    /// The throw.
    std::string aniSkill;
    std::string aniJump;
    Template bullet;
    Ref<Node> posCallBullet;
    /// How far it leaps.
    float velocityJump = 0;

    int countAtk = 0;
    RoutineHandle vanishing;
    RoutineHandle leapDue;
};

REGISTER_COMPONENT(Enemy7);

}  // namespace korvel
