/*
 * Collects a frame's shapes in drawing order and, on `Flush`, passes on to `Batches` only what
 * later shapes leave visible. After `Begin`, the `Add` calls store shapes, `Hide` records
 * occluders and `AddOpaque` joins tiles into covers, which are opaque rows as wide as the screen.
 * `Flush` first goes from front to back to find hidden shapes and the occluders near the others,
 * then from back to front to cut each shape to the gaps between covers and, where it pays, round
 * its occluders. Covers and occluders name their place in the order by shape index, so a stored
 * shape must keep its position.
 */
#include "engine/render/drawing/ShapeList.h"

#include <algorithm>
#include <cmath>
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

/// Cutting a shape costs at least two triangles; round a smaller part of it, it cannot pay.
constexpr float leastCutArea = 2 * ShapeList::pixelsPerTriangle;
/// Where a cut meets one made before it, the rasteriser's rounding can leave a crack of single
/// pixels between their pieces. An opaque shape's pieces may overlap, since drawing its pixels
/// twice changes nothing, so they reach this far over each other; a blended shape's may not.
constexpr float seamOverlap = 0.02f;
/// Past this many pieces, a shape is cut round no more occluders.
constexpr size_t mostPieces = 8;

float AreaOf(const Polygon& polygon) {
    const std::span<const ScreenVertex> corners = polygon.Vertices();
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i].position;
        const Vec2 to = corners[(i + 1) % corners.size()].position;
        // Sums the cross products of neighbouring corners, which gives twice the area, signed by
        // the direction of travel; hence the absolute value.
        twice += from.x * to.y - from.y * to.x;
    }
    return std::abs(twice) / 2;
}

float AreaOf(Rect rect) {
    const Vec2 size = rect.Size();
    // An inside-out rectangle has two negative sides, whose product would pass for a real area.
    return rect.IsEmpty() ? 0 : size.x * size.y;
}

/// The largest upright rectangle about the middle of a parallelogram, given by its corners in
/// order. A point is inside where it is within one half-edge of the middle along both edges: for
/// half-sizes (x, y), where px + qy <= 1 for each edge's pair (p, q).
Rect UprightInside(const std::array<Vec2, 4>& quad) {
    const Vec2 middle = (quad[0] + quad[2]) / 2.0f;
    const Vec2 along = (quad[1] - quad[0]) / 2.0f;
    const Vec2 across = (quad[3] - quad[0]) / 2.0f;
    const float determinant = along.x * across.y - along.y * across.x;
    if (determinant == 0) return {};
    // For an upright quad of 100 by 60 the half-edges are (50, 0) and (0, 30) and the determinant
    // is 1500. The limits are then (0.02, 0) and (0, 0.033), which meet at half-sizes (50, 30):
    // the whole quad.
    const std::array<Vec2, 2> limits = {
        Vec2(std::abs(across.y), std::abs(across.x)) / std::abs(determinant),
        Vec2(std::abs(along.y), std::abs(along.x)) / std::abs(determinant)};
    const auto fits = [&](Vec2 half) {
        // The candidates lie right on a limit, so rounding would reject good ones without the
        // small allowance.
        return std::ranges::all_of(
            limits, [&](Vec2 limit) { return limit.x * half.x + limit.y * half.y <= 1.0001f; });
    };
    Vec2 best(0);
    const auto consider = [&](Vec2 half) {
        if (half.x >= 0 && half.y >= 0 && fits(half) && half.x * half.y > best.x * best.y)
            best = half;
    };
    // The best lies where both limits meet, or at the best that one of them allows alone.
    const Vec2 first = limits[0];
    const Vec2 second = limits[1];
    // Parallel limits have no single meeting point, and then only the candidates below remain.
    if (const float both = first.x * second.y - first.y * second.x; both != 0)
        consider(Vec2(second.y - first.y, first.x - second.x) / both);
    for (const Vec2 limit : limits) {
        // Under px + qy = 1 the product xy is greatest at x = 1 / 2p and y = 1 / 2q. If no
        // candidate fits, `best` stays zero and the result is empty.
        if (limit.x > 0 && limit.y > 0) consider(Vec2(0.5f) / limit);
    }
    return Rect::Around(middle, 2.0f * best);
}

