/*
 * Flies a node forward once StartFollow has been called, steers it while its target is active, and
 * recycles it within 0.3 units of the target.
 */
#include "game/battle/projectiles/FollowTarget2D.h"

#include "engine/base/Time.h"
#include "game/battle/projectiles/Flight.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {
namespace {

constexpr float arrivalDistance = 0.3f;

}  // namespace

REGISTER_COMPONENT(FollowTarget2D);

void FollowTarget2D::Fields(FieldVisitor& field) {
    field("MoveSpeed", MoveSpeed);
    field("RotateSpeed", RotateSpeed);
}

// Enabling clears `canStart` but not `Target`, so a node from the pool may still hold its last
// target until this call replaces it.
void FollowTarget2D::StartFollow(Node& target) {
    Target = target;
    canStart = true;
}

void FollowTarget2D::Update() {
    if (!canStart) return;
    node().Translate(Flight::alongX * MoveSpeed * Time::Delta());
    // The step above has already been made, so losing the target costs the steering and the
    // arrival test but not the movement.
    if (!Target || !Target->IsActive()) return;

    const Vec2 goal = Target->WorldPosition();
    Flight::Steer(node(), Flight::alongX, goal, RotateSpeed);
    if (glm::distance(node().WorldPosition(), goal) <= arrivalDistance) ObjectPool::Recycle(node());
}

}  // namespace korvel
