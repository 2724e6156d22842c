#include "engine/physics/Rigidbody.h"

#include "engine/base/Time.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/Physics.h"

namespace korvel {

REGISTER_COMPONENT(Rigidbody);

Rigidbody::~Rigidbody() {
    if (body) Physics::Current().World().DestroyBody(body);
}

void Rigidbody::Fields(FieldVisitor& field) {
    field("kinematic", kinematic);
    field("mass", mass);
    field("gravityScale", gravityScale);
    field("drag", drag);
    field("freezeRotation", freezeRotation);
}

void Rigidbody::AddForce(Vec2 force) {
    AddImpulse(force * Physics::stepSeconds);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
}

void Rigidbody::AddTorque(float torque) {
    if (!kinematic) spin += Degrees(torque * Physics::stepSeconds / mass);
}

Vec2 Rigidbody::Legs::Allow(Vec2 step) {
    if (!owner.kinematic && owner.hull && owner.hull->IsLive())
        step = Physics::Current().Sweep(*owner.hull, step);
    owner.walked += step;
    return step;
}

void Rigidbody::OnEnable() {
    node().mover = legs;
    previous = current = shown = node().WorldPosition();
    walked = Vec2(0);
    supported = false;
    Body().SetEnabled(true);
    Physics::Current().bodies.push_back(this);
}

void Rigidbody::OnDisable() {
    node().mover = nullptr;
    velocity = Vec2(0);
    spin = 0;
    Body().SetEnabled(false);
    std::erase(Physics::Current().bodies, this);
}

b2Body& Rigidbody::Body() {
    if (!body) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.allowSleep = false;
        body = Physics::Current().World().CreateBody(&definition);
    }
    return *body;
}

void Rigidbody::FollowNode() {
    const Vec2 now = node().WorldPosition();
    for (const int axis : {0, 1}) {
        const float change = now[axis] - shown[axis];
        const bool wasPlaced = std::abs(change - walked[axis]) > 1e-3f;
        // The simulation is ahead of what is shown. A body that flies on keeps that lead, or being
        // placed in every frame would slow it; one that has stopped is exactly where it was put.
        const bool fliesOn = velocity[axis] * (current[axis] - previous[axis]) > 0;
        const bool startsAfresh = wasPlaced && !fliesOn;
        previous[axis] = startsAfresh ? now[axis] : previous[axis] + change;
        current[axis] = startsAfresh ? now[axis] : current[axis] + change;
    }
    shown = now;
    walked = Vec2(0);
}

// In flight half of a step's gravity comes before the move and half after it. That follows the
// true parabola, so a jump is as high in slow motion, where the steps are shorter.
void Rigidbody::BeginStep(float seconds) {
    const float fall = kinematic ? 0 : Physics::gravity * gravityScale * seconds;
    fallLeft = supported && velocity.y <= 0 ? 0 : fall / 2;
    velocity.y -= fall - fallLeft;
    if (!kinematic) velocity /= 1 + drag * seconds;

    body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    if (FromBox2d(body->GetPosition()) != current) body->SetTransform(ToBox2d(current), 0);
    body->SetLinearVelocity(ToBox2d(velocity));
}

void Rigidbody::EndStep(float seconds) {
    previous = std::exchange(current, FromBox2d(body->GetPosition()));
    const Vec2 before = std::exchange(velocity, FromBox2d(body->GetLinearVelocity()));
    supported = velocity.y > before.y + 1e-5f;
    if (supported) {
        spin /= 1 + 10 * seconds;
    } else {
        velocity.y -= fallLeft;
    }
}

void Rigidbody::Show(float share) {
    node().SetWorldPosition(Lerp(previous, current, share));
    shown = node().WorldPosition();
    if (!freezeRotation) node().angle += spin * Time::Delta();
}

}  // namespace korvel
