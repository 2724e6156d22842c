#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// All nodes that exist, and the order in which their components are called.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// The hidden node above the top-level ones.
    static Node& Root() { return *Current().root; }
    static const std::string& Name() { return Current().name; }

    /// Replaces the scene with the tree "scenes/<name>" at the end of the frame.
    static void Load(std::string name) { Current().pendingLoad = std::move(name); }
    static bool IsLoading() { return Current().pendingLoad.has_value(); }
    /// Moves the node to the top level and lets it outlive scene loads.
    static void KeepAcrossScenes(Node& node);

    static Node& Create(std::string name, Node* parent = nullptr);
    /// Makes a copy of a template. `prepare` can place it before any of its callbacks runs.
    static Node& Instantiate(const Template& source, Node* parent = nullptr,
                             const std::function<void(Node&)>& prepare = {});

    /// The first `T` anywhere, hidden or not. It searches, so keep what it finds.
    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }

    /// Between the end of one scene and the first callback of the next.
    Signal<> unloaded;

    // For the engine's frame.

    void RunStarts();
    void Update();
    void LateUpdate();
    /// Destroys what was condemned, then loads a scene if one was asked for.
    void EndFrame();
    void NotifyBackground(bool away);
    /// Disables every node while all still exist, then destroys them.
    void Quit();

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void Condemn(Node& node) { condemnedNodes.emplace_back(node); }
    void Condemn(Component& component) { condemnedComponents.emplace_back(component); }

    /// A place in a list. It lapses when its component leaves the lists, and stays lapsed even
    /// if the component comes back, which gives it a new place at the end.
    struct Entry {
        bool IsCurrent() const;

        Ref<Component> component;
        uint64_t listing = 0;
    };
    struct List {
        void Add(Component& component) { entries.push_back({component, component.listing}); }
        /// Drops the lapsed entries, and those whose component does nothing in the list's
        /// callback, once they are at least `share` of them.
        void Tidy(size_t share, bool Component::*busy = nullptr);

        std::vector<Entry> entries;
        /// At least as many entries as this may have lapsed.
        size_t lapsed = 0;
    };

    void Lapse(Component& component) { downed.emplace_back(component); }
    template <class Call>
    void ForEachStarted(const List& among, const Call& call);
    void DropLapsed();
    void DestroyCondemned();
    void DestroyNodes(const std::vector<Ref<Node>>& nodes);
    void DestroyComponent(Component& component);
    void Unload(bool keptNodesToo);
    void Open(std::string sceneName);

    std::unique_ptr<Node> root;
    std::string name;
    std::optional<std::string> pendingLoad;
    /// In the order of enabling. Those no longer live at the end of a frame leave the lists then.
    List listed;
    /// The same, less those that are known to do nothing in that callback.
    List updating;
    List lateUpdating;
    /// Those that stopped being live in this frame, to leave the lists unless they are back.
    std::vector<Ref<Component>> downed;
    uint64_t listings = 0;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Node>> condemnedNodes;
    std::vector<Ref<Component>> condemnedComponents;
};

}  // namespace korvel
