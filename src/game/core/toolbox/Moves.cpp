/*
 * Turns nodes towards a target and moves them, by frame or by physics step. MoveFromTo and
 * MoveFollowTarget share the routine Travel and differ in the function that places the node along
 * the way.
 */
#include "game/core/toolbox/Moves.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Vectors.h"

namespace korvel {
namespace {

/// Puts the node at `place(t)` while t runs from 0 to 1, and then at the end.
Routine Travel(Ref<Node> node, Vec2 from, Vec2 to, float speed, MyUtils::Arrival onArrival,
               std::function<Vec2(float)> place) {
    // The share of the way covered in a second: speed 5 over 10 units gives 0.5.
    const float rate = speed / glm::distance(from, to);
    // The node is tested again after each wait, because it may be gone by then.
    for (float t = 0; node && t <= 1;) {
        t += rate * Physics::stepSeconds * Time::Scale();
        if (t <= 1) node->SetWorldPosition(place(t));
        co_await NextPhysicsStep();
    }
    if (!node) co_return;
    // The last step usually takes t past 1, so the end is set exactly here.
    node->SetWorldPosition(to);
    if (onArrival) onArrival(*node);
}

}  // namespace

void Extension::LookAt2D(Node& node, const Node& target, float speedRotation, float offsetAngle) {
    const Rotation own = Rotation::Of(node);
    const float wanted = AngleOf(target.WorldPosition() - node.WorldPosition()) + offsetAngle;
    // A flipped node is mirrored: its own 30 degrees point to 150. To face 90 it needs a turn of
    // -60, which is added to its own angle as +60.
    const float present = own.flipped ? 180 - own.angle : own.angle;
    // The clamp keeps a long frame from turning past the target.
    const float turn = DeltaAngle(present, wanted) * Clamp01(Time::Delta() * speedRotation);
    node.angle += own.flipped ? -turn : turn;
}

void Extension::MoveFollowAngle(Node& node, float speedMove, float angle) {
    node.Translate(-VectorFromAngle(angle) * Time::Delta() * speedMove);
}

Routine MyUtils::MoveFromTo(Ref<Node> node, Vec2 from, Vec2 to, float speed, Arrival onArrival) {
    return Travel(std::move(node), from, to, speed, std::move(onArrival),
                  [=](float t) { return Lerp(from, to, t); });
}

Routine MyUtils::MoveFollowTarget(Ref<Node> node, Vec2 from, Vec2 to, float speed,
                                  Arrival onArrival) {
    return Travel(std::move(node), from, to, speed, std::move(onArrival),
                  [=](float t) { return MoveTowards(from, to, t); });
}

}  // namespace korvel
