#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace korvel {

class AnimatedFigure;

/// Keeps its node on a bone, for spawn points, effects and hit boxes. When a key fires, the node is
/// where that key puts it.
class BonePin : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    /// By default the nearest one above this node.
    Ref<AnimatedFigure> skeleton;
    std::string bone;
    /// A point of the drawing; by default the bone's pivot.
    std::optional<Vec2> point;
    /// Whether the node also turns with the bone.
    bool turns = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    AnimatedFigure* FindSkeleton() const;
    void Follow();
};

}  // namespace korvel
