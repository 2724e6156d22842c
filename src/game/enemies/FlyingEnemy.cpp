/*
 * Adds calls in flight and a staged death to the melee enemy. When aniDie ends, Drop sets the
 * gravity, pushes the body and switches to aniDie11, then to aniDie12. That last switch is timed
 * and does not test for the ground.
 */
#include "game/enemies/FlyingEnemy.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr float corpseGravity = 3;
constexpr float dropSeconds = 0.5f;

}  // namespace

void FlyingEnemy::Fields(FieldVisitor& field) {
    EnemyCloseFight::Fields(field);
    field("aniDie11", aniDie11, Names::Clip);
    field("aniDie12", aniDie12, Names::Clip);
}

std::string FlyingEnemy::Problem() const {
    return isFly && notTakeHit ? EnemyCloseFight::Problem() : "a flier needs isFly and notTakeHit";
}

void FlyingEnemy::State_Start(const std::string& clip) {
    if (clip == aniRun || clip == aniNormal) SoundManager::PlayClip(idleSound);
}

void FlyingEnemy::OnDeathClipEnd(const std::string& clip) {
    if (clip == aniDie) Run(Drop());
}

Routine FlyingEnemy::Drop() {
    // A flipped enemy draws a fraction between -5 and -1, an unflipped one a whole number from 1
    // up. With a deathPush.x of 20, a draw of -2.5 pushes by -50.
    const float backwards =
        IsFlipChar() ? Random::Range(-5.0f, -1.0f) : static_cast<float>(Random::Range(1, 5));
    rib->gravityScale = corpseGravity;
    rib->AddForce({backwards * deathPush.x, deathPush.y});
    SetAnimation(aniDie11, true, true);
    co_await Seconds(dropSeconds);
    SetAnimation(aniDie12);
}

}  // namespace korvel
