/*
 * Measures nodes against the camera and turns them towards points, keeping no state between calls.
 */
#include "game/battle/projectiles/Flight.h"

#include "engine/base/Time.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hub/GameManager.h"

namespace korvel::Flight {

// Distance across the axis is ignored, and `axis` must have length 1 for `band` to be in world
// units.
bool IsNearCamera(const Node& node, Vec2 axis, float band) {
    const Vec2 camera = GameManager::Ins->cameraControl->node().WorldPosition();
    return std::abs(glm::dot(node.WorldPosition() - camera, axis)) <= band;
}

// With 90 degrees to go, a rate of 3 and a frame of 0.02 seconds, it turns 90 * 0.06 = 5.4 and
// returns 84.6. The clamp keeps a long frame from turning past the point.
float Steer(Node& node, Vec2 nose, Vec2 point, float rate) {
    const float heading = AngleOf(node.WorldTransform().Vector(nose));
    const float off = DeltaAngle(heading, AngleOf(point - node.WorldPosition()));
    const float turn = off * Clamp01(rate * Time::Delta());
    node.angle += node.flipped ? -turn : turn;
    return std::abs(off - turn);
}

}  // namespace korvel::Flight