Rect BoundsOf(const std::array<Vec2, 4>& quad) {
    Rect bounds{quad[0], quad[0]};
    for (const Vec2 corner : quad) bounds = bounds.Including(corner);
    return bounds;
}

}  // namespace

// Both the quad and `bounds`, its box cut to the clip and the screen, are convex, so a rectangle
// whose four corners lie in both lies in them whole. `turn` makes the inside positive whichever
// way the quad runs round.
bool ShapeList::Occluder::Hides(Rect shape) const {
    if (!bounds.Contains(shape.min) || !bounds.Contains(shape.max)) return false;
    const std::array<Vec2, 4> corners = {shape.min, Vec2(shape.max.x, shape.min.y), shape.max,
                                         Vec2(shape.min.x, shape.max.y)};
    for (size_t i = 0; i < 4; ++i) {
        for (const Vec2 corner : corners) {
            if (Side(quad[i], quad[(i + 1) % 4], corner) * turn < 0) return false;
        }
    }
    return true;
}

bool ShapeList::Occluder::CutAway(std::vector<Polygon>& pieces, std::vector<Polygon>& spare,
                                  float overlap) const {
    // Its sides, each with the side of it that is inside: the quad's, and the clip's where that
    // cuts the quad.
    struct Line {
        Vec2 from;
        Vec2 to;
        float inside;
    };
    // Four sides of the quad and at most four of the clip.
    std::array<Line, 8> sides;
    size_t sideCount = 0;
    for (size_t i = 0; i < 4; ++i) sides[sideCount++] = {quad[i], quad[(i + 1) % 4], turn};
    const Rect quadBounds = BoundsOf(quad);
    const Vec2 middle = bounds.Center();
    for (int axis : {0, 1}) {
        const Vec2 along = axis == 0 ? Vec2(0, 1) : Vec2(1, 0);
        for (const float edge : {bounds.min[axis], bounds.max[axis]}) {
            // An edge that does not pass through the quad's own box cuts nothing off it.
            if (edge <= quadBounds.min[axis] || edge >= quadBounds.max[axis]) continue;
            Vec2 from(0);
            from[axis] = edge;
            sides[sideCount++] = {from, from + along,
                                  Side(from, from + along, middle) > 0 ? 1.0f : -1.0f};
        }
    }

    // How far a polygon reaches outside a line, as a negative number, and inside it. Both start
    // from zero, so `first` is at most 0 and `second` at least 0. They grow with the line's
    // length, so only their signs mean anything.
    const auto reach = [&](const Polygon& polygon, const Line& line) {
        float least = 0;
        float most = 0;
        for (const ScreenVertex& corner : polygon.Vertices()) {
            const float inside = Side(line.from, line.to, corner.position) * line.inside;
            least = std::min(least, inside);
            most = std::max(most, inside);
        }
        return std::pair(least, most);
    };
    const std::span<const Line> lines = std::span(sides).first(sideCount);
    bool took = false;
    // The count is fixed beforehand because pieces appended below already lie outside this
    // occluder. The insertion may also move the vector's storage, so `piece` must not be used
    // after it.
    for (size_t i = 0, count = pieces.size(); i < count; ++i) {
        const Polygon& piece = pieces[i];
        // A piece wholly outside one side cannot meet the occluder and stays uncut.
        const bool apart =
            !piece.Bounds().Overlaps(bounds) || std::ranges::any_of(lines, [&](const Line& line) {
                return reach(piece, line).second <= 0;
            });
        if (apart) continue;
        // What lies outside each side in turn, and inside those before it, is left.
        spare.clear();
        // Works on a copy, so that `pieces[i]` is still whole if the cutting is given up.
        Polygon inside = piece;
        bool cut = true;
        for (const Line& line : lines) {
            if (reach(inside, line).first >= 0) continue;
            // Too finely cut already to be cut again.
            if (inside.Vertices().size() >= Polygon::mostCorners) {
                cut = false;
                break;
            }
            spare.push_back(inside);
            spare.back().KeepSide(line.from, line.to, -line.inside);
            // Moved out by the overlap, so that the pieces still to come reach over this one.
            const Vec2 along = line.to - line.from;
            // The vector points out of the occluder. For a line along (0, 10) with `inside` 1 and
            // an overlap of 0.02 it is (0.02, 0), where `Side` gives -0.2. With no overlap the
            // line stays where it is.
            const Vec2 out = Vec2(along.y, -along.x) * (line.inside * overlap / glm::length(along));
            inside.KeepSide(line.from + out, line.to + out, line.inside);
        }
        // Nothing left inside means that the piece only passed close by, so it is not split for
        // nothing.
        if (!cut || inside.IsEmpty()) continue;
        took = true;
        // A blended shape's pieces do not overlap, and an opaque one's look the same whichever
        // lies on top, so their order does not matter.
        if (spare.empty()) {
            // Wholly hidden. The empty polygon holds the place until the loop is over, as erasing
            // it now would shift the pieces still to be visited.
            pieces[i] = Polygon({});
            continue;
        }
        pieces[i] = spare.back();
        pieces.insert(pieces.end(), spare.begin(), spare.end() - 1);
    }
    std::erase_if(pieces, [](const Polygon& piece) { return piece.IsEmpty(); });
    return took;
}

