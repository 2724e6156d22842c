#pragma once

#include <optional>

#include "engine/animation/figure/Figure.h"

namespace korvel {

/// How far a bone on a spring has fallen behind its pose.
class Sway {
public:
    /// `drift` takes the figure's space of the last step to that of this one.
    void Step(const Figure::Spring& spring, const Rig& rig, const Pose& pose, const Affine& drift,
              float seconds);

    float Angle() const { return angle; }

private:
    std::optional<Vec2> lastTip;
    /// Of a weight that the bone's tip drags along.
    Vec2 lag{0};
    Vec2 velocity{0};
    float angle = 0;
};

}  // namespace korvel
