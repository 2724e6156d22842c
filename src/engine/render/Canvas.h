#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// The layout that every screen is made for, whatever the window's size.
inline constexpr Vec2 canvasSize{1280, 720};

/// Makes its node the whole screen, with the origin at the centre, and all below it interface.
/// Canvases are drawn over the world, by `order`; a canvas within another is drawn on its own.
class Canvas : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("order", order);
        node().size = canvasSize;
    }

    int order = 0;
};

/// Fades a node with all below it, and can make them deaf to the pointer.
class Group : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("alpha", alpha);
        field("interactable", interactable);
        field("blocksPointer", blocksPointer);
    }

    float alpha = 1;
    bool interactable = true;
    /// When false, the pointer passes through to what lies beneath.
    bool blocksPointer = true;
};

/// Cuts the node's children to its rectangle, for drawing and for the pointer.
class Clip : public Component {};

}  // namespace korvel