void ShapeList::Begin(Vec2 screenSize) {
    size = screenSize;
    vertices.clear();
    shapes.clear();
    covers.clear();
    growing = {};
    occluders.clear();
}

// Hides the shapes stored so far: called after five of them, it applies to indices 0 to 4. A
// picture must therefore call this before it adds its own shapes.
void ShapeList::Hide(const std::array<Vec2, 4>& quad, Rect clip) {
    const Rect bounds = BoundsOf(quad).Intersection(clip).Intersection({Vec2(0), size});
    // Twice the area; one of less than a pixel hides nothing worth the test.
    const float turn = Side(quad[0], quad[1], quad[2]) + Side(quad[0], quad[2], quad[3]);
    if (bounds.IsEmpty() || std::abs(turn) < 2) return;
    const Rect inner = UprightInside(quad).Intersection(bounds);
    occluders.push_back({quad, bounds, inner, shapes.size(), turn > 0 ? 1.0f : -1.0f});
}

void ShapeList::Add(const Polygon& polygon, PicturePage* page) {
    if (polygon.IsEmpty()) return;
    const Rect area = polygon.Bounds();
    const bool interruptsRow = area.min.y < growing.area.max.y && area.max.y > growing.area.min.y;
    // A blended shape at the row's heights may lie over its earlier tiles and under its later
    // ones, so the row can no longer count as one cover.
    if (interruptsRow) growing = {};
    Store(polygon, area, page, false);
}

