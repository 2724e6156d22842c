#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "engine/ui/layout/Align.h"
#include "engine/ui/layout/Arranger.h"
#include "engine/ui/layout/AutoSize.h"

namespace korvel {

/// Places the node's shown children, whose own positions count for nothing. Along an axis where the
/// node has no size, it becomes as large as they are.
class Layout : public Component, public Arranger {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;

    /// Kept free at both sides, and at the top and the bottom.
    Vec2 padding{0};
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;

protected:
    /// Where the children go, from the block's top left corner; so y is negative.
    struct Plan {
        std::vector<Vec2> topLeftCorners;
        Vec2 extent{0};
    };

    void OnEnable() override { KeepArranged(*this); }

    virtual Plan PlanFor(std::span<const Vec2> sizes) const = 0;
    /// Fills lines of so many children, each column as wide as its widest and each line as high as
    /// its highest.
    Plan Tabulate(std::span<const Vec2> sizes, size_t perLine, Vec2 spacing) const;

private:
    Vec2 SizeOf(const Node& child) const;
    void Place(Node& child, Vec2 topLeft) const;

    AutoSize autoSize;
};

/// From left to right.
class Row : public Layout {
public:
    void Fields(FieldVisitor& field) override;

    float spacing = 8;

private:
    Plan PlanFor(std::span<const Vec2> sizes) const override;
};

/// From top to bottom.
class Column : public Layout {
public:
    void Fields(FieldVisitor& field) override;

    float spacing = 8;

private:
    Plan PlanFor(std::span<const Vec2> sizes) const override;
};

/// Line by line, as one reads.
class Grid : public Layout {
public:
    void Fields(FieldVisitor& field) override;

    int columns = 1;
    Vec2 spacing{8};

private:
    Plan PlanFor(std::span<const Vec2> sizes) const override;
};

}  // namespace korvel
