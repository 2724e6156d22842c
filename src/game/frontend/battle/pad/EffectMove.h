#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Runs its node clockwise round a rectangle, from the top left corner, for as long as it shows.
class EffectMove : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override { corner = node().position; }
    void Update() override;

    float x = 153;
    float y = 46;
    float speedMove = 306;

    Vec2 corner{0};
    float travelled = 0;
};

}  // namespace korvel