void ShapeList::Store(const Polygon& polygon, Rect bounds, PicturePage* page, bool opaque) {
    const std::span<const ScreenVertex> corners = polygon.Vertices();
    // Vertices are referred to by index, as the vector may move while it grows.
    shapes.push_back({vertices.size(), corners.size(), bounds, page, opaque});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void ShapeList::AddOpaque(const Polygon& rectangle, PicturePage* page) {
    if (rectangle.IsEmpty()) return;
    const Rect area = rectangle.Bounds();
    // A row grows only from left to right. On a screen 800 wide, tiles from 0 to 400 and from 400
    // to 800 at the same heights make a cover; added the other way round they do not.
    if (Continues(growing.area, area)) {
        growing.area.max.x = area.max.x;
    } else {
        growing = {area, shapes.size()};
    }
    Store(rectangle, area, page, true);

    if (growing.area.min.x > tolerance || growing.area.max.x < size.x - tolerance) return;
    // Blended shapes may have been stored among the tiles, at other heights, and must not be
    // marked. The newest tile is marked as well, since it was stored just before.
    for (Shape& shape : std::span(shapes).subspan(growing.firstShape)) shape.covers = shape.opaque;
    covers.push_back(std::exchange(growing, {}));
}

void ShapeList::WantPages() const {
    for (const Shape& shape : shapes) {
        if (shape.page) shape.page->wanted = true;
    }
}

// Finds the bands of the screen left free by the covers from `firstCover` on. A cover from 100 to
// 300 on a screen 600 high splits the one gap into 0 to 100 and 300 to 600. For a gap that a cover
// misses, one of the two halves comes out upside down and is erased.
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

void ShapeList::FindHidden() {
    if (occluders.empty()) return;
    columns = static_cast<int>(std::ceil(size.x / tileSide));
    rows = static_cast<int>(std::ceil(size.y / tileSide));
    tiles.assign(static_cast<size_t>(columns) * rows, {});
    nearOccluders.clear();
    // From the front back, so that the tiles hold only occluders drawn after the shape at hand.
    size_t entered = occluders.size();
    for (size_t i = shapes.size(); i-- > 0;) {
        // `Hide` is called between shapes, so `firstAfter` never falls along the list and one pass
        // from its end is enough. An occluder with `firstAfter` 5 enters when shape 4 is reached.
        while (entered > 0 && occluders[entered - 1].firstAfter > i)
            Enter(static_cast<uint32_t>(--entered));
        Shape& shape = shapes[i];
        shape.hidden = IsHidden(shape.bounds);
        if (!shape.hidden && AreaOf(shape.bounds) >= leastCutArea) FindNear(shape);
    }
}

// Visits the tiles that `bounds` touches, kept within the grid, row by row until `visit` returns
// false. A tile touched only at its edge is visited too.
template <class Visit>
void ShapeList::ForTiles(Rect bounds, const Visit& visit) const {
    const int firstColumn = std::max(static_cast<int>(bounds.min.x / tileSide), 0);
    const int lastColumn = std::min(static_cast<int>(bounds.max.x / tileSide), columns - 1);
    const int lastRow = std::min(static_cast<int>(bounds.max.y / tileSide), rows - 1);
    for (int row = std::max(static_cast<int>(bounds.min.y / tileSide), 0); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!visit(column, row)) return;
        }
    }
}

void ShapeList::FindNear(Shape& shape) {
    shape.firstNear = static_cast<uint32_t>(nearOccluders.size());
    // Made anew at each use, because adding to `nearOccluders` can move its storage and leave an
    // older span dangling.
    const auto near = [&] { return std::span(nearOccluders).subspan(shape.firstNear); };
    const Rect bounds = shape.bounds;
    ForTiles(bounds, [&](int column, int row) {
        const Tile& tile = tiles[static_cast<size_t>(row) * columns + column];
        for (size_t slot = 0; slot < occludersPerTile && tile.covered[slot] > 0; ++slot) {
            const uint32_t occluder = tile.occluders[slot];
            // Skips occluders that would hide too little to repay a cut, and those already met in
            // another tile.
            if (AreaOf(occluders[occluder].inner.Intersection(bounds)) < leastCutArea ||
                std::ranges::find(near(), occluder) != near().end())
                continue;
            nearOccluders.push_back(occluder);
            if (near().size() == mostNear) return false;
        }
        return true;
    });
    shape.nearCount = static_cast<uint32_t>(near().size());
}

// Each tile keeps the occluders that cover most of it, the largest first, and a slot with nothing
// covered ends the list. With 900 and 400 held, a newcomer of 600 takes the second place and
// pushes 400 one further; what is pushed past the last slot is forgotten.
void ShapeList::Enter(uint32_t occluder) {
    const Rect bounds = occluders[occluder].bounds;
    ForTiles(bounds, [&](int column, int row) {
        const Rect area{Vec2(column, row) * tileSide, Vec2(column + 1, row + 1) * tileSide};
        // Measures the occluder's box, which for a turned quad is more than it hides. That affects
        // only the ranking, as `Hides` and `CutAway` test the quad itself.
        const Vec2 inside = area.Intersection(bounds).Size();
        float covered = inside.x * inside.y;
        uint32_t entering = occluder;
        Tile& tile = tiles[static_cast<size_t>(row) * columns + column];
        for (size_t slot = 0; slot < occludersPerTile; ++slot) {
            if (covered <= tile.covered[slot]) continue;
            std::swap(covered, tile.covered[slot]);
            std::swap(entering, tile.occluders[slot]);
        }
        return true;
    });
}

