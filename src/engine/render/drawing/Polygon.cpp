/*
 * Cuts convex polygons by straight lines, one line at a time. `Cut` and `KeepSide` both come down
 * to `KeepWhere`, which walks the edges and makes a new corner wherever one crosses the line,
 * blending position, texel and colour alike. The corners sit in a fixed buffer whose first `count`
 * are valid, so a polygon must be built from no more than `mostCorners`.
 */
#include "engine/render/drawing/Polygon.h"

#include <algorithm>
#include <utility>

namespace korvel {

Polygon::Polygon(std::span<const ScreenVertex> vertices) : count(vertices.size()) {
    std::ranges::copy(vertices, corners.Start());
}

Polygon& Polygon::operator=(const Polygon& other) {
    if (this == &other) return *this;
    count = other.count;
    std::ranges::copy(other.Vertices(), corners.Start());
    return *this;
}

Rect Polygon::Bounds(Vec2 ScreenVertex::*space) const {
    if (count == 0) return {};
    const ScreenVertex& first = corners.Start()[0];
    Rect bounds{first.*space, first.*space};
    for (const ScreenVertex& corner : Vertices()) bounds = bounds.Including(corner.*space);
    return bounds;
}

void Polygon::Cut(Vec2 ScreenVertex::*space, Rect rect) {
    const Rect bounds = Bounds(space);
    // With no corners left, each `CutAt` below returns at once. The bounds need not be taken again
    // between cuts, as a cut only shrinks the shape.
    if (!bounds.Overlaps(rect)) count = 0;
    for (int axis : {0, 1}) {
        if (bounds.min[axis] < rect.min[axis]) CutAt(space, axis, rect.min[axis], 1);
        if (bounds.max[axis] > rect.max[axis]) CutAt(space, axis, rect.max[axis], -1);
    }
}

template <class Inside, class PlaceCrossing>
void Polygon::KeepWhere(const Inside& inside, const PlaceCrossing& placeCrossing) {
    const size_t wholeCount = std::exchange(count, 0);
    Corners copy;
    ScreenVertex* whole = copy.Start();
    ScreenVertex* kept = corners.Start();
    std::copy_n(kept, wholeCount, whole);
    const auto keep = [&](const ScreenVertex& corner) {
        if (count < mostCorners) kept[count++] = corner;
    };
    for (size_t i = 0; i < wholeCount; ++i) {
        const ScreenVertex& from = whole[i];
        const ScreenVertex& to = whole[(i + 1) % wholeCount];
        const float fromInside = inside(from);
        const float toInside = inside(to);
        if (fromInside >= 0) keep(from);
        // An end that lies on the line is kept as a corner itself, so it needs no crossing. Past
        // here the signs differ and the divisor is not zero: 3 inside and 1 outside gives t = 3 /
        // (3 + 1) = 0.75.
        if (fromInside * toInside >= 0) continue;

        const float t = fromInside / (fromInside - toInside);
        ScreenVertex crossing{Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t),
                              Lerp(from.color, to.color, t)};
        placeCrossing(crossing);
        keep(crossing);
    }
}

// Sets the cut coordinate to `limit` itself, since blending could leave it a rounding error away.
void Polygon::CutAt(Vec2 ScreenVertex::*space, int axis, float limit, float side) {
    if (IsEmpty()) return;
    KeepWhere([&](const ScreenVertex& corner) { return ((corner.*space)[axis] - limit) * side; },
              [&](ScreenVertex& crossing) { (crossing.*space)[axis] = limit; });
}

void Polygon::KeepSide(Vec2 from, Vec2 to, float sign) {
    KeepWhere([&](const ScreenVertex& corner) { return Side(from, to, corner.position) * sign; },
              [](ScreenVertex&) {});
}

}  // namespace korvel
