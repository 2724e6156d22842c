/*
 * Places a node's shape in the world and keeps Box2D's copy of a solid one up to date. OnEnable
 * enters the collider with Physics and works out anew which of the node's colliders are indexed;
 * OnDisable takes it out and does the same for the rest. Physics::Step calls SyncSolid before the
 * solver runs, and the fixture is rebuilt only when its shape or layer has changed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Box2d.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace korvel {

REGISTER_COMPONENT(Box);
REGISTER_COMPONENT(Circle);

namespace {

Shape Transformed(const Shape& shape, const Affine& transform) {
    const Vec2 scale{glm::length(transform.x), glm::length(transform.y)};
    const Vec2 center = transform.Point(shape.center);
    // A circle stays a circle, so of an uneven scale the larger part counts: radius 0.5 at scale
    // (2, 1) becomes 1.
    if (shape.round) return Shape::Circle(center, shape.halfSize.x * std::max(scale.x, scale.y));
    // An angle of exactly 0 lets Touch take its shortcut. A half turn gives 0 as well, since it
    // leaves a box the same.
    return Shape::Box(center, 2.0f * shape.halfSize * scale,
                      transform.x.y == 0 ? 0 : AngleOf(transform.x));
}

}  // namespace

Rect Shape::Bounds() const {
    const Affine turn = Affine::Of(center, angle);
    return Rect::Around(center,
                        2.0f * (glm::abs(turn.x) * halfSize.x + glm::abs(turn.y) * halfSize.y));
}

void Collider::Fields(FieldVisitor& field) {
    field("offset", offset);
    field("solid", solid);
    field("friction", friction);
    field("bounce", bounce);
}

Shape Collider::WorldShape() const {
    return Transformed(LocalShape(), node().WorldTransform());
}

void Collider::OnEnable() {
    // Has to be known before Physics::Add, which counts a solid shape without a body as an
    // obstacle.
    rigidbody = solid ? node().Get<Rigidbody>() : nullptr;
    if (rigidbody) rigidbody->hull = this;
    Physics::Current().Add(*this);
    RefreshNeighbours();
}

void Collider::OnDisable() {
    DropSolid();
    Physics::Current().Remove(*this);
    RefreshNeighbours();
}

void Collider::RefreshNeighbours() {
    std::vector<Collider*> colliders;
    for (const auto& component : node().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->activation != 0) colliders.push_back(collider);
    }
    const bool hasTrigger = !std::ranges::all_of(colliders, &Collider::solid);
    for (Collider* collider : colliders) {
        collider->shadowed = collider->solid && hasTrigger;
        Physics::Current().Index(*collider);
    }
}

void Collider::SyncSolid() {
    // A body's fixture is in the body's own space, which only scales it.
    Shape wanted;
    if (rigidbody) {
        const Affine world = node().WorldTransform();
        // The body itself is never turned or mirrored, so a mirrored node gets a negative x here:
        // offset (1, 0) at scale (-1, 1) ends up at (-1, 0).
        const Vec2 scale{glm::length(world.x) * (world.Determinant() < 0 ? -1.0f : 1.0f),
                         glm::length(world.y)};
        wanted = Transformed(LocalShape(), Affine::Of(Vec2(0), 0, scale));
    } else {
        wanted = WorldShape();
    }
    if (fixture && wanted == fixtureShape && node().layer == fixtureLayer) return;

    DropSolid();
    fixtureShape = wanted;
    fixtureLayer = node().layer;
    if (!rigidbody) {
        const b2BodyDef fixed;
        fixedBody = Physics::Current().World().CreateBody(&fixed);
    }
    const Box2dShape form(wanted);
    b2FixtureDef definition;
    definition.shape = form.get();
    definition.density = 1;
    definition.friction = friction;
    definition.restitution = bounce;
    // Two fixtures meet only if the mask of each has the category of the other. A body (2, mask 1)
    // and a wall (1, mask 2) do; for two bodies 1 & 2 is 0.
    definition.filter.categoryBits = rigidbody ? 2 : 1;
    // Bodies never block each other.
    definition.filter.maskBits = rigidbody ? 1 : 2;
    definition.userData.pointer = static_cast<uintptr_t>(fixtureLayer);
    fixture = (rigidbody ? rigidbody->Body() : *fixedBody).CreateFixture(&definition);
}

void Collider::DropSolid() {
    // Box2D destroys a body's fixtures along with it, so a fixture is destroyed by itself only
    // while its rigid body still exists.
    if (fixedBody) {
        Physics::Current().World().DestroyBody(fixedBody);
    } else if (fixture && rigidbody) {
        rigidbody->Body().DestroyFixture(fixture);
    }
    fixedBody = nullptr;
    fixture = nullptr;
}

}  // namespace korvel
