#pragma once

#include "engine/scene/Component.h"

namespace korvel {

NAMED_ENUM(MoveType, none, follow, sin);

/// Makes a projectile face where its body flies (`follow`) or carries it along a wave (`sin`), from
/// `Init` until it is stopped or hidden.
class MovementCurve : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Init() { isMoving = true; }
    /// The wave runs from `center` to the right, or to the left for a negative sign.
    void Init(float directionSign, Vec2 center);
    void StopMove() { isMoving = false; }

    bool usingUpdate = false;
    MoveType curveMove = MoveType::none;
    float speed = 1;
    float amplitude = 1;
    float period = 1;

private:
    void Update() override;
    void OnDisable() override { StopMove(); }

    void Wave();
    void FaceFlight();

    bool isMoving = false;
    float sign = 0;
    Vec2 centerPosition{0};
    float degrees = 0;
};

}  // namespace korvel
