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
    if (!bounds.Overlaps(rect)) count = 0;
    for (int axis : {0, 1}) {
        if (bounds.min[axis] < rect.min[axis]) CutAt(space, axis, rect.min[axis], 1);
        if (bounds.max[axis] > rect.max[axis]) CutAt(space, axis, rect.max[axis], -1);
    }
}

void Polygon::CutAt(Vec2 ScreenVertex::*space, int axis, float limit, float side) {
    if (IsEmpty()) return;
    const size_t wholeCount = std::exchange(count, 0);
    Corners copy;
    ScreenVertex* whole = copy.Start();
    ScreenVertex* kept = corners.Start();
    std::copy_n(kept, wholeCount, whole);
    for (size_t i = 0; i < wholeCount && count + 2 <= mostCorners; ++i) {
        const ScreenVertex& from = whole[i];
        const ScreenVertex& to = whole[(i + 1) % wholeCount];
        const float fromInside = ((from.*space)[axis] - limit) * side;
        const float toInside = ((to.*space)[axis] - limit) * side;
        if (fromInside >= 0) kept[count++] = from;
        if (fromInside * toInside >= 0) continue;

        const float t = fromInside / (fromInside - toInside);
        ScreenVertex& crossing = kept[count++];
        crossing = {Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t),
                    Lerp(from.color, to.color, t)};
        (crossing.*space)[axis] = limit;
    }
}

}  // namespace korvel