// Looks in one tile only, since an occluder that hides the whole shape must also cover its middle.
// One that found no slot there is missed, which costs some drawing but leaves the picture right.
bool ShapeList::IsHidden(Rect bounds) const {
    const Vec2 middle = bounds.Center();
    const int column = static_cast<int>(middle.x / tileSide);
    const int row = static_cast<int>(middle.y / tileSide);
    // The signs are tested on the middle itself, as the conversion turns -0.5 into column 0.
    if (middle.x < 0 || middle.y < 0 || column >= columns || row >= rows) return false;
    const Tile& tile = tiles[static_cast<size_t>(row) * columns + column];
    for (size_t slot = 0; slot < occludersPerTile && tile.covered[slot] > 0; ++slot) {
        if (occluders[tile.occluders[slot]].Hides(bounds)) return true;
    }
    return false;
}

// Leaves in `pieces` what the gaps and the near occluders let through, and returns whether drawing
// that is cheaper than what `AddInGaps` would draw. After false, `pieces` is not meant for
// drawing.
bool ShapeList::CutsRoundNear(const Shape& shape) {
    const std::span<const ScreenVertex> corners(&vertices[shape.firstVertex], shape.vertexCount);
    const Polygon whole(corners);
    // What the gaps alone leave of it.
    float gapsArea = 0;
    size_t gapsTriangles = 0;
    pieces.clear();
    for (const Rect gap : gaps) {
        const Rect part = gap.Intersection(shape.bounds);
        if (part.IsEmpty()) continue;
        Polygon piece = whole;
        if (!part.Contains(shape.bounds.min) || !part.Contains(shape.bounds.max))
            piece.Cut(&ScreenVertex::position, part);
        if (piece.IsEmpty()) continue;
        gapsArea += AreaOf(piece);
        // A convex polygon of n corners takes n - 2 triangles.
        gapsTriangles += piece.Vertices().size() - 2;
        pieces.push_back(piece);
    }
    bool cut = false;
    for (const uint32_t occluder :
         std::span(nearOccluders).subspan(shape.firstNear, shape.nearCount)) {
        // Tested before each occluder, so the last one cut round may still take the count past the
        // limit.
        if (pieces.size() > mostPieces) break;
        cut |= occluders[occluder].CutAway(pieces, spare, shape.opaque ? seamOverlap : 0);
    }
    if (!cut) return false;

    float area = 0;
    size_t triangles = 0;
    for (const Polygon& piece : pieces) {
        area += AreaOf(piece);
        triangles += piece.Vertices().size() - 2;
    }
    // Going from 2 triangles to 8 must save more than six times `pixelsPerTriangle`. The counts
    // are made floats first because there may be fewer triangles than before, and an unsigned
    // difference would wrap round. With nothing left at all this is true, and `Flush` then adds no
    // piece.
    return gapsArea - area >
           pixelsPerTriangle * (static_cast<float>(triangles) - static_cast<float>(gapsTriangles));
}

// The gaps do not overlap, so a shape that spans a cover is added once above it and once below,
// without drawing any part twice.
void ShapeList::AddInGaps(Batches& batches, const Shape& shape) {
    const std::span<const ScreenVertex> corners(&vertices[shape.firstVertex], shape.vertexCount);
    for (const Rect gap : gaps) {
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

void ShapeList::Flush(Batches& batches) {
    FindHidden();
    size_t nextCover = 0;
    FindGaps(nextCover);
    for (size_t i = 0; i < shapes.size(); ++i) {
        // A cover hides only what was stored before its first tile. With `firstShape` 4, shapes 0
        // to 3 are cut round it, and from 4 on it no longer counts, or its own tiles would be cut
        // away. No two covers share a first shape, so one step at a time is enough.
        if (nextCover < covers.size() && covers[nextCover].firstShape == i) FindGaps(++nextCover);
        const Shape& shape = shapes[i];
        if (shape.hidden) continue;
        if (shape.nearCount > 0 && CutsRoundNear(shape)) {
            for (const Polygon& piece : pieces) {
                batches.Add(piece.Vertices(), piece.Bounds(), shape.page, shape.opaque,
                            shape.covers);
            }
            continue;
        }
        AddInGaps(batches, shape);
    }
}

}  // namespace korvel
