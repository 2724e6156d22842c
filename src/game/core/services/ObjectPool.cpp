/*
 * Hands out instances of templates and takes them back for reuse instead of destroying them. A
 * spawn pops the template's idle stack or builds anew, and a recycle hides the instance and pushes
 * it back. Tickets, keyed by node address, record whether an instance is idle or live, and
 * `liveBySource` lists the live ones per template. Both must change together with the stacks.
 */
#include "game/core/services/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace korvel {

REGISTER_COMPONENT(ObjectPool);

Rotation Rotation::Of(const Node& node) {
    Rotation world;
    for (const Node* level = &node; level; level = level->Parent()) {
        // Climbs from the node to its root. A flip below mirrors the turns above it: a flipped
        // node at 30 under a parent at 10 gives 30 - 10 = 20, still flipped. Two flips cancel out.
        world.angle += world.flipped ? -level->angle : level->angle;
        world.flipped = world.flipped != level->flipped;
    }
    return world;
}

ObjectPool& ObjectPool::Instance() {
    // A pool already placed in the scene is preferred to a new one.
    if (!current) current = Scene::Find<ObjectPool>();
    if (!current) Scene::Create("ObjectPool").Add<ObjectPool>();
    return *current;
}

Node& ObjectPool::HandOut(const Template& source, Node* parent, Vec2 position, Rotation rotation) {
    // Runs before the instance is parented or activated, so callbacks already find it in position
    // and counted as live. The fresh ticket replaces any old one, which also clears `idle` and
    // `unused`.
    const auto prepare = [&](Node& instance) {
        instance.position = position;
        instance.angle = rotation.angle;
        instance.flipped = rotation.flipped;
        tickets[&instance] = {instance, source, ++spawnCount};
        liveBySource[source.name].emplace_back(instance);
    };
    Node* idle = PopIdle(source);
    if (!idle) return Scene::Instantiate(source, parent, prepare);
    if (const Ticket* stocked = TicketOf(*idle); stocked && stocked->unused) {
        // As though it were built now.
        const bool active = stocked->activeWhenBuilt;
        // This overwrites the ticket that `stocked` points to, which is why `active` was copied
        // out first.
        prepare(*idle);
        idle->SetParent(parent);
        idle->SetActive(active);
        return *idle;
    }
    // Whatever was scheduled on it while it lay idle was meant for its last life.
    idle->EndLife();
    prepare(*idle);
    idle->SetParent(parent);
    idle->SetActive(true);
    return *idle;
}

// Takes the entry off the stack even when its node is gone or condemned; null then makes the
// caller build a new one.
Node* ObjectPool::PopIdle(const Template& source) {
    const auto stack = pooledObjects.find(source.name);
    if (stack == pooledObjects.end() || stack->second.empty()) return nullptr;
    Node* top = stack->second.back().get();
    stack->second.pop_back();
    return top && !top->IsCondemned() ? top : nullptr;
}

void ObjectPool::Stock(const Template& source, int count) {
    ObjectPool& pool = Instance();
    std::vector<Ref<Node>> built;
    for (int i = 0; i < count; ++i) {
        bool active = true;
        Node& instance = Scene::Instantiate(source, &pool.node(), [&](Node& fresh) {
            // Notes how the template wants to be shown before hiding it, so that `HandOut` can
            // restore that state on first use.
            active = fresh.IsActiveSelf();
            fresh.SetActive(false);
        });
        // No serial and no place in `liveBySource`, since a stocked instance has not been spawned
        // yet.
        Ticket& ticket = pool.tickets[&instance] = {instance, source};
        ticket.idle = ticket.unused = true;
        ticket.activeWhenBuilt = active;
        built.emplace_back(instance);
    }
    // Beneath those that have come back, which go out first.
    std::vector<Ref<Node>>& stack = pool.pooledObjects[source.name];
    // The back is the top: stocking x, y onto a, b gives x, y, a, b, so b goes out first and x
    // last.
    stack.insert(stack.begin(), built.begin(), built.end());
}

