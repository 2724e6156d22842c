#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Flies along its own x axis, turns towards a target, and goes back to the pool on reaching it.
class FollowTarget2D : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// It waits for this after every enabling. Once the target is gone it flies straight on.
    void StartFollow(Node& target);

    float MoveSpeed = 1;
    float RotateSpeed = 1;

private:
    void OnEnable() override { canStart = false; }
    void Update() override;

    Ref<Node> Target;
    bool canStart = false;
};

}  // namespace korvel
