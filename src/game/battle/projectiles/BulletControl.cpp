/*
 * Flies a pooled projectile by chaining tweens, each of which is one leg. The `Move` variants work
 * out a step and hand it to `FlyLeg`, directly or through `FlyWithin`, and the leg's end callback
 * decides whether to fly on, dissolve or recycle. Disabling the node stops the chain and resets
 * the look for the next use.
 */
#include "game/battle/projectiles/BulletControl.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/battle/projectiles/Flight.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {
namespace {

constexpr int dissolveSteps = 10;
constexpr float dissolveStepSeconds = 0.03f;

}  // namespace

REGISTER_COMPONENT(BulletControl);

void BulletControl::Fields(FieldVisitor& field) {
    field("timeMove", timeMove);
    field("moveType", moveType);
    field("distance", distance);
    field("canDestroy", canDestroy);
    field("timeDestroy", timeDestroy);
    field("dissolveEffect", dissolveEffect);
}

void BulletControl::MoveX(int sign, float maxDistane) {
    FlyWithin({distance * Flight::Sign(sign), 0}, timeMove, moveType, Flight::alongX, maxDistane);
}

void BulletControl::MoveX2(int sign, float maxDistane) {
    FlyLeg({maxDistane * Flight::Sign(sign), 0}, timeMove, moveType,
           [this] { EffectFadeDestroy(); });
}

void BulletControl::MoveY(int sign, float maxDistane, Action callback) {
    FlyLeg({0, maxDistane * Flight::Sign(sign)}, timeMove, moveType, std::move(callback));
}

void BulletControl::Move(int sign, float angle) {
    Move(AimAt(sign, angle), timeMove, verticalBand);
}

void BulletControl::MoveTimed(int sign, float angle, float legSeconds) {
    timeMove = legSeconds;
    Move(sign, angle);
}

void BulletControl::Move(int sign, float angle, float length, Action callback) {
    FlyLeg(AimAt(sign, angle) * length, timeMove, moveType, std::move(callback));
}

void BulletControl::MoveAngle(int sign, float angle, float length) {
    // Each leg's end starts the next with the same aim, and no distance is checked, so the chain
    // runs until the tween is killed.
    Move(sign, angle, length, [=, this] { MoveAngle(sign, angle, length); });
}

void BulletControl::Move(Vec2 dir, float time, float maxDistane) {
    FlyWithin(dir, time, moveType, Flight::alongY, maxDistane);
}

void BulletControl::Move(Vec2 dir) {
    FlyLeg(dir, timeMove, moveType, [this] { Recycle(); });
}

void BulletControl::Move(Vec2 dir, float maxDistane) {
    FlyLeg(dir, timeMove, moveType, [=, this] {
        // The second leg uses the one-leg `Move`, which recycles at its end without another check.
        Flight::IsNearCamera(node(), Flight::alongY, maxDistane) ? Move(dir) : Recycle();
    });
}

Vec2 BulletControl::AimAt(int sign, float angle) {
    // The sign mirrors only the sideways part. A direction of (0.6, -0.8) with sign -1 becomes
    // (-0.6, -0.8), and `dirTemp` keeps (-0.6, 0.8).
    const Vec2 direction = Direction(angle) * Vec2(sign, 1);
    dirTemp = {direction.x, -direction.y};
    return direction;
}

void BulletControl::FlyLeg(Vec2 step, float seconds, Ease ease, Action atEnd) {
    // Relative, so a step counts from wherever the leg begins.
    Tween::Move(node(), step, seconds).Relative().Easing(ease).OnComplete(std::move(atEnd));
}

void BulletControl::FlyWithin(Vec2 step, float seconds, Ease ease, Vec2 axis, float band) {
    FlyLeg(step, seconds, ease, [=, this] {
        // Checked only when a leg ends, so a projectile can leave the band in mid-leg before it is
        // recycled.
        if (!Flight::IsNearCamera(node(), axis, band)) return Recycle();
        FlyWithin(step, seconds, ease, axis, band);
    });
}

void BulletControl::StopMoves() {
    Tween::Kill(node());
}

Routine BulletControl::Dissolve() {
    co_await Seconds(timeDestroy);
    // Ten steps of 0.03 seconds raise the value from 0 to 0.9; without a `dissolveEffect` the
    // projectile is recycled right after the wait.
    for (int step = 0; dissolveEffect && step < dissolveSteps; ++step) {
        dissolveEffect->look.dissolve = static_cast<float>(step) / dissolveSteps;
        co_await Seconds(dissolveStepSeconds);
    }
    Recycle();
}

void BulletControl::Recycle() {
    ObjectPool::Recycle(node());
}

void BulletControl::OnDisable() {
    // A leg left running would move the projectile, and call its end action, after it went back to
    // the pool.
    StopMoves();
    if (dissolveEffect) dissolveEffect->look.dissolve = 0;
}

void BulletControl::OnTriggerEnter(Collider& other) {
    // Goes to the pool directly, so a subclass's `Recycle` does not run on touching the ground.
    if (other.node().tag == Config::TAG_LAND) ObjectPool::Recycle(node());
}

}  // namespace korvel
