#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer/PointerTarget.h"

namespace korvel {

/// What a tap on a node would come to. It is `inert` when in plain sight but no control is there.
NAMED_ENUM(Reach, hidden, covered, disabled, inert, tappable);

/// The interface as it stands at one moment: what shows where, and what lies over what. Make a new
/// one after anything may have changed.
class ScreenSurvey {
public:
    struct Entry {
        Node* node = nullptr;
        /// From the node's space to the screen.
        Affine transform;
        /// What the screen and the clips above it leave.
        Rect clip;
        float alpha = 1;
        /// Its canvas's order, and how many canvases stand before that one in the tree.
        std::pair<int, int> canvasDepth;
        bool blocksPointer = true;
        PointerTarget* target = nullptr;

        bool IsDeaf() const { return !target || !target->Hears(); }
    };

    ScreenSurvey();

    /// Every active node of every canvas, in drawing order.
    const std::vector<Entry>& Entries() const { return entries; }
    /// Those with a target at the point, topmost first.
    std::vector<const Entry*> HitsAt(Vec2 point) const;

    /// The middle of what shows of a node. Nothing if it is hidden, faded out or out of sight.
    std::optional<Vec2> PlaceOf(const Node& node) const;
    /// For a tap at that place. A label reaches as far as the button that it is on.
    Reach ReachOf(const Node& node) const;

private:
    void Visit(Node& node, const Entry& parent, bool onCanvas);
    const Entry* Find(const Node& node) const;

    std::vector<Entry> entries;
    int canvasCount = 0;
};

}  // namespace korvel
