#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

namespace korvel {

class Component;

NAMED_ENUM(Stretch, none, x, y, both);

/// Stands between a node and its moves. A rigid body is one, so that walls stop a walk.
class Mover : public Object {
public:
    /// How much of a step in world space can be taken.
    virtual Vec2 Allow(Vec2 step) = 0;
};

/// A place in the scene that carries components and other nodes. Y points up; the world is
/// measured in world units and a canvas in pixels of the 1280x720 layout.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    /// The physics layer, 0 to 31.
    int layer = 0;

    /// From the anchor on the parent. Writing it puts the node there, whatever is in the way.
    Vec2 position{0};
    /// Degrees counter-clockwise, before the flip.
    float angle = 0;
    Vec2 scale{1};
    /// Mirrors the node's children, its own axes and its angle.
    bool flipped = false;

    // The rectangle of an interface node. Anchor and pivot are fractions of the parent's rectangle
    // and of the node's own; along a stretched axis the size is added to the parent's.
    Vec2 size{0};
    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
    Stretch stretch = Stretch::none;

    Ref<Mover> mover;

    // Life cycle

    /// Runs the callbacks of the node and its children before it returns.
    void SetActive(bool active);
    /// Hides and shows again, which starts an effect afresh.
    void Restart();
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and so is every ancestor.
    bool IsActive() const { return active; }

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Whether this node or an ancestor is about to be destroyed.
    bool IsCondemned() const;

    /// A pool calls this when it takes the node back. Timers, tweens and every `LifeRef` of the
    /// node and its children end, so that nothing scheduled in one life touches the next.
    void EndLife();
    int Life() const { return life; }

    // Family

    /// None for a node at the top of the scene.
    Node* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    /// Becomes the last child, keeping its local placement. With none it goes to the scene's top.
    void SetParent(Node* newParent);
    /// The same, but stays where it is in the world.
    void SetParentInPlace(Node* newParent);
    /// Do not add, move or remove children while walking this; walk a copy.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    /// Later siblings are drawn on top. An index beyond the end means the last.
    void SetSiblingIndex(int index);
    bool IsWithin(const Node& ancestor) const;
    std::string Path() const;

    /// The nearest descendant by name, or by a path of names that may skip levels.
    Node* Find(std::string_view path) const;
    /// A reference as trees give it: looks below this node, then outwards.
    Node* Resolve(std::string_view reference);

    /// Visits this node and all below it, hidden ones too, parents first.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEach(visit);
    }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Add(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    /// On this node or below it, depth first, hidden nodes too.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetInChildren<T>();
        return found;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // Placement

    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 point);

    /// Travels by a step in world space. Unlike writing `position`, a solid body stops at walls.
    void Move(Vec2 step);
    /// The same along the node's own axes, which turn and flip with it but do not scale.
    void Translate(Vec2 step);

    /// The rectangle's size with any stretch applied.
    Vec2 Size() const;
    /// The rectangle in the node's own space.
    Rect LocalRect() const;

private:
    friend class Scene;
    friend class TreeBuilder;

    void Attach(Node& newParent);
    void Detach();
    void RefreshActive();
    void PropagateActive(bool parentActive, std::vector<Component*>& affected);
    static void Announce(const std::vector<Component*>& affected);

    Node* parent = nullptr;
    /// Owned.
    std::vector<Node*> children;
    /// What `dynamic_cast` would give, without its walk through the classes each time: for each
    /// kind of component, where its `T` lies (or that it has none) is found once and kept. The
    /// kinds last asked about are at hand without a search.
    template <class T, class Kind = Component>
    static T* As(Kind& component) {
        constexpr std::ptrdiff_t none = PTRDIFF_MIN;
        struct Known {
            const std::type_info* kind = nullptr;
            std::ptrdiff_t offset = none;
        };
        thread_local std::array<Known, 16> recent{};
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        char* const start = reinterpret_cast<char*>(&component);
        const std::type_info* kind = &typeid(component);
        Known& slot = recent[(reinterpret_cast<std::uintptr_t>(kind) >> 4) % recent.size()];
        if (slot.kind != kind) {
            const auto [known, added] = offsets.try_emplace(kind, none);
            if (added) {
                if (T* cast = dynamic_cast<T*>(&component))
                    known->second = reinterpret_cast<char*>(cast) - start;
            }
            slot = {kind, known->second};
        }
        return slot.offset == none ? nullptr : reinterpret_cast<T*>(start + slot.offset);
    }

    std::vector<std::unique_ptr<Component>> components;
    int life = 0;
    bool activeSelf = true;
    bool active = false;
    bool condemned = false;
    /// Being destroyed right now: it cannot become active again, whatever a callback asks.
    bool dying = false;
    bool keptAcrossScenes = false;
    bool isSceneRoot = false;
};

void VisitField(FieldVisitor& field, Ref<Node>& reference);

}  // namespace korvel
