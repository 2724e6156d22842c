#pragma once

#include "engine/scene/Node.h"

namespace korvel {

/// Sizes a node to its content along each axis that is neither stretched nor given a size.
class AutoSize {
public:
    /// The axis is 0 for x and 1 for y.
    bool IsFree(const Node& node, int axis) const {
        const Stretch along = axis == 0 ? Stretch::x : Stretch::y;
        if (node.stretch == along || node.stretch == Stretch::both) return false;
        return node.size[axis] == 0 || node.size[axis] == written[axis];
    }

    void Apply(Node& node, Vec2 content) {
        for (const int axis : {0, 1}) {
            if (IsFree(node, axis)) node.size[axis] = written[axis] = content[axis];
        }
    }

private:
    Vec2 written{0};
};

}  // namespace korvel
