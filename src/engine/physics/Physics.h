#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

class b2World;

namespace korvel {

/// Moves the rigid bodies in fixed steps, and finds what touches what. Box2D only pushes bodies out
/// of ground and walls; triggers have a pass of their own, since most of them have no body.
class Physics : public Service<Physics> {
public:
    static constexpr float stepSeconds = 0.02f;
    static constexpr float gravity = 30;

    Physics();
    ~Physics();

    /// The colliders of these layers that a shape touches, oldest first. Queries see
    /// colliders where they were when the frame began, or when they were switched on.
    static std::vector<Collider*> OverlapAll(const Shape& shape,
                                             LayerMask layers = LayerMask::All());
    /// The first of those, or none.
    static Collider* Overlap(const Shape& shape, LayerMask layers = LayerMask::All());
    static Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All()) {
        return Overlap(Shape::Circle(point, 0), layers);
    }
    /// The colliders that a shape meets as it travels by `step`, nearest first.
    static std::vector<Collider*> CastAll(const Shape& shape, Vec2 step,
                                          LayerMask layers = LayerMask::All());

    /// Takes the steps that are due, and then tells of triggers as they are about to be drawn.
    void Advance();

private:
    friend class Collider;
    friend class Rigidbody;

    struct Contact {
        bool operator<(const Contact& other) const { return activations < other.activations; }

        std::array<uint64_t, 2> activations;
        std::array<Ref<Collider>, 2> sides;
    };

    struct Simulation;

    b2World& World();
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Files a collider under its present layer and place.
    void Index(Collider& collider);
    void Unindex(Collider& collider);
    void IndexAll();
    template <class Visit>
    void Query(Rect area, LayerMask layers, const Visit& visit);

    Vec2 Sweep(const Collider& hull, Vec2 step) const;
    void Step(float seconds);
    std::vector<Contact> FindContacts();
    void ReportContacts();
    static void Tell(const Contact& contact, void (Component::*callback)(Collider&),
                     bool Component::*hears);

    std::unique_ptr<Simulation> simulation;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    /// Ground and walls.
    std::vector<Collider*> obstacles;
    std::vector<Contact> contacts;
    uint64_t activations = 0;
    /// Real seconds that no step has covered yet.
    double owed = 0;
};

}  // namespace korvel
