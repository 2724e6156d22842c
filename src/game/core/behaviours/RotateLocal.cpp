#include "game/core/services/ObjectPool.h"

namespace korvel {

/// Keeps its node upright and unmirrored, however the parent turns or flips.
class RotateLocal : public Component {
public:
    void Fields(FieldVisitor& field) override { field("isFixPostion", isFixPostion); }

private:
    void Start() override {
        if (const Node* parent = node().Parent())
            offset = parent->WorldPosition() - node().WorldPosition();
    }

    void LateUpdate() override {
        const Node* parent = node().Parent();
        const Rotation outer = parent ? Rotation::Of(*parent) : Rotation{};
        node().flipped = outer.flipped;
        node().angle = outer.flipped ? outer.angle : -outer.angle;
        if (isFixPostion && parent) node().SetWorldPosition(parent->WorldPosition() - offset);
    }

    /// Also keeps it on the side of the parent on which it started.
    bool isFixPostion = false;
    Vec2 offset{0};
};

REGISTER_COMPONENT(RotateLocal);

}  // namespace korvel