ObjectPool::Ticket* ObjectPool::TicketOf(const Node& instance) {
    const auto entry = tickets.find(&instance);
    return entry != tickets.end() && entry->second.node ? &entry->second : nullptr;
}

void ObjectPool::Recycle(Node& instance) {
    // Asks `current` rather than `Instance`, so that recycling never creates a pool. Without one
    // the node is simply destroyed.
    Ticket* ticket = current ? current->TicketOf(instance) : nullptr;
    if (!ticket) return instance.Destroy();
    // Marked idle before any callback runs, so a second recycle, even from the disable callbacks
    // below, ends here.
    if (std::exchange(ticket->idle, true)) return;

    // It joins the stack last, so that its disable callbacks cannot be handed the instance itself.
    const std::string source = ticket->source.name;
    std::erase(current->liveBySource[source], &instance);
    instance.SetActive(false);
    instance.EndLife();
    instance.SetParent(&current->node());
    current->pooledObjects[source].emplace_back(instance);
}

void ObjectPool::Recycle(const Ref<Node>& instance) {
    if (instance) Recycle(*instance);
}

std::vector<Ref<Node>> ObjectPool::LiveInstances(const Template* source) {
    if (source) {
        std::vector<Ref<Node>>& live = liveBySource[source->name];
        // Instances may have been destroyed without being recycled, so dead entries are swept out
        // before the list is copied.
        std::erase_if(live, [this](const Ref<Node>& node) { return !node || !TicketOf(*node); });
        return live;
    }
    // Sweeping first also guarantees that the sort below finds a ticket for each node.
    std::erase_if(tickets, [](const auto& entry) { return !entry.second.node; });
    std::vector<Ref<Node>> live;
    for (const auto& [address, ticket] : tickets) {
        if (!ticket.idle && (!source || ticket.source == *source)) live.push_back(ticket.node);
    }
    // The map's order follows addresses, so the serials restore the order of spawning.
    std::ranges::sort(live, {}, [this](const Ref<Node>& node) { return TicketOf(*node)->serial; });
    return live;
}

void ObjectPool::RecycleAll(const Template& source) {
    // Loops over a copy, because each recycle erases from the live list. An instance that dies on
    // the way leaves an empty reference, which is skipped.
    for (const Ref<Node>& instance : GetSpawned(source)) Recycle(instance);
}

void ObjectPool::RecycleAll() {
    for (const Ref<Node>& instance : Instance().LiveInstances(nullptr)) Recycle(instance);
}

void ObjectPool::DestroyPooled(const Template& source) {
    for (const Ref<Node>& instance : GetPooled(source)) instance->Destroy();
    Instance().pooledObjects.erase(source.name);
}

void ObjectPool::DestroyAll(const Template& source) {
    // Must come first: it moves the live instances onto the idle stack, which the next call
    // destroys. With 3 live and 2 idle, all 5 go.
    RecycleAll(source);
    DestroyPooled(source);
}

bool ObjectPool::IsSpawned(const Node& instance) {
    const Ticket* ticket = Instance().TicketOf(instance);
    // Stocked instances have tickets too, but count as idle until they are handed out.
    return ticket && !ticket->idle;
}

std::vector<Ref<Node>> ObjectPool::GetSpawned(const Template& source) {
    return Instance().LiveInstances(&source);
}

std::vector<Ref<Node>> ObjectPool::GetPooled(const Template& source) {
    std::vector<Ref<Node>> idle = Instance().pooledObjects[source.name];
    // Empty references are dropped from this copy only; the pool's own stack keeps them until they
    // are popped.
    std::erase(idle, Ref<Node>());
    return idle;
}

int ObjectPool::CountSpawned(const Template& source) {
    return static_cast<int>(GetSpawned(source).size());
}

int ObjectPool::CountPooled(const Template& source) {
    return static_cast<int>(GetPooled(source).size());
}

}  // namespace korvel
