#include "game/core/services/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace korvel {

REGISTER_COMPONENT(ObjectPool);

Rotation Rotation::Of(const Node& node) {
    Rotation world;
    for (const Node* level = &node; level; level = level->Parent()) {
        world.angle += world.flipped ? -level->angle : level->angle;
        world.flipped = world.flipped != level->flipped;
    }
    return world;
}

ObjectPool& ObjectPool::Instance() {
    if (!current) current = Scene::Find<ObjectPool>();
    if (!current) Scene::Create("ObjectPool").Add<ObjectPool>();
    return *current;
}

Node& ObjectPool::HandOut(const Template& source, Node* parent, Vec2 position, Rotation rotation) {
    const auto prepare = [&](Node& instance) {
        instance.position = position;
        instance.angle = rotation.angle;
        instance.flipped = rotation.flipped;
        tickets[&instance] = {instance, source, ++spawnCount};
    };
    Node* idle = PopIdle(source);
    if (!idle) return Scene::Instantiate(source, parent, prepare);
    // Whatever was scheduled on it while it lay idle was meant for its last life.
    idle->EndLife();
    prepare(*idle);
    idle->SetParent(parent);
    idle->SetActive(true);
    return *idle;
}

Node* ObjectPool::PopIdle(const Template& source) {
    const auto stack = pooledObjects.find(source.name);
    if (stack == pooledObjects.end() || stack->second.empty()) return nullptr;
    Node* top = stack->second.back().get();
    stack->second.pop_back();
    return top && !top->IsCondemned() ? top : nullptr;
}

ObjectPool::Ticket* ObjectPool::TicketOf(const Node& instance) {
    const auto entry = tickets.find(&instance);
    return entry != tickets.end() && entry->second.node ? &entry->second : nullptr;
}

void ObjectPool::Recycle(Node& instance) {
    Ticket* ticket = current ? current->TicketOf(instance) : nullptr;
    if (!ticket) return instance.Destroy();
    if (std::exchange(ticket->idle, true)) return;

    // It joins the stack last, so that its disable callbacks cannot be handed the instance itself.
    const std::string source = ticket->source.name;
    instance.SetActive(false);
    instance.EndLife();
    instance.SetParent(&current->node());
    current->pooledObjects[source].emplace_back(instance);
}

void ObjectPool::Recycle(const Ref<Node>& instance) {
    if (instance) Recycle(*instance);
}

std::vector<Ref<Node>> ObjectPool::LiveInstances(const Template* source) {
    std::erase_if(tickets, [](const auto& entry) { return !entry.second.node; });
    std::vector<Ref<Node>> live;
    for (const auto& [address, ticket] : tickets) {
        if (!ticket.idle && (!source || ticket.source == *source)) live.push_back(ticket.node);
    }
    std::ranges::sort(live, {}, [this](const Ref<Node>& node) { return TicketOf(*node)->serial; });
    return live;
}

void ObjectPool::RecycleAll(const Template& source) {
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
    RecycleAll(source);
    DestroyPooled(source);
}

bool ObjectPool::IsSpawned(const Node& instance) {
    const Ticket* ticket = Instance().TicketOf(instance);
    return ticket && !ticket->idle;
}

std::vector<Ref<Node>> ObjectPool::GetSpawned(const Template& source) {
    return Instance().LiveInstances(&source);
}

std::vector<Ref<Node>> ObjectPool::GetPooled(const Template& source) {
    std::vector<Ref<Node>> idle = Instance().pooledObjects[source.name];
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
