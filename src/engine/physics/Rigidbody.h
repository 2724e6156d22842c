#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace korvel {

class Collider;

/// Lets its node fall and be pushed. The node can still be put anywhere by its `position`, or walk
/// by `Node::Move` and by tweens, which stop at walls. Hiding the node brings the body to rest.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    void Fields(FieldVisitor& field) override;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }

    /// A force that acts for one full-speed step, whatever the time scale.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);

    /// A kinematic body keeps its velocity, and ignores gravity, forces, ground and walls.
    bool kinematic = false;
    float mass = 1;
    float gravityScale = 1;
    /// The share of its speed that it loses in a second.
    float drag = 0;
    bool freezeRotation = true;
    /// Degrees a second.
    float spin = 0;

private:
    friend class Collider;
    friend class Physics;

    class Legs : public Mover {
    public:
        explicit Legs(Rigidbody& owner) : owner(owner) {}
        Vec2 Allow(Vec2 step) override;

    private:
        Rigidbody& owner;
    };

    void OnEnable() override;
    void OnDisable() override;

    b2Body& Body();
    /// Takes over what the game did to the node since it was last shown.
    void FollowNode();
    void BeginStep(float seconds);
    void EndStep(float seconds);
    /// Puts the node between the last two steps.
    void Show(float share);

    Legs legs{*this};
    Ref<Collider> hull;
    b2Body* body = nullptr;
    Vec2 velocity{0};
    Vec2 previous{0};
    Vec2 current{0};
    Vec2 shown{0};
    Vec2 walked{0};
    /// Gravity that is still due after the running step.
    float fallLeft = 0;
    bool supported = false;
};

}  // namespace korvel
