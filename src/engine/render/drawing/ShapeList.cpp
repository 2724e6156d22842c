#include "engine/render/drawing/ShapeList.h"

#include <utility>

#include "engine/render/drawing/Batches.h"
#include "engine/render/drawing/PictureEntry.h"

namespace korvel {
namespace {

/// Finer than the rasteriser can tell apart, in pixels.
constexpr float tolerance = 0.01f;

bool Continues(Rect row, Rect tile) {
    return row.min.y == tile.min.y && row.max.y == tile.max.y &&
           std::abs(tile.min.x - row.max.x) < tolerance;
}

}  // namespace

void ShapeList::Begin(Vec2 screenSize) {
    size = screenSize;
    vertices.clear();
    shapes.clear();
    covers.clear();
    growing = {};
}

void ShapeList::Add(const Polygon& polygon, PicturePage* page) {
    if (polygon.IsEmpty()) return;
    const Rect area = polygon.Bounds();
    const bool interruptsRow = area.min.y < growing.area.max.y && area.max.y > growing.area.min.y;
    if (interruptsRow) growing = {};
    Store(polygon, area, page, false);
}

void ShapeList::Store(const Polygon& polygon, Rect bounds, PicturePage* page, bool opaque) {
    const std::span<const ScreenVertex> corners = polygon.Vertices();
    shapes.push_back({vertices.size(), corners.size(), bounds, page, opaque});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void ShapeList::AddOpaque(const Polygon& rectangle, PicturePage* page) {
    if (rectangle.IsEmpty()) return;
    const Rect area = rectangle.Bounds();
    if (Continues(growing.area, area)) {
        growing.area.max.x = area.max.x;
    } else {
        growing = {area, shapes.size()};
    }
    Store(rectangle, area, page, true);

    if (growing.area.min.x > tolerance || growing.area.max.x < size.x - tolerance) return;
    for (Shape& shape : std::span(shapes).subspan(growing.firstShape)) shape.covers = shape.opaque;
    covers.push_back(std::exchange(growing, {}));
}

void ShapeList::WantPages() const {
    for (const Shape& shape : shapes) {
        if (shape.page) shape.page->wanted = true;
    }
}

void ShapeList::FindGaps(size_t firstCover) {
    gaps.assign(1, {Vec2(0), size});
    for (const Cover& cover : std::span(covers).subspan(firstCover)) {
        for (size_t i = 0, count = gaps.size(); i < count; ++i) {
            Rect below = gaps[i];
            below.min.y = std::max(below.min.y, cover.area.max.y);
            gaps[i].max.y = std::min(gaps[i].max.y, cover.area.min.y);
            gaps.push_back(below);
        }
        std::erase_if(gaps, [](Rect gap) { return gap.min.y >= gap.max.y; });
    }
}

void ShapeList::Flush(Batches& batches) {
    size_t nextCover = 0;
    FindGaps(nextCover);
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (nextCover < covers.size() && covers[nextCover].firstShape == i) FindGaps(++nextCover);
        const Shape& shape = shapes[i];
        const std::span<const ScreenVertex> corners(&vertices[shape.firstVertex],
                                                    shape.vertexCount);
        for (Rect gap : gaps) {
            if (!gap.Overlaps(shape.bounds)) continue;
            if (gap.Contains(shape.bounds.min) && gap.Contains(shape.bounds.max)) {
                batches.Add(corners, shape.bounds, shape.page, shape.opaque, shape.covers);
                continue;
            }
            Polygon polygon(corners);
            polygon.Cut(&ScreenVertex::position, gap);
            if (!polygon.IsEmpty()) {
                batches.Add(polygon.Vertices(), polygon.Bounds(), shape.page, shape.opaque,
                            shape.covers);
            }
        }
    }
}

}  // namespace korvel
