/*
 * Flies a missile in three phases: a straight start, homing, and a straight finish. Shoot resets
 * the chase, and Update then runs Chase and counts down `lifeTime`. Chase moves the missile on
 * every update but steers only when `Tracking` has run out and enough life is left. Contact and
 * the end of `lifeTime` both lead to Explode, which leaves the explosion and returns the node to
 * the pool.
 */
#include "game/battle/projectiles/Missile.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/projectiles/Flight.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"

namespace korvel {
namespace {

constexpr float rangeAttack = 10;
constexpr float armedRadius = 0.5f;
constexpr float steeringPause = 0.5f;
constexpr float onCourseDegrees = 0.16f;
constexpr float reusedLifeTime = 7;

Node* HeroNode() {
    const Ref<PlayerControl> hero = GameManager::Ins->spawnManager->playerControl;
    return hero ? &hero->node() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Missile);

void Missile::Fields(FieldVisitor& field) {
    field("moveType", moveType);
    field("Explosion", Explosion);
    field("MoveSpeed", MoveSpeed);
    field("RotateSpeed", RotateSpeed);
    field("Tracking", Tracking);
    field("IsChasing", IsChasing);
    field("durationTarget", durationTarget);
}

void Missile::Shoot(bool toTheRight) {
    Target = nullptr;
    Tracking = steeringPause;
    IsChasing = true;
    isFlip = toTheRight;
    if (auto* collider = node().Get<Circle>()) collider->radius = armedRadius;
}

// The overlap test also reports a body whose edge alone is in range, so the distance to its centre
// is checked too. The target itself comes from the spawn manager, not from the body found. A hero
// box of 1 by 2 gives an offset of (0.5, 1).
bool Missile::FindNearestTarget() {
    const Vec2 here = node().WorldPosition();
    const auto isNearHero = [here](const Collider* body) {
        return body->node().tag == Config::TAG_PLAYER &&
               glm::distance(body->node().WorldPosition(), here) < rangeAttack;
    };
    if (std::ranges::none_of(Physics::OverlapAll(Shape::Circle(here, rangeAttack)), isNearHero))
        return false;

    Target = HeroNode();
    const Box* box = Target ? Target->Get<Box>() : nullptr;
    offset = box ? box->size / 2.0f : Vec2(0);
    return true;
}

void Missile::Update() {
    if (IsChasing) Chase();
    lifeTime -= Time::Delta();
    if (lifeTime <= 0) Explode();
}

void Missile::Chase() {
    // The nose is the node's y axis, so -90 points it to the right and 90 to the left.
    if (Tracking > 0 && moveType == MissileStart::right) node().angle = isFlip ? -90 : 90;
    node().Translate(Flight::alongY * MoveSpeed * Time::Delta());
    Tracking -= Time::Delta();

    if (!Target || !Target->IsActive()) Target = HeroNode();
    // On a reused missile `lifeTime` starts at 7, so with the default `durationTarget` of 4 homing
    // ends after 7 - 4 = 3 seconds.
    if (Tracking > 0 || !Target || !Target->IsActive() || lifeTime <= durationTarget) return;
    const Vec2 aim = Target->WorldPosition() + offset;
    // Once less than 0.16 degrees is left, steering pauses for half a second and the missile flies
    // straight.
    if (Flight::Steer(node(), Flight::alongY, aim, RotateSpeed) < onCourseDegrees)
        Tracking = steeringPause;
}

void Missile::OnTriggerEnter(Collider& other) {
    // Contacts do not count until there is a target. Chase looks for one on its first update after
    // Shoot.
    if (!Target) return;
    IsChasing = false;
    if (other.node().tag == Config::TAG_PLAYER) GameManager::Ins->cameraControl->SmallShake();
    Explode();
}

void Missile::Explode() {
    LaunchFollowUp(node(), Explosion, node().WorldPosition());
    ObjectPool::Recycle(node());
}

// The first flight has the 10 seconds from the header, and each later one has 7.
void Missile::OnDisable() {
    lifeTime = reusedLifeTime;
}

}  // namespace korvel
