#include "game/core/toolbox/Ballistics.h"

#include "engine/physics/Physics.h"

namespace korvel::MyUtils {

std::optional<Vec2> BallisticVel(const Node& target, const Node& start, float angle, float offset) {
    const Vec2 way = target.WorldPosition() + Vec2(offset, 0) - start.WorldPosition();
    const float distance = std::abs(way.x);
    const float slope = std::tan(Radians(angle));

    // A first-order allowance for the height, which is exact only for a level target.
    const float range = distance + way.y / slope;
    const float speed = std::sqrt(range * Physics::gravity / std::sin(2 * Radians(angle)));
    if (!std::isfinite(speed)) return std::nullopt;
    return distance == 0 ? Vec2(0) : speed * glm::normalize(Vec2(way.x, distance * slope));
}

}  // namespace korvel::MyUtils
