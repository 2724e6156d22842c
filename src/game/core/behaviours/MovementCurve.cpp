/*
 * Drives the node once per frame while both `isMoving` and `usingUpdate` hold, along a sine path
 * or by turning it to its body's velocity.
 */
#include "game/core/behaviours/MovementCurve.h"

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"

namespace korvel {

REGISTER_COMPONENT(MovementCurve);

void MovementCurve::Fields(FieldVisitor& field) {
    field("usingUpdate", usingUpdate);
    field("curveMove", curveMove);
    field("speed", speed);
    field("amplitude", amplitude);
    field("period", period);
    field("degrees", degrees);
    if (period <= 0) field.Fail("the period must be above 0");
}

void MovementCurve::Init(float directionSign, Vec2 center) {
    sign = directionSign;
    centerPosition = center;
    Init();
}

void MovementCurve::Update() {
    if (!isMoving || !usingUpdate) return;
    if (curveMove == MoveType::sin) Wave();
    if (curveMove == MoveType::follow) FaceFlight();
}

void MovementCurve::Wave() {
    centerPosition.x += speed * Time::Delta() * sign;
    // One full wave takes `period` seconds: with a period of 2, a frame of 0.1 seconds adds 18
    // degrees. Taking the remainder keeps the angle small, and so precise.
    degrees = std::fmod(degrees + Time::Delta() * 360 / period, 360.0f);
    node().SetWorldPosition(centerPosition + Vec2(0, amplitude * std::sin(Radians(degrees))));
}

void MovementCurve::FaceFlight() {
    const Rigidbody* body = node().Get<Rigidbody>();
    if (!body) return;
    // The angle alone carries the direction, so an earlier flip must not mirror it.
    node().flipped = false;
    node().angle = AngleOf(body->Velocity());
}

}  // namespace korvel
