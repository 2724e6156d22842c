/*
 * Runs the sword as a chain of clips: Show starts the rotate clip, its completion starts Aim, and
 * the end of Aim starts the move clip and the flight. The base then calls Fly each frame until the
 * blade meets ground, and later Withdraw. The hide clip's completion is what returns the node to
 * the pool.
 */
#include "game/enemies/attacks/Enemy15Skill.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Moves.h"

namespace korvel {
namespace {

constexpr float pointDegrees = 225;
/// Comes to about three degrees above where it points.
constexpr float flightRadians = 315;

}  // namespace

REGISTER_COMPONENT(Enemy15Skill);

void Enemy15Skill::Fields(FieldVisitor& field) {
    StickingBlade::Fields(field);
    field("ani", ani);
    field("aniRotate", aniRotate, Names::Clip);
    field("aniMove", aniMove, Names::Clip);
    field("aniHide", aniHide, Names::Clip);
    field("RotateSpeed", RotateSpeed);
}

void Enemy15Skill::OnCreate() {
    ani->completed.Connect(*this, [this](const std::string& clip) {
        if (clip == aniRotate) Run(Aim());
        if (clip == aniHide) ObjectPool::Recycle(node());
    });
}

void Enemy15Skill::Show(Node& newTarget) {
    target = newTarget;
    ani->Play(0, aniRotate, false);
}

Routine Enemy15Skill::Aim() {
    for (float elapsed = 0; elapsed < durationTarget; elapsed += Time::Delta()) {
        // The offset cancels the drawn direction: a target at 225 degrees gives 225 - 225 = 0, the
        // unturned sprite.
        if (target) Extension::LookAt2D(node(), *target, RotateSpeed, -pointDegrees);
        co_await NextFrame();
    }
    ani->Play(0, aniMove, false);
    StartFlight();
}

void Enemy15Skill::Fly() {
    Extension::MoveFollowAngle(node(), speedMove, flightRadians);
}

void Enemy15Skill::Withdraw() {
    ani->Play(0, aniHide, false);
}

}  // namespace korvel
