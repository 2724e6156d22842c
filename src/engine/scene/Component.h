#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace korvel {

class Collider;
class OperationVisitor;

/// A piece of behaviour on a node. Its fields are filled before any of its callbacks runs.
class Component : public Object {
public:
    Node& node() const { return *owner; }

    virtual void Fields(FieldVisitor& /*field*/) {}
    /// Lists what a tree may call by name; see `SceneCall`.
    virtual void Operations(OperationVisitor& /*operation*/) {}
    /// Run by the content check on a built but never activated tree. Returns what is wrong.
    virtual std::string Problem() const { return {}; }

    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active node: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }

    /// Removes only this component, at the end of the frame.
    void Remove();

    /// Runs a routine up to its first wait. It ends when the node is hidden or destroyed, and does
    /// not start on a hidden node.
    RoutineHandle Run(Routine routine);
    /// Stops the routine in `slot`, if any, and runs this one in its place.
    void Rerun(RoutineHandle& slot, Routine routine);
    void StopRoutines();

    /// Timers count game time, and go on while the node is hidden. Several may share a name.
    void After(std::string name, float seconds, Action action);
    void Every(std::string name, float firstSeconds, float period, Action action);
    void CancelTimer(std::string_view name);
    void CancelTimers();
    bool HasTimer(std::string_view name) const;

protected:
    /// Once, when the node first becomes active; before any `OnEnable` of that activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later, before the first update, and only if the component is still live by then.
    virtual void Start() {}
    // Left as they are, these tell the scene that it need not call them again.
    virtual void Update() { hasUpdate = false; }
    /// After all updates, routines and tweens of the frame.
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void OnDisable() {}
    /// After `OnDisable`, and only if `OnCreate` ran.
    virtual void OnDestroy() {}

    // A collider on this very node touches another; at least one of the two is a trigger. Left as
    // they are, these tell the physics that it need not call them again.
    virtual void OnTriggerEnter(Collider& /*other*/) { hearsEnter = false; }
    virtual void OnTriggerStay(Collider& /*other*/) { hearsStay = false; }
    virtual void OnTriggerExit(Collider& /*other*/) { hearsExit = false; }

    /// The program went to the background, or came back. Closing counts as going there.
    virtual void OnBackground(bool /*away*/) {}

private:
    friend class Node;
    friend class Physics;
    friend class Scene;

    void CreateIfActive();
    void CatchUp();
    void Retire();

    Node* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    /// Which place in the scene's lists is its own, or 0 when it has none.
    uint64_t listing = 0;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool hearsEnter = true;
    bool hearsStay = true;
    bool hearsExit = true;
};

template <std::derived_from<Component> T>
void VisitField(FieldVisitor& field, Ref<T>& reference) {
    Ref<Node> node;
    VisitField(field, node);
    reference = node ? node->Get<T>() : nullptr;
    if (node && !reference)
        field.Fail("the node \"" + node->name + "\" lacks the component that this field needs");
}

inline Node& NodeOf(Node& node) {
    return node;
}
inline Node& NodeOf(const Component& component) {
    return component.node();
}

/// A `Ref` to a node or component that also reads as empty once a pool has taken the node back.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(T& target) : target(target), life(NodeOf(target).Life()) {}

    T* get() const { return target && NodeOf(*target).Life() == life ? target.get() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Ref<T>(get()).operator->(); }
    T& operator*() const { return *operator->(); }

private:
    Ref<T> target;
    int life = 0;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Nothing for an unknown name.
std::unique_ptr<Component> MakeComponent(std::string_view name);

/// Lets trees name a component. Goes in its source file.
#define REGISTER_COMPONENT(Type)                                                       \
    [[maybe_unused]] static const bool registered##Type = ::korvel::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::korvel::Component> { return std::make_unique<Type>(); })

}  // namespace korvel
