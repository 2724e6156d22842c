#pragma once

#include "engine/base/Math.h"

namespace korvel {

class Node;

/// What projectiles and moving effects share.
namespace Flight {

inline constexpr Vec2 alongX{1, 0};
inline constexpr Vec2 alongY{0, 1};

/// 1 or -1, where 0 counts as 1.
constexpr float Sign(int sign) {
    return sign < 0 ? -1 : 1;
}

/// Whether a node is at most `band` from the battle's camera along an axis.
bool IsNearCamera(const Node& node, Vec2 axis, float band);

/// Turns a node's own axis `nose` towards a point, at `rate` times what is left in a second.
/// Gives the degrees that are left.
float Steer(Node& node, Vec2 nose, Vec2 point, float rate);

}  // namespace Flight
}  // namespace korvel
