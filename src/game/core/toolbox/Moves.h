#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace korvel::Extension {

/// One frame's share of a turn towards the target, the short way round.
void LookAt2D(Node& node, const Node& target, float speedRotation, float offsetAngle);
/// One frame's move away from an angle in radians, along the node's own axes.
void MoveFollowAngle(Node& node, float speedMove, float angle);

}  // namespace korvel::Extension

namespace korvel::MyUtils {

using Arrival = std::function<void(Node&)>;

/// Carries a node from one point to another at a steady speed, a physics step at a time.
Routine MoveFromTo(Ref<Node> node, Vec2 from, Vec2 to, float speed, Arrival onArrival = {});
/// Takes as long, but covers only the first world unit of the way before it jumps to the end.
Routine MoveFollowTarget(Ref<Node> node, Vec2 from, Vec2 to, float speed, Arrival onArrival = {});

}  // namespace korvel::MyUtils
