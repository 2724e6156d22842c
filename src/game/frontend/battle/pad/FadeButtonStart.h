#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Fades its node's `Group` in whenever the node is shown: a pad button briskly, all else slowly.
class FadeButtonStart : public Component {
public:
    void Fields(FieldVisitor& field) override { field("delay", delay); }
    std::string Problem() const override;

private:
    void OnEnable() override;

    float delay = 2;
};

}  // namespace korvel
