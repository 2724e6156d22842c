/*
 * Walks a node tree and lists its graphics, those under a canvas apart from those in the world,
 * each list sorted from back to front. `Visit` hands its context down by value, so the transform,
 * clip and alpha gathered at a node reach its descendants but not its siblings. What each
 * component type means is learnt once and kept between calls of `Collect`.
 */
#include "engine/render/drawing/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace korvel {
namespace {

/// Equal depths stay in the order in which they were found.
void SortByDepth(std::vector<DrawOrder::Item>& items) {
    // No two items of a list share `found`, so the result is fixed although this sort is not
    // stable.
    std::ranges::sort(items, [](const DrawOrder::Item& a, const DrawOrder::Item& b) {
        return std::tie(a.depth, a.found) < std::tie(b.depth, b.found);
    });
}

}  // namespace

void DrawOrder::Collect(Node& root, const Placement& worldSpace, const Placement& canvasSpace) {
    world.clear();
    interface.clear();
    screen = canvasSpace;
    canvasCount = 0;

    Context context{worldSpace};
    // The root may sit inside a larger tree. `Visit` adds only local transforms, so those above
    // the root must be in place beforehand.
    if (root.Parent())
        context.placement.toScreen = worldSpace.toScreen * root.Parent()->WorldTransform();
    if (root.IsActive()) Visit(root, context);
    SortByDepth(world);
    SortByDepth(interface);
}

inline DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
    const std::type_info* kind = &typeid(component);
    // Different kinds can fall into one slot, so the stored kind is compared. On a miss,
    // `LearnRole` asks the map and takes the slot over.
    const Known& recent = recentRoles[RecentSlot(kind)];
    return recent.kind == kind ? recent.role : LearnRole(component);
}

DrawOrder::Role DrawOrder::LearnRole(const Component& component) {
    const std::type_info* kind = &typeid(component);
    auto [known, added] = roles.try_emplace(kind);
    if (added) {
        // The casts also recognise derived classes, and their cost is paid only when a kind is
        // first met.
        known->second = {.graphic = dynamic_cast<const Graphic*>(&component) != nullptr,
                         .canvas = dynamic_cast<const Canvas*>(&component) != nullptr,
                         .group = dynamic_cast<const Group*>(&component) != nullptr,
                         .clip = dynamic_cast<const Clip*>(&component) != nullptr};
    }
    recentRoles[RecentSlot(kind)] = {kind, known->second};
    return known->second;
}

void DrawOrder::Visit(Node& node, Context context) {
    const auto& components = node.Components();
    // There is nothing to list and no child to pass a context to, so the matrix product is spared.
    if (components.empty() && node.Children().empty()) return;
    Placement& placement = context.placement;
    placement.toScreen = placement.toScreen * node.LocalTransform();

    // The first of each kind counts, as `Node::Get` would find it.
    const Canvas* canvas = nullptr;
    const Group* group = nullptr;
    const Clip* clip = nullptr;
    bool hasGraphics = false;
    for (const auto& component : components) {
        const Role role = RoleOf(*component);
        if (role.canvas && !canvas) canvas = static_cast<const Canvas*>(component.get());
        if (role.group && !group) group = static_cast<const Group*>(component.get());
        if (role.clip && !clip) clip = static_cast<const Clip*>(component.get());
        hasGraphics = hasGraphics || role.graphic;
    }

    if (canvas) {
        // A canvas that is not live hides its whole branch, while such a group or clip merely has
        // no effect.
        if (!canvas->IsLive()) return;
        // A canvas starts afresh from canvas space with the node's full world transform. It drops
        // the clips gathered above it but keeps their alpha.
        placement = {screen.toScreen * node.WorldTransform(), screen.clip, 1, placement.alpha};
        context.onCanvas = true;
        // The running number keeps canvases of equal order apart: two of order 0 get (0, 0) and
        // (0, 1), so their graphics do not mix.
        context.canvasDepth = {canvas->order, canvasCount++};
    }
    if (group && group->IsLive()) placement.alpha *= group->alpha;
    // Alpha is multiplied on the way down, even into nested canvases, so nothing below a node at 0
    // could show again.
    if (placement.alpha <= 0) return;

    if (hasGraphics) {
        for (const auto& component : components) {
            if (RoleOf(*component).graphic) Enlist(static_cast<Graphic&>(*component), context);
        }
    }
    if (node.Children().empty()) return;

    // Set only after the node's own graphics were listed, so a clip cuts its descendants and not
    // the node itself. Intersecting means that an inner clip cannot reach beyond an outer one.
    if (clip && clip->IsLive())
        placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(node.LocalRect()));
    for (Node* child : node.Children()) {
        if (child->IsActive()) Visit(*child, context);
    }
}

void DrawOrder::Enlist(Graphic& graphic, const Context& context) {
    if (!graphic.IsLive() || !graphic.visible || context.placement.clip.IsEmpty()) return;
    std::vector<Item>& items = context.onCanvas ? interface : world;
    // On a canvas the graphic's own layer and order do not count. All its items share one depth,
    // so they are drawn as the walk found them, parents behind children.
    const std::pair<int, int> depth = context.onCanvas
                                          ? context.canvasDepth
                                          : std::pair(graphic.sortingLayer.rank, graphic.order);
    items.push_back({&graphic, context.placement, depth, static_cast<int>(items.size())});
}

}  // namespace korvel
