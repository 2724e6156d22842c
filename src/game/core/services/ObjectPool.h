#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// A node's `angle` and `flipped`.
struct Rotation {
    /// That of a node as the world sees it, for something that should face the same way.
    static Rotation Of(const Node& node);

    float angle = 0;
    bool flipped = false;
};

/// Keeps the instances of templates for reuse, the last to come back being the first to go out.
/// The pool is made on first use and ends with its scene.
///     Node& spark = ObjectPool::Spawn(hitEffect, position);
///     Arrow& shot = ObjectPool::Spawn<Arrow>(arrow, position, Rotation::Of(node()));
class ObjectPool : public Component {
public:
    static ObjectPool& Instance();

    /// Gives the instance, or its component `T`. The position and rotation are local to the parent
    /// and are set before any callback runs; all else is as the instance's last life left it.
    template <class T = Node>
    static T& Spawn(const Template& source, Node* parent, Vec2 position = Vec2(0),
                    Rotation rotation = {}) {
        Node& instance = Instance().HandOut(source, parent, position, rotation);
        if constexpr (std::is_same_v<T, Node>) {
            return instance;
        } else {
            return *Ref<T>(instance.Get<T>());
        }
    }

    template <class T = Node>
    static T& Spawn(const Template& source, Node& parent, Vec2 position = Vec2(0),
                    Rotation rotation = {}) {
        return Spawn<T>(source, &parent, position, rotation);
    }

    template <class T = Node>
    static T& Spawn(const Template& source, Vec2 position = Vec2(0), Rotation rotation = {}) {
        return Spawn<T>(source, nullptr, position, rotation);
    }

    /// Hides an instance, ends its life (see `Node::EndLife`) and keeps it. One that is already
    /// idle is left alone, and a node that the pool never handed out is destroyed.
    static void Recycle(Node& instance);
    static void Recycle(const Component& component) { Recycle(component.node()); }
    /// Does nothing when there is none.
    static void Recycle(const Ref<Node>& instance);

    /// Builds idle instances ahead of their first use, so that a crowd's deaths need not build them
    /// in the middle of a fight. Nothing of theirs runs until they are handed out, as freshly built
    /// ones, after every instance that has come back.
    static void Stock(const Template& source, int count);

    static void RecycleAll(const Template& source);
    static void RecycleAll();
    /// Destroys the idle instances.
    static void DestroyPooled(const Template& source);
    /// Destroys the live ones too.
    static void DestroyAll(const Template& source);

    static bool IsSpawned(const Node& instance);
    /// The live instances, oldest first.
    static std::vector<Ref<Node>> GetSpawned(const Template& source);
    static std::vector<Ref<Node>> GetPooled(const Template& source);
    static int CountSpawned(const Template& source);
    static int CountPooled(const Template& source);

private:
    /// What is known of an instance.
    struct Ticket {
        /// Tells it from a later node at the same address.
        Ref<Node> node;
        Template source;
        /// Counts the spawns, so that a run does not depend on the order of addresses.
        uint64_t serial = 0;
        bool idle = false;
        /// Stocked and never handed out: it has had no life, and shows as its template says.
        bool unused = false;
        bool activeWhenBuilt = true;
    };

    void OnCreate() override { current = this; }

    Node& HandOut(const Template& source, Node* parent, Vec2 position, Rotation rotation);
    Node* PopIdle(const Template& source);
    Ticket* TicketOf(const Node& instance);
    /// Of every template when given none.
    std::vector<Ref<Node>> LiveInstances(const Template* source);

    static inline Ref<ObjectPool> current;

    std::unordered_map<std::string, std::vector<Ref<Node>>> pooledObjects;
    /// The live instances of each template, oldest first.
    std::unordered_map<std::string, std::vector<Ref<Node>>> liveBySource;
    std::unordered_map<const Node*, Ticket> tickets;
    uint64_t spawnCount = 0;
};

}  // namespace korvel
