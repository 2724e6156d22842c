#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// A stretch of road between two walls, which close when the hero reaches its middle.
class Checkpoint : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Waits for the hero. Only a battle's first checkpoint is walled behind him.
    void OpenWave(bool isFirstWave);
    /// Shuts the hero in and releases the first wave.
    void CloseWave();
    /// Leaves only the way on open.
    void CloseLeft();

    float LeftX() const { return checkLeft->WorldPosition().x; }
    float MiddleX() const { return checkMid->WorldPosition().x; }
    float RightX() const { return checkRight->WorldPosition().x; }

private:
    void Set(bool leftWall, bool rightWall, bool armed);

    Ref<Node> checkLeft;
    Ref<Node> checkRight;
    Ref<Node> checkMid;
};

}  // namespace korvel
