#include "engine/physics/Physics.h"
#include "game/battle/waves/Checkpoint.h"

namespace korvel {

/// Closes the checkpoint above it as soon as the hero is in its box.
class CheckMid : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("sizeBox", sizeBox);
        field("layerPlayer", layerPlayer);
    }

    std::string Problem() const override {
        return node().GetInParents<Checkpoint>() ? "" : "it is not part of a Checkpoint";
    }

private:
    void Update() override {
        if (Physics::Overlap(Shape::Box(node().WorldPosition(), sizeBox), layerPlayer))
            node().GetInParents<Checkpoint>()->CloseWave();
    }

    Vec2 sizeBox{1};
    LayerMask layerPlayer;
};

REGISTER_COMPONENT(CheckMid);

}  // namespace korvel
