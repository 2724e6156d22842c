#pragma once

#include <utility>
#include <vector>

#include "engine/render/drawing/ScreenPainter.h"

namespace korvel {

class Graphic;
class Node;

/// Finds the graphics of a tree that can be seen, and puts them in order from back to front.
class DrawOrder {
public:
    struct Item {
        Graphic* graphic = nullptr;
        Placement placement;
        /// Sorting layer and order in the world; the canvas's order and number on a canvas.
        std::pair<int, int> depth;
    };

    /// The placements are those of world space and of canvas space.
    void Collect(Node& root, const Placement& worldSpace, const Placement& canvasSpace);

    const std::vector<Item>& World() const { return world; }
    const std::vector<Item>& Interface() const { return interface; }

private:
    struct Context {
        Placement placement;
        bool onCanvas = false;
        std::pair<int, int> canvasDepth;
    };

    void Visit(Node& node, Context context);
    void Enlist(Graphic& graphic, const Context& context);

    std::vector<Item> world;
    std::vector<Item> interface;
    Placement screen;
    int canvasCount = 0;
};

}  // namespace korvel
