#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/drawing/ScreenPainter.h"

namespace korvel {

class Component;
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
        /// Where it was found, which settles equal depths.
        int found = 0;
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

    /// What a kind of component means to the drawing.
    struct Role {
        bool graphic = false;
        bool canvas = false;
        bool group = false;
        bool clip = false;
    };

    void Visit(Node& node, Context context);
    void Enlist(Graphic& graphic, const Context& context);
    /// Found once for each kind of component, as a tree holds thousands of a few dozen kinds.
    Role RoleOf(const Component& component);
    Role LearnRole(const Component& component);
    static size_t RecentSlot(const std::type_info* kind) {
        return (reinterpret_cast<std::uintptr_t>(kind) >> 4) % std::tuple_size_v<RecentRoles>;
    }

    std::vector<Item> world;
    std::vector<Item> interface;
    Placement screen;
    int canvasCount = 0;

    std::unordered_map<const std::type_info*, Role> roles;
    /// The kinds met last, at hand without a search.
    struct Known {
        const std::type_info* kind = nullptr;
        Role role;
    };
    using RecentRoles = std::array<Known, 64>;
    RecentRoles recentRoles;
};

}  // namespace korvel
