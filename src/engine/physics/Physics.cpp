/*
 * Steps the rigid bodies through Box2D, and answers queries and finds trigger contacts with its
 * own trees, one to a layer. Index saves a collider's world shape and files its bounds; queries
 * and contacts test that saved shape, while Sweep and the solver use where things are now. Advance
 * takes the steps that are due, shows the bodies, indexes everything and only then compares the
 * contacts with those of the last time. Each enabling gives a collider a new, higher activation,
 * which serves both as its age and as its identity in a contact.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>

#include "engine/base/Time.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace korvel {
namespace {

constexpr int layerCount = 32;
const b2Transform identity(b2Vec2(0, 0), b2Rot(0));

bool Touch(const Shape& a, const Shape& b) {
    if (!a.Bounds().Overlaps(b.Bounds())) return false;
    const auto isUpright = [](const Shape& shape) { return !shape.round && shape.angle == 0; };
    // An upright box is the same as its bounds, which have just been found to overlap. Other pairs
    // need the exact test.
    if (isUpright(a) && isUpright(b)) return true;
    return b2TestOverlap(Box2dShape(a).get(), 0, Box2dShape(b).get(), 0, identity, identity);
}

/// After what share of the step a moving shape meets a fixed one.
std::optional<float> Impact(const Shape& moving, Vec2 step, const Shape& fixed) {
    // Box2D's cast reports no hit when the shapes overlap from the start, so that case is settled
    // first. Otherwise a result of 0.25 for a step of 4 means contact after 1 unit.
    if (Touch(moving, fixed)) return 0.0f;
    const Box2dShape fixedForm(fixed);
    const Box2dShape movingForm(moving);
    b2ShapeCastInput input;
    input.proxyA.Set(fixedForm.get(), 0);
    input.proxyB.Set(movingForm.get(), 0);
    input.transformA = input.transformB = identity;
    input.translationB = ToBox2d(step);
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
}

class LayerFilter : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto layerOf = [](b2Fixture* fixture) {
            return static_cast<int>(fixture->GetUserData().pointer);
        };
        return b2ContactFilter::ShouldCollide(a, b) &&
               Layers::TouchedBy(layerOf(a)).Has(layerOf(b));
    }
};

}  // namespace

struct Physics::Simulation {
    // The world keeps a pointer to the filter, so the filter is declared first and destroyed last.
    LayerFilter filter;
    /// Gravity is applied by each rigid body itself.
    b2World world{b2Vec2(0, 0)};
    // A tree to each layer, so that a crowd of enemies is never tested against itself.
    std::array<b2DynamicTree, layerCount> trees;
    std::array<int, layerCount> population{};
};

Physics::Physics() : simulation(std::make_unique<Simulation>()) {
    World().SetContactFilter(&simulation->filter);
}

Physics::~Physics() = default;

b2World& Physics::World() {
    return simulation->world;
}

void Physics::Add(Collider& collider) {
    // Counting starts at 1, so 0 is free to mean disabled. The collider enters a tree only
    // afterwards, when RefreshNeighbours indexes it.
    collider.activation = ++activations;
    colliders.push_back(&collider);
    if (collider.solid && !collider.rigidbody) obstacles.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    Unindex(collider);
    // Contacts that still hold the old number no longer match it, so Tell passes this side over.
    collider.activation = 0;
    std::erase(colliders, &collider);
    std::erase(obstacles, &collider);
}

void Physics::Index(Collider& collider) {
    // A shadowed collider belongs in no tree, which -1 stands for. When the layer differs from the
    // filed one, the proxy must leave its old tree first, since its number means something only
    // there.
    const int layer = collider.shadowed ? -1 : collider.node().layer;
    if (layer != collider.indexedLayer) Unindex(collider);
    if (layer < 0) return;

    collider.shape = collider.WorldShape();
    b2DynamicTree& tree = simulation->trees.at(layer);
    const b2AABB bounds = ToBox2d(collider.shape.Bounds());
    if (collider.indexedLayer < 0) {
        collider.proxy = tree.CreateProxy(bounds, &collider);
        collider.indexedLayer = layer;
        ++simulation->population[layer];
    } else {
        tree.MoveProxy(collider.proxy, bounds, b2Vec2(0, 0));
    }
}

void Physics::Unindex(Collider& collider) {
    if (collider.indexedLayer < 0) return;
    simulation->trees[collider.indexedLayer].DestroyProxy(collider.proxy);
    --simulation->population[collider.indexedLayer];
    collider.indexedLayer = -1;
}

void Physics::IndexAll() {
    for (Collider* collider : colliders) Index(*collider);
}

// The trees keep slightly enlarged bounds, so `visit` also gets colliders that are merely near and
// has to test them itself. It must not add or remove proxies while a tree is being walked.
template <class Visit>
void Physics::Query(Rect area, LayerMask layers, const Visit& visit) {
    struct Callback {
        bool QueryCallback(int proxy) {
            visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
            return true;
        }

        const b2DynamicTree& tree;
        const Visit& visit;
    };
    for (int layer = 0; layer < layerCount; ++layer) {
        if (!layers.Has(layer) || simulation->population[layer] == 0) continue;
        Callback callback{simulation->trees[layer], visit};
        callback.tree.Query(&callback, ToBox2d(area));
    }
}

std::vector<Collider*> Physics::OverlapAll(const Shape& shape, LayerMask layers) {
    std::vector<Collider*> found;
    Current().Query(shape.Bounds(), layers, [&](Collider& collider) {
        // The tree goes by the layer of the last indexing. A node that has changed its layer since
        // is found only if both layers are asked for.
        if (layers.Has(collider.node().layer) && Touch(shape, collider.shape))
            found.push_back(&collider);
    });
    std::ranges::sort(found, {}, &Collider::activation);
    return found;
}

Collider* Physics::Overlap(const Shape& shape, LayerMask layers) {
    const std::vector<Collider*> found = OverlapAll(shape, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::CastAll(const Shape& shape, Vec2 step, LayerMask layers) {
    const Rect start = shape.Bounds();
    // One box around the whole path: a 1 by 1 shape at (0, 0) with step (4, 0) gives a 5 by 1 box
    // around (2, 0). On a slanted path this takes in too much, and Impact sorts out the rest.
    const Shape swept = Shape::Box(start.Center() + step / 2.0f, start.Size() + glm::abs(step));
    std::vector<Collider*> found = OverlapAll(swept, layers);
    const auto impact = [&](const Collider* collider) {
        return Impact(shape, step, collider->shape);
    };
    std::erase_if(found, [&](const Collider* collider) { return !impact(collider); });
    // Stable, so that colliders met at the same moment stay oldest first.
    std::ranges::stable_sort(found, {}, impact);
    return found;
}

Vec2 Physics::Sweep(const Collider& hull, Vec2 step) const {
    // Less overlap than this is only resting on something, or brushing past it.
    constexpr float graze = 0.06f;
    const LayerMask touched = Layers::TouchedBy(hull.node().layer);
    const Rect from = hull.WorldShape().Bounds();
    for (const Collider* obstacle : obstacles) {
        if (!touched.Has(obstacle->node().layer)) continue;
        const Rect wall = obstacle->WorldShape().Bounds();
        for (const int axis : {0, 1}) {
            const int across = 1 - axis;
            // A hull whose feet are at 0 on a floor with its top at 0.01 is let by, as 0 > 0.01 -
            // 0.06. Otherwise the floor would stop it from walking sideways.
            if (from.max[across] < wall.min[across] + graze ||
                from.min[across] > wall.max[across] - graze)
                continue;
            if (wall.Center()[axis] > from.Center()[axis]) {
                // A gap of 0.3 cuts a step of 0.5 to 0.3. If the two overlap already, the negative
                // gap counts as 0: the hull goes no deeper, but is not pushed out and may still
                // move away.
                step[axis] = std::min(step[axis], std::max(0.0f, wall.min[axis] - from.max[axis]));
            } else {
                step[axis] = std::max(step[axis], std::min(0.0f, wall.max[axis] - from.min[axis]));
            }
        }
    }
    return step;
}

void Physics::Advance() {
    if (Time::Delta() == 0) return IndexAll();

    const float scale = Time::Delta() / Time::RealDelta();
    // The number of steps follows real time, and their length follows the time scale. A real frame
    // of 0.05 with nothing owed takes two steps and leaves 0.01, so Show gets a share of 0.5. At
    // half speed each step covers 0.01 seconds.
    for (owed += Time::RealDelta(); owed >= stepSeconds; owed -= stepSeconds) {
        Step(stepSeconds * scale);
        Scheduler::Current().ResumeRoutines(true);
    }
    for (Rigidbody* body : bodies) {
        // Takes over moves made since the last step, which Show would otherwise overwrite.
        body->FollowNode();
        body->Show(static_cast<float>(owed) / stepSeconds);
    }
    Scene::Current().RunStarts();
    IndexAll();
    ReportContacts();
}

void Physics::Step(float seconds) {
    for (Rigidbody* body : bodies) {
        body->FollowNode();
        body->BeginStep(seconds);
    }
    // Fixtures have to match their nodes before the solver runs, or bodies would meet walls where
    // they used to be.
    for (Collider* collider : colliders) {
        if (collider->solid) collider->SyncSolid();
    }
    World().Step(seconds, 8, 3);
    for (Rigidbody* body : bodies) body->EndStep(seconds);
}

std::vector<Physics::Contact> Physics::FindContacts() {
    // Of two layers, the smaller one looks into the larger.
    const auto rank = [this](int layer) { return std::pair(simulation->population[layer], layer); };
    std::array<LayerMask, layerCount> searched{};
    for (int layer = 0; layer < layerCount; ++layer) {
        for (int other = 0; other < layerCount && simulation->population[layer] > 0; ++other) {
            if (Layers::TouchedBy(layer).Has(other) && rank(layer) <= rank(other))
                searched[layer] = searched[layer] | LayerMask::Of(other);
        }
    }

    std::vector<Contact> found;
    for (Collider* a : colliders) {
        if (a->indexedLayer < 0) continue;
        Query(a->shape.Bounds(), searched[a->indexedLayer], [&](Collider& b) {
            // Within one layer a pair is met from both sides, and a collider also meets itself.
            // Only the older one's view of a younger one is kept.
            if (a->indexedLayer == b.indexedLayer && a->activation >= b.activation) return;
            if ((a->solid && b.solid) || &a->node() == &b.node() || !Touch(a->shape, b.shape))
                return;
            // Older first, whichever side did the searching, so that the same pair has the same
            // key in the next frame.
            const auto [older, newer] =
                a->activation < b.activation ? std::pair(a, &b) : std::pair(&b, a);
            found.push_back({{older->activation, newer->activation}, {older, newer}});
        });
    }
    // ReportContacts searches these lists by halving, which needs them sorted.
    std::sort(found.begin(), found.end());
    return found;
}

void Physics::ReportContacts() {
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    // Exits come first, so that a box that was switched off and on again ends up as touching.
    for (const Contact& contact : before) {
        if (!std::binary_search(contacts.begin(), contacts.end(), contact))
            Tell(contact, &Component::OnTriggerExit, &Component::hearsExit);
    }
    for (const Contact& contact : contacts) {
        const bool isOld = std::binary_search(before.begin(), before.end(), contact);
        if (isOld) {
            Tell(contact, &Component::OnTriggerStay, &Component::hearsStay);
        } else {
            Tell(contact, &Component::OnTriggerEnter, &Component::hearsEnter);
        }
    }
}

// A side hears of a contact as long as it is itself still switched on, whatever became of the
// other.
void Physics::Tell(const Contact& contact, void (Component::*callback)(Collider&),
                   bool Component::*hears) {
    // The callback takes the other collider by reference, so if either is gone nobody can be told.
    if (!contact.sides[0] || !contact.sides[1]) return;
    for (const size_t side : {0, 1}) {
        const Collider& own = *contact.sides[side];
        if (own.activation != contact.activations[side]) continue;
        const auto& components = own.node().Components();
        // Goes by index up to the count at the start, since a callback may add components and so
        // move the list. The added ones are not called for this contact.
        for (size_t i = 0, count = components.size(); i < count; ++i) {
            Component& component = *components[i];
            if (component.IsLive() && component.*hears)
                (component.*callback)(*contact.sides[1 - side]);
        }
    }
}

}  // namespace korvel
