#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// A thrown blade that comes back, by the `FollowTarget2D` on its node.
class Player5Skill3 : public Component {
public:
    std::string Problem() const override;

    /// A `sign` of -1 mirrors the angle.
    void Move(int sign, float angle, float timeMove, float distance);
    /// The blade vanishes if its thrower is gone before it gets there.
    void ReturnTo(Node& thrower, float afterSeconds);

private:
    Routine Return(LifeRef<Node> thrower, float afterSeconds);
};

}  // namespace korvel
