/*
 * Keeps the tree of nodes: which are active, who is whose parent, and where they stand. A change
 * of activity or parent first updates the flags down the tree and collects the affected
 * components, then creates them and lets them catch up. World placement is not stored but worked
 * out through the ancestors at each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace korvel {

Node::Node(std::string name) : name(std::move(name)) {}

// The components stop their routines before the children go, and are themselves freed last, newest
// first. The parent's list is not touched, so a node deleted on its own has to be detached first,
// or the parent keeps a dangling pointer.
Node::~Node() {
    Expire();
    for (const auto& component : components) component->Retire();
    for (const Node* child : children) delete child;
    while (!components.empty()) components.pop_back();
}

void Node::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    RefreshActive();
}

void Node::Restart() {
    SetActive(false);
    SetActive(true);
}

// The flags change first and the callbacks follow, each component catching up with whatever its
// node's state is by then. That is what lets a callback show and hide nodes freely.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(parent && parent->active, affected);
    Announce(affected);
}

void Node::Announce(const std::vector<Component*>& affected) {
    // Two passes, so that an OnEnable can rely on what the other components set up in OnCreate.
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->CatchUp();
}

void Node::PropagateActive(bool parentActive, std::vector<Component*>& affected) {
    // Children depend on a node's activity only through this flag, so where it stays the same the
    // whole branch is skipped.
    if (active == (parentActive && activeSelf && !dying)) return;
    active = !active;
    for (const auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->PropagateActive(active, affected);
}

void Node::Destroy() {
    if (!std::exchange(condemned, true)) Scene::Current().Condemn(*this);
}

bool Node::IsCondemned() const {
    return condemned || (parent && parent->IsCondemned());
}

void Node::EndLife() {
    ForEach([](Node& node) { ++node.life; });
}

void Node::Attach(Node& newParent) {
    Detach();
    parent = &newParent;
    parent->children.push_back(this);
}

void Node::Detach() {
    if (parent) {
        // What leaves a crowded parent, such as an instance going back to its pool, most often
        // came to it last.
        std::vector<Node*>& siblings = parent->children;
        const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this);
        // A reverse iterator's base lies one past its element: with A, B, C and B found, base
        // gives C, so one step further gives B.
        if (found != siblings.rend()) siblings.erase(std::next(found).base());
    }
    parent = nullptr;
}

void Node::SetParent(Node* newParent) {
    if (newParent && newParent->IsWithin(*this))
        return Log::Error("{} cannot go below itself", Path());
    Attach(newParent ? *newParent : Scene::Root());
    RefreshActive();
}

void Node::SetParentInPlace(Node* newParent) {
    const Affine world = WorldTransform();
    SetParent(newParent);
    const Affine local = parent->WorldTransform().Inverse() * world;
    flipped = local.Determinant() < 0;
    // A flip negates the x part of both axes, which is undone before the angle is read. Axes (-1,
    // 0) and (0, 1) have determinant -1, so they give a flip and angle 0, not 180.
    angle = AngleOf(flipped ? Vec2(-local.x.x, local.x.y) : local.x);
    scale = {glm::length(local.x), glm::length(local.y)};
    SetWorldPosition(world.origin);
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    std::erase(parent->children, this);
    // The node is already out of the list, so with three siblings ChildCount is 2 here and an
    // index of 9 becomes 2, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            this);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<Node*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name == first) {
            if (slash == std::string_view::npos) return node;
            // If this branch lacks the rest of the path, the search goes on to the next node of
            // that name.
            if (Node* found = node->Find(path.substr(slash + 1))) return found;
        }
        // Queued behind the rest of their level, so nearer nodes are tried first.
        queue.insert(queue.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

Node* Node::Resolve(std::string_view reference) {
    if (reference == ".") return this;
    if (reference == "..") return parent;
    if (reference.starts_with("../"))
        return parent ? parent->Resolve(reference.substr(3)) : nullptr;
    for (Node* scope = this; scope; scope = scope->parent) {
        if (Node* found = scope->Find(reference)) return found;
        if (scope->name == reference) return scope;
    }
    return nullptr;
}

Component& Node::Add(std::unique_ptr<Component> component) {
    // Refers to the component, not to its place in the list, so it stays valid if OnCreate adds
    // more components.
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    added.CreateIfActive();
    added.CatchUp();
    return added;
}

Affine Node::LocalTransform() const {
    Affine local = Affine::Of(position, angle, scale);
    // Anchor (1, 0.5) on a parent with pivot (0.5, 0.5) and size 200 by 100 shifts the origin by
    // (100, 0).
    if (parent && anchor != parent->pivot)
        local.origin += (anchor - parent->pivot) * parent->Size();
    if (flipped) {
        local.x.x = -local.x.x;
        local.y.x = -local.y.x;
    }
    return local;
}

Affine Node::WorldTransform() const {
    return Parent() ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 point) {
    const Vec2 local = Parent() ? parent->WorldTransform().Inverse().Point(point) : point;
    // The bracket is the anchor's shift: if that is (100, 0), a target of (30, 0) needs position
    // (-70, 0).
    position = local - (LocalTransform().origin - position);
}

void Node::Move(Vec2 step) {
    if (mover) step = mover->Allow(step);
    position += Parent() ? parent->WorldTransform().Inverse().Vector(step) : step;
}

void Node::Translate(Vec2 step) {
    const Affine world = WorldTransform();
    // Unit axes make a step of 3 cover 3 world units whatever the scale. An axis scaled to 0 stays
    // 0 instead of being divided by its length.
    const auto unit = [](Vec2 axis) { return axis == Vec2(0) ? axis : axis / glm::length(axis); };
    Move(unit(world.x) * step.x + unit(world.y) * step.y);
}

Vec2 Node::Size() const {
    if (stretch == Stretch::none || !parent) return size;
    const Vec2 outer = parent->Size();
    // Stretched along x, a size of (-20, 50) in a parent of 300 by 100 gives 280 by 50.
    return size + Vec2(stretch == Stretch::y ? 0 : outer.x, stretch == Stretch::x ? 0 : outer.y);
}

Rect Node::LocalRect() const {
    const Vec2 extent = Size();
    return {-pivot * extent, (Vec2(1) - pivot) * extent};
}

void VisitField(FieldVisitor& field, Ref<Node>& reference) {
    std::string path;
    field.Value(path, Names::Nothing);
    // An empty path clears the reference and is no error.
    reference = path.empty() ? nullptr : field.FindNode(path);
    if (!path.empty() && !reference) field.Fail(fmt::format("there is no node \"{}\"", path));
}

}  // namespace korvel
