#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace korvel::MyUtils {

/// The velocity that lobs a body from `start` to a point `offset` to the right of `target`, at an
/// elevation in degrees. Nothing when no speed reaches the point at that angle.
std::optional<Vec2> BallisticVel(const Node& target, const Node& start, float angle = 45,
                                 float offset = 0);

}  // namespace korvel::MyUtils
