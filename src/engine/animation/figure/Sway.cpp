#include "engine/animation/figure/Sway.h"

namespace korvel {
namespace {

constexpr float longestStep = 1.0f / 480;
/// In drawing units a second. A faster move is a leap to another place, or a cut to another pose.
constexpr float topSpeed = 1500;

}  // namespace

void Sway::Step(const Figure::Spring& spring, const Rig& rig, const Pose& pose, const Affine& drift,
                float seconds) {
    const Affine placement = rig.Placement(pose, spring.bone);
    const Vec2 tip = placement.Point(spring.tip);
    const Vec2 moved = lastTip ? tip - drift.Point(*lastTip) : Vec2(0);
    const Vec2 tipVelocity = MoveTowards(Vec2(0), moved / seconds, topSpeed);
    lastTip = tip;

    // Implicit steps, which stay stable however stiff the spring is.
    const int steps = static_cast<int>(std::ceil(seconds / longestStep));
    const float step = seconds / static_cast<float>(steps);
    const float pull = spring.stiffness * step;
    for (int i = 0; i < steps; ++i) {
        velocity -= (lag - tipVelocity * step) * pull;
        velocity /= 1 + spring.damping * step + pull * step;
        lag += (velocity - tipVelocity) * step;
    }

    const Vec2 arm = tip - placement.Point(rig.bones[spring.bone].pivot);
    const float sideways = (arm.x * lag.y - arm.y * lag.x) / std::max(glm::dot(arm, arm), 1.0f);
    angle = spring.limit * std::tanh(Degrees(sideways) / spring.limit);
}

}  // namespace korvel
