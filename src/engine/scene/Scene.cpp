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

void Scene::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    if (std::exchange(component.listed, true)) return;
    listed.emplace_back(component);
    if (component.hasUpdate) updating.emplace_back(component);
    if (component.hasLateUpdate) lateUpdating.emplace_back(component);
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
void Scene::ForEachStarted(const std::vector<Ref<Component>>& among, const Call& call) {
    // The components lie all over the heap, and a frame's drawing has usually pushed them out of
    // the caches: those a few places ahead are fetched while this one runs.
    constexpr size_t ahead = 4;
    RunStarts();
    for (size_t i = 0, count = among.size(); i < count; ++i) {
        if (i + ahead < count) among[i + ahead].Prefetch();
        Component* component = among[i].get();
        if (component && component->live && component->started) call(*component);
    }
    RunStarts();
}

void Scene::Update() {
    ForEachStarted(updating, [this](Component& component) {
        component.Update();
        lapsed |= !component.hasUpdate;
    });
}

void Scene::LateUpdate() {
    ForEachStarted(lateUpdating, [this](Component& component) {
        component.LateUpdate();
        lapsed |= !component.hasLateUpdate;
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
    if (!std::exchange(lapsed, false)) return;
    std::erase_if(listed, [](const Ref<Component>& component) {
        if (component) component->listed = component->live;
        return !component || !component->listed;
    });
    std::erase_if(updating, [](const Ref<Component>& component) {
        return !component || !component->listed || !component->hasUpdate;
    });
    std::erase_if(lateUpdating, [](const Ref<Component>& component) {
        return !component || !component->listed || !component->hasLateUpdate;
    });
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
