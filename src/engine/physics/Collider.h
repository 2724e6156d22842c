#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace korvel {

class Rigidbody;

/// A box or a circle, somewhere in the world.
struct Shape {
    static Shape Box(Vec2 center, Vec2 size, float angle = 0) {
        return {center, size / 2.0f, angle, false};
    }
    static Shape Circle(Vec2 center, float radius) { return {center, Vec2(radius), 0, true}; }

    Rect Bounds() const;
    bool operator==(const Shape&) const = default;

    Vec2 center{0};
    Vec2 halfSize{0};
    float angle = 0;
    bool round = false;
};

/// A node's shape. It is a trigger, which reports what it touches and stops nothing, unless it is
/// `solid`. A solid shape belongs to the rigid body on its node, or else is ground or wall. Of a
/// node that has both kinds, triggers and queries meet only the trigger.
class Collider : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Where it is in the world right now.
    Shape WorldShape() const;

    Vec2 offset{0};

protected:
    virtual Shape LocalShape() const = 0;

private:
    friend class Physics;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshNeighbours();
    /// Makes the simulation's copy of a solid shape match the node.
    void SyncSolid();
    void DropSolid();

    bool solid = false;
    float friction = 0.4f;
    float bounce = 0;

    /// Different at each enabling, so that overlaps are reported anew. 0 while disabled.
    uint64_t activation = 0;
    bool shadowed = false;
    Shape shape;
    int indexedLayer = -1;
    int proxy = -1;

    Ref<Rigidbody> rigidbody;
    b2Body* fixedBody = nullptr;
    b2Fixture* fixture = nullptr;
    Shape fixtureShape;
    int fixtureLayer = 0;
};

class Box : public Collider {
public:
    void Fields(FieldVisitor& field) override {
        Collider::Fields(field);
        field("size", size);
    }

    Vec2 size{1};

private:
    Shape LocalShape() const override { return Shape::Box(offset, size); }
};

class Circle : public Collider {
public:
    void Fields(FieldVisitor& field) override {
        Collider::Fields(field);
        field("radius", radius);
    }

    float radius = 0.5f;

private:
    Shape LocalShape() const override { return Shape::Circle(offset, radius); }
};

}  // namespace korvel
