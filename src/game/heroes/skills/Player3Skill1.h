#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// A fan of projectiles, which are its children, each turned to its own angle.
class Player3Skill1 : public Component {
public:
    void Fields(FieldVisitor& field) override { field("offsetMove", offsetMove); }
    std::string Problem() const override;

    /// Sets them free to fly `offsetMove` and end there. The group is destroyed.
    void Move();

private:
    float offsetMove = 5;
};

}  // namespace korvel
