#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace korvel {

/// A component that is drawn while it is live. In the world, graphics are drawn by sorting layer,
/// then by order, then as they stand in the tree; on a canvas, only as they stand in the tree.
class Graphic : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("color", color);
        field("blend", blend);
        field("sortingLayer", sortingLayer);
        field("order", order);
        field("visible", visible);
    }

    virtual void Draw(Painter& painter) = 0;
    /// Calls `Picture::Preload` for what it will draw.
    virtual void Preload() const {}

    Color color;
    Blend blend = Blend::normal;
    SortingLayer sortingLayer;
    int order = 0;
    /// An invisible graphic goes on animating.
    bool visible = true;
};

/// Each graphic of the node itself.
template <class Visit>
void ForEachOwnGraphic(Node& node, const Visit& visit) {
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) visit(*graphic);
    }
}

/// Each graphic of a node and of all below it, hidden ones too.
template <class Visit>
void ForEachGraphic(Node& root, const Visit& visit) {
    root.ForEach([&visit](Node& node) { ForEachOwnGraphic(node, visit); });
}

/// Preloads the graphics of a node and of all below it, hidden ones too.
inline void PreloadGraphics(Node& root) {
    ForEachGraphic(root, [](Graphic& graphic) { graphic.Preload(); });
}

}  // namespace korvel
