#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/TreeLibrary.h"

namespace korvel {
namespace {

std::unique_ptr<Node> BuildTree(const std::string& name) {
    if (const XmlElement* tree = TreeLibrary::Current().Find(name))
        return TreeBuilder::Build(*tree);
    Log::Error("there is no tree \"{}\"", name);
    return std::make_unique<Node>(name);
}

}  // namespace

Scene::Scene() : root(std::make_unique<Node>("")) {
    root->active = true;
    root->isSceneRoot = true;
}

Scene::~Scene() {
    Quit();
}

void Scene::KeepAcrossScenes(Node& node) {
    node.keptAcrossScenes = true;
    if (node.Parent()) node.SetParent(nullptr);
}

Node& Scene::Create(std::string name, Node* parent) {
    Node* node = new Node(std::move(name));
    node->SetParent(parent);
    return *node;
}

Node& Scene::Instantiate(const Template& source, Node* parent,
                         const std::function<void(Node&)>& prepare) {
    Node* node = BuildTree(source.name).release();
    if (prepare) prepare(*node);
    node->SetParent(parent);
    return *node;
}

bool Scene::Entry::IsCurrent() const {
    const Component* found = component.get();
    return found && found->listing == listing;
}

void Scene::List::Tidy(size_t share, bool Component::*busy) {
    if (lapsed == 0 || lapsed < share) return;
    std::erase_if(entries, [busy](const Entry& entry) {
        return !entry.IsCurrent() || (busy && !(entry.component.get()->*busy));
    });
    lapsed = 0;
}

void Scene::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    if (component.listing != 0) return;
    component.listing = ++listings;
    listed.Add(component);
    if (component.hasUpdate) updating.Add(component);
    if (component.hasLateUpdate) lateUpdating.Add(component);
}

void Scene::RunStarts() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].get();
        if (!component || !component->live || component->started) continue;
        component->started = true;
        component->Start();
    }
    unstarted.clear();
}

template <class Call>
void Scene::ForEachStarted(const List& among, const Call& call) {
    // The components lie all over the heap, and a frame's drawing has usually pushed them out of
    // the caches: those a few places ahead are fetched while this one runs.
    constexpr size_t ahead = 4;
    RunStarts();
    const std::vector<Entry>& entries = among.entries;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (i + ahead < count) entries[i + ahead].component.Prefetch();
        if (!entries[i].IsCurrent()) continue;
        Component& component = *entries[i].component;
        if (component.live && component.started) call(component);
    }
    RunStarts();
}

void Scene::Update() {
    ForEachStarted(updating, [this](Component& component) {
        if (!component.hasUpdate) return;
        component.Update();
        updating.lapsed += component.hasUpdate ? 0 : 1;
    });
}

void Scene::LateUpdate() {
    ForEachStarted(lateUpdating, [this](Component& component) {
        if (!component.hasLateUpdate) return;
        component.LateUpdate();
        lateUpdating.lapsed += component.hasLateUpdate ? 0 : 1;
    });
}

void Scene::NotifyBackground(bool away) {
    ForEachStarted(listed, [away](Component& component) { component.OnBackground(away); });
}

void Scene::EndFrame() {
    DestroyCondemned();
    if (pendingLoad) {
        Unload(false);
        unloaded.Emit();
        Open(*std::exchange(pendingLoad, std::nullopt));
        // So that the first picture of a scene already shows what its starts and layouts set up.
        LateUpdate();
        DestroyCondemned();
    }
    DropLapsed();
}

void Scene::DropLapsed() {
    // Only a component that stops being live, or finds that it has nothing to do, leaves a list.
    // One that came back to life in the same frame keeps its place.
    for (const Ref<Component>& component : std::exchange(downed, {})) {
        const size_t gone = !component ? 1 : (component->live ? 0 : 1);
        if (component && !component->live) component->listing = 0;
        listed.lapsed += gone;
        updating.lapsed += gone;
        lateUpdating.lapsed += gone;
    }
    // The lists that are walked in every frame go without lapsed entries. A sweep of all the
    // others reads every component, which is mostly out of the caches: it waits until an eighth
    // of them have lapsed.
    listed.Tidy(listed.entries.size() / 8);
    updating.Tidy(0, &Component::hasUpdate);
    lateUpdating.Tidy(0, &Component::hasLateUpdate);
}

void Scene::Quit() {
    Unload(true);
}

void Scene::DestroyCondemned() {
    while (!condemnedNodes.empty() || !condemnedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(condemnedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyNodes(std::exchange(condemnedNodes, {}));
    }
}

void Scene::DestroyComponent(Component& component) {
    component.SetEnabled(false);
    if (std::exchange(component.created, false)) component.OnDestroy();
    component.Retire();
    std::erase_if(component.node().components,
                  [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::DestroyNodes(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        node->condemned = node->dying = true;
        node->RefreshActive();
    }
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        node->ForEach([](Node& doomed) {
            for (size_t i = 0; i < doomed.components.size(); ++i) {
                Component& component = *doomed.components[i];
                if (std::exchange(component.created, false)) component.OnDestroy();
            }
        });
    }
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        node->Detach();
        delete node.get();
    }
}

void Scene::Unload(bool keptNodesToo) {
    // Kept nodes are services that the others still use while they go. Callbacks may also leave
    // new nodes behind, hence the loop.
    for (;;) {
        std::vector<Ref<Node>> own;
        std::vector<Ref<Node>> kept;
        for (Node* node : root->children) (node->keptAcrossScenes ? kept : own).emplace_back(node);
        if (own.empty() && (!keptNodesToo || kept.empty())) break;
        DestroyNodes(own.empty() ? kept : own);
    }
    DestroyCondemned();
}

void Scene::Open(std::string sceneName) {
    name = std::move(sceneName);
    Log::Debug("scene {}", name);
    const std::unique_ptr<Node> built = BuildTree("scenes/" + name);
    std::vector<Component*> affected;
    for (Node* node : std::vector(built->children)) {
        node->Attach(*root);
        node->PropagateActive(true, affected);
    }
    Node::Announce(affected);
}

}  // namespace korvel
