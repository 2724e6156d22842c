/*
 * Lines up a node's active children. `Arrange` collects their sizes, lets `PlanFor` work out the
 * corners and the extent, fits the node to that where its size is free, and then moves the
 * children. The three layouts differ only in how they call `Tabulate`: a row is one line of all
 * children, a column has one child per line, and a grid has a set number.
 */
#include "engine/ui/layout/Layout.h"

#include <glm/common.hpp>

namespace korvel {
namespace {

/// Where each of a run of lengths starts, followed by where the last one ends.
std::vector<float> Starts(const std::vector<float>& lengths, float spacing) {
    // Lengths 10 and 20 with a spacing of 8 give 0, 18 and 46, and the last becomes 38, as no
    // spacing follows the final length.
    std::vector<float> starts{0};
    for (const float length : lengths) starts.push_back(starts.back() + length + spacing);
    starts.back() -= spacing;
    return starts;
}

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::Fields(FieldVisitor& field) {
    field("padding", padding);
    field("align", align);
    field("verticalAlign", verticalAlign);
}

void Layout::Arrange() {
    std::vector<Node*> shown;
    std::vector<Vec2> sizes;
    for (Node* child : node().Children()) {
        if (!child->IsActiveSelf()) continue;
        shown.push_back(child);
        sizes.push_back(SizeOf(*child));
    }
    // Without children `PlanFor` must not run: a row would ask for 0 per line, and `Tabulate`
    // divides by that.
    const Plan plan = shown.empty() ? Plan{} : PlanFor(sizes);
    // Has to come before the slack, which is measured against the node's new size.
    autoSize.Apply(node(), plan.extent + padding * 2.0f);

    const Vec2 slack = node().Size() - padding * 2.0f - plan.extent;
    const Vec2 bottomLeft =
        node().LocalRect().min + padding + slack * FractionsOf(align, verticalAlign);
    // Corners count downwards from the block's top, hence the step up by its height first.
    for (size_t i = 0; i < shown.size(); ++i)
        Place(*shown[i], bottomLeft + Vec2(0, plan.extent.y) + plan.topLeftCorners[i]);
}

// A stretched child never pushes outwards, or the two would grow each other without end.
Vec2 Layout::SizeOf(const Node& child) const {
    const Vec2 size = child.Size();
    if (child.stretch == Stretch::none) return size;
    const Vec2 inner = glm::min(size, node().Size() - padding * 2.0f);
    // Only a stretched axis is held to the padded room; the other keeps the child's own size.
    return {child.stretch == Stretch::y ? size.x : inner.x,
            child.stretch == Stretch::x ? size.y : inner.y};
}

void Layout::Place(Node& child, Vec2 topLeft) const {
    const Vec2 center = topLeft + SizeOf(child) * Vec2(0.5f, -0.5f);
    // A child's position counts from its anchor, and this is where that lies from the parent's
    // pivot. In a parent 200 wide with its pivot at 0.5, an anchor of 0 lies at -100, so a centre
    // at -60 gives a position of 40 for a child with a central pivot.
    const Vec2 anchor = (child.anchor - node().pivot) * node().Size();
    child.position = center - child.LocalRect().Center() - anchor;
}

Layout::Plan Layout::Tabulate(std::span<const Vec2> sizes, size_t perLine, Vec2 spacing) const {
    // Fewer children than fit in a line make fewer columns, so no spacing is added for empty ones.
    std::vector<float> widths(std::min(perLine, sizes.size()));
    // Rounds up: 7 children at 3 per line take (7 + 2) / 3 = 3 lines.
    std::vector<float> heights((sizes.size() + perLine - 1) / perLine);
    for (size_t i = 0; i < sizes.size(); ++i) {
        widths[i % perLine] = std::max(widths[i % perLine], sizes[i].x);
        heights[i / perLine] = std::max(heights[i / perLine], sizes[i].y);
    }
    const std::vector<float> lefts = Starts(widths, spacing.x);
    const std::vector<float> tops = Starts(heights, spacing.y);
    const Vec2 fractions = FractionsOf(align, verticalAlign);

    Plan plan{.extent = {lefts.back(), tops.back()}};
    for (size_t i = 0; i < sizes.size(); ++i) {
        const size_t column = i % perLine;
        const size_t line = i / perLine;
        const Vec2 slack = Vec2(widths[column], heights[line]) - sizes[i];
        // The vertical fraction is 1 at the top, so it is turned around to push downwards: a child
        // 20 high in a line of 30 goes down by 5 in the middle and by 0 at the top.
        plan.topLeftCorners.emplace_back(lefts[column] + slack.x * fractions.x,
                                         -tops[line] - slack.y * (1 - fractions.y));
    }
    return plan;
}

void Row::Fields(FieldVisitor& field) {
    Layout::Fields(field);
    field("spacing", spacing);
}

Layout::Plan Row::PlanFor(std::span<const Vec2> sizes) const {
    return Tabulate(sizes, sizes.size(), Vec2(spacing));
}

void Column::Fields(FieldVisitor& field) {
    Layout::Fields(field);
    field("spacing", spacing);
}

Layout::Plan Column::PlanFor(std::span<const Vec2> sizes) const {
    return Tabulate(sizes, 1, Vec2(spacing));
}

void Grid::Fields(FieldVisitor& field) {
    Layout::Fields(field);
    field("columns", columns);
    field("spacing", spacing);
}

Layout::Plan Grid::PlanFor(std::span<const Vec2> sizes) const {
    // A count below 1 is taken as 1, which avoids a division by zero and a negative number turning
    // into a huge one.
    return Tabulate(sizes, static_cast<size_t>(std::max(columns, 1)), spacing);
}

}  // namespace korvel
