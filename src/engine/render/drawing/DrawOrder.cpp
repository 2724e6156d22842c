#include "engine/render/drawing/DrawOrder.h"

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace korvel {

void DrawOrder::Collect(Node& root, const Placement& worldSpace, const Placement& canvasSpace) {
    world.clear();
    interface.clear();
    screen = canvasSpace;
    canvasCount = 0;

    Context context{worldSpace};
    if (root.Parent())
        context.placement.toScreen = worldSpace.toScreen * root.Parent()->WorldTransform();
    if (root.IsActive()) Visit(root, context);
    std::ranges::stable_sort(world, {}, &Item::depth);
    std::ranges::stable_sort(interface, {}, &Item::depth);
}

void DrawOrder::Visit(Node& node, Context context) {
    if (node.Components().empty() && node.Children().empty()) return;
    Placement& placement = context.placement;
    placement.toScreen = placement.toScreen * node.LocalTransform();

    if (const Canvas* canvas = node.Get<Canvas>()) {
        if (!canvas->IsLive()) return;
        placement = {screen.toScreen * node.WorldTransform(), screen.clip, 1, placement.alpha};
        context.onCanvas = true;
        context.canvasDepth = {canvas->order, canvasCount++};
    }
    if (const Group* group = node.Get<Group>(); group && group->IsLive())
        placement.alpha *= group->alpha;
    if (placement.alpha <= 0) return;

    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) Enlist(*graphic, context);
    }
    if (node.Children().empty()) return;

    if (const Clip* clip = node.Get<Clip>(); clip && clip->IsLive())
        placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(node.LocalRect()));
    for (Node* child : node.Children()) {
        if (child->IsActive()) Visit(*child, context);
    }
}

void DrawOrder::Enlist(Graphic& graphic, const Context& context) {
    if (!graphic.IsLive() || !graphic.visible || context.placement.clip.IsEmpty()) return;
    if (context.onCanvas) {
        interface.push_back({&graphic, context.placement, context.canvasDepth});
    } else {
        world.push_back({&graphic, context.placement, {graphic.sortingLayer.rank, graphic.order}});
    }
}

}  // namespace korvel
