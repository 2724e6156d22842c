/*
 * Takes pictures, sliced fills and loose triangles from a node's space to pixels, cuts them to the
 * clip and hands them to the `ShapeList` in drawing order. `MoveTo` sets the placement that the
 * later calls work under, and `PushClip` and `PopClip` narrow and restore its clip. `Draw` and
 * `FillSliced` meet in `DrawPart`, which splits a picture into an opaque band and blended remains,
 * while `Triangles` builds its own polygons. Colours are premultiplied before they reach a shape,
 * and an alpha of exactly 1 is what opens the opaque paths.
 */
#include "engine/render/drawing/ScreenPainter.h"

#include "engine/render/drawing/PictureEntry.h"
#include "engine/render/drawing/ShapeList.h"

namespace korvel {
namespace {

/// In pixels. A lower opaque band would not repay the draw call that it may cost.
constexpr float minOpaqueHeight = 12;
/// In drawing units.
constexpr float minOpaqueWidth = 400;

Rect TexelsOf(const PictureEntry& entry) {
    const Vec2 corner(entry.pixels.x, entry.pixels.y);
    return {corner, corner + Vec2(entry.pixels.width, entry.pixels.height)};
}

// Turns y over, as drawing units run up and texels run down: a point on the top edge of `ink` gets
// the top row of `pixels`. Points outside `ink` give texels outside `pixels`, which `Triangles`
// cuts off afterwards. The ink must not be empty, since its size is the divisor.
Vec2 TexelAt(const PictureEntry& entry, Vec2 point) {
    const Rect texels = TexelsOf(entry);
    const Vec2 fromTopLeft(point.x - entry.ink.min.x, entry.ink.max.y - point.y);
    return texels.min + texels.Size() * fromTopLeft / entry.ink.Size();
}

/// Whether to leave out the empty corners: each one cut off adds a triangle, which must save more
/// pixels than it costs.
bool TrimmingPays(const PictureEntry& entry, const Affine& toScreen) {
    if (!entry.strips.empty()) return false;
    float saved = 0;
    int cuts = 0;
    for (const Vec2 corner : entry.corners) {
        if (corner.x <= 0) continue;
        // Each cut is a right-angled triangle. One of 20 by 10 units saves 100 square units, which
        // is 400 pixels once the determinant of a twofold scale, 4, is applied.
        saved += corner.x * corner.y / 2;
        ++cuts;
    }
    return cuts > 0 &&
           saved * std::abs(toScreen.Determinant()) > ShapeList::pixelsPerTriangle * cuts;
}

bool IsUpright(const Affine& transform) {
    return transform.x.y == 0 && transform.y.x == 0;
}

/// The part of `part` that is worth drawing unblended; it may be empty.
Rect OpaqueBand(const PictureEntry& entry, Rect part, const Affine& toScreen) {
    // The width is tested in drawing units and on the whole frame, the height below in pixels and
    // on the band alone. A band 10 units high at a scale of 1.5 makes 15 pixels and passes.
    if (!IsUpright(toScreen) || entry.frame.Size().x < minOpaqueWidth) return {};
    const Rect band =
        part.Intersection({{part.min.x, entry.opaqueBottom}, {part.max.x, entry.opaqueTop}});
    return band.Size().y * std::abs(toScreen.y.y) >= minOpaqueHeight ? band : Rect{};
}

/// Whether two triangles are a quad's halves, (a, b, c) and (a, c, d).
bool IsQuadAfter(std::span<const Vertex> six) {
    // The halves are (0, 1, 2) and (3, 4, 5), so a quad repeats its first and third vertices as
    // the fourth and fifth.
    return six[3] == six[0] && six[4] == six[2];
}

/// With its corners in order, turning the same way at each of them.
bool IsConvex(const std::array<ScreenVertex, 4>& quad) {
    int left = 0;
    int right = 0;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 from = quad[i].position;
        const Vec2 to = quad[(i + 1) % 4].position;
        const Vec2 next = quad[(i + 2) % 4].position;
        const float turn = (to.x - from.x) * (next.y - to.y) - (to.y - from.y) * (next.x - to.x);
        left += turn > 0;
        right += turn < 0;
    }
    // A turn of zero counts for neither side, so a quad with three corners in line is refused as
    // well.
    return left == 4 || right == 4;
}

/// The four lines that bound the three slices along one axis.
std::array<float, 4> SliceLines(float from, float to, float first, float last) {
    // Borders too wide for the space shrink in proportion. Two of 40 in a length of 60 are
    // squeezed by 0.75 to 30 each, giving 0, 30, 30, 60 and a middle slice with no width.
    const float squeeze = first + last > to - from ? (to - from) / (first + last) : 1;
    return {from, from + first * squeeze, to - last * squeeze, to};
}

}  // namespace

void ScreenPainter::MoveTo(const Placement& next) {
    placement = next;
    // Clips pushed under the former placement go with it, so they can no longer be popped.
    outerClips.clear();
}

Rect ScreenPainter::Visible() const {
    // Under a turned placement this is the box around the visible area, and so larger than what
    // can be seen.
    return placement.toScreen.Inverse().Bounds(placement.clip);
}

void ScreenPainter::PushClip(Rect rect) {
    outerClips.push_back(placement.clip);
    // The clip stays an upright rectangle in pixels, so a turned `rect` clips to its bounding box.
    // The old clip is kept on the stack because an intersection cannot be undone.
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(rect));
}

void ScreenPainter::PopClip() {
    // Needs a `PushClip` since the last `MoveTo` that has not been popped yet; the stack is not
    // checked.
    placement.clip = outerClips.back();
    outerClips.pop_back();
}

/// Under premultiplied blending, a colour with no alpha adds its light and hides nothing.
Color ScreenPainter::Premultiplied(Color color, Blend blend) const {
    // A colour of (1, 0.5, 0) with alpha 0.5 under a placement alpha of 0.5 becomes (0.25, 0.125,
    // 0, 0.25). With `Blend::add` the last value is 0, which also keeps such a shape from counting
    // as opaque.
    const float alpha = Clamp01(color.a * placement.alpha);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha,
            blend == Blend::add ? 0 : alpha};
}

void ScreenPainter::Draw(const Picture& picture, const Affine& place, Paint paint) {
    const PictureEntry* entry = picture.Entry();
    if (!entry || paint.color.a <= 0) return;
    const Affine toScreen = placement.toScreen * place;
    const Color color = Premultiplied(paint.color, paint.blend);
    // Only what lets nothing through, over its whole solid part, hides what lies behind it.
    if (color.a == 1 && !entry->solid.IsEmpty()) {
        const Rect solid = entry->solid;
        // Must come before the picture's own shapes are added: an occluder hides the shapes stored
        // so far, and would otherwise hide this picture too.
        shapes.Hide({toScreen.Point(solid.min), toScreen.Point({solid.max.x, solid.min.y}),
                     toScreen.Point(solid.max), toScreen.Point({solid.min.x, solid.max.y})},
                    placement.clip);
    }
    DrawPart(*entry, entry->ink, toScreen, color);
}

void ScreenPainter::Fill(const Picture& picture, Rect rect, Paint paint) {
    if (rect.IsEmpty() || paint.color.a <= 0) return;
    const Color color = Premultiplied(paint.color, paint.blend);
    if (const PictureEntry* entry = picture.Entry()) {
        FillSliced(*entry, rect, color);
    } else if (!picture) {
        shapes.Add(Quad({.ink = rect}, rect, placement.toScreen, color), nullptr);
    }
}

void ScreenPainter::FillSliced(const PictureEntry& entry, Rect rect, Color color) {
    const auto [left, top, right, bottom] = entry.slice;
    const float unit = placement.unit;
    const auto fromX = SliceLines(entry.frame.min.x, entry.frame.max.x, left, right);
    const auto fromY = SliceLines(entry.frame.min.y, entry.frame.max.y, bottom, top);
    const auto toX = SliceLines(rect.min.x, rect.max.x, left * unit, right * unit);
    const auto toY = SliceLines(rect.min.y, rect.max.y, bottom * unit, top * unit);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect from{{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}};
            const Rect to{{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}};
            if (from.IsEmpty() || to.IsEmpty()) continue;
            // The page holds pixels for the ink only, so the frame's empty margin is dropped here,
            // though it still counts in the mapping.
            DrawPart(entry, from.Intersection(entry.ink),
                     placement.toScreen * Affine::Between(from, to), color);
        }
    }
}

void ScreenPainter::DrawPart(const PictureEntry& entry, Rect part, const Affine& toScreen,
                             Color color) {
    if (part.IsEmpty()) return;
    const Rect band = color.a == 1 ? OpaqueBand(entry, part, toScreen) : Rect{};
    if (band.IsEmpty()) return DrawBlended(entry, part, toScreen, color);

    // A part from 0 to 100 with an opaque band from 20 to 90 gives that band unblended, then 0 to
    // 20 and 90 to 100 blended.
    shapes.AddOpaque(Quad(entry, band, toScreen, color), entry.page);
    DrawBlended(entry, {part.min, {part.max.x, band.min.y}}, toScreen, color);
    DrawBlended(entry, {{part.min.x, band.max.y}, part.max}, toScreen, color);
}

void ScreenPainter::DrawBlended(const PictureEntry& entry, Rect part, const Affine& toScreen,
                                Color color) {
    // The corner cuts belong to the whole ink, so a mere slice of it cannot use them.
    if (part.min == entry.ink.min && part.max == entry.ink.max && TrimmingPays(entry, toScreen))
        return shapes.Add(Trimmed(entry, toScreen, color), entry.page);
    // Turned strips would show cracks between them.
    const bool inStrips = !entry.strips.empty() && IsUpright(toScreen);
    for (Rect strip : inStrips ? std::span(entry.strips) : std::span<const Rect>(&part, 1)) {
        const Rect inked = strip.Intersection(part);
        if (!inked.IsEmpty()) shapes.Add(Quad(entry, inked, toScreen, color), entry.page);
    }
}

Polygon ScreenPainter::Trimmed(const PictureEntry& entry, const Affine& toScreen,
                               Color color) const {
    const Rect ink = entry.ink;
    const auto [topLeft, topRight, bottomRight, bottomLeft] = entry.corners;
    // Two points for each corner, clockwise from the top left. On an ink from 0 to 100 both ways,
    // a top left cut of (10, 20) gives (10, 100) first and (0, 80) last.
    const std::array<Vec2, 8> outline = {
        Vec2(ink.min.x + topLeft.x, ink.max.y),     Vec2(ink.max.x - topRight.x, ink.max.y),
        Vec2(ink.max.x, ink.max.y - topRight.y),    Vec2(ink.max.x, ink.min.y + bottomRight.y),
        Vec2(ink.max.x - bottomRight.x, ink.min.y), Vec2(ink.min.x + bottomLeft.x, ink.min.y),
        Vec2(ink.min.x, ink.min.y + bottomLeft.y),  Vec2(ink.min.x, ink.max.y - topLeft.y)};
    std::array<ScreenVertex, 8> corners;
    size_t count = 0;
    for (const Vec2 point : outline) {
        // An uncut corner would be there twice.
        if (count > 0 && point == corners[count - 1].position) continue;
        // `position` holds drawing units until the loop below takes it to pixels, as both the test
        // for repeats and `TexelAt` work in those units.
        corners[count++] = {point, TexelAt(entry, point), color};
    }
    // With the top left uncut, the last point falls on the first.
    if (count > 1 && corners[0].position == corners[count - 1].position) --count;
    for (ScreenVertex& corner : std::span(corners).first(count))
        corner.position = toScreen.Point(corner.position);
    Polygon shape(std::span<const ScreenVertex>(corners.data(), count));
    shape.Cut(&ScreenVertex::position, placement.clip);
    return shape;
}

Polygon ScreenPainter::Quad(const PictureEntry& entry, Rect part, const Affine& toScreen,
                            Color color) const {
    const auto corner = [&](Vec2 point) {
        return ScreenVertex{toScreen.Point(point), TexelAt(entry, point), color};
    };
    Polygon quad(std::array{corner(part.min), corner({part.max.x, part.min.y}), corner(part.max),
                            corner({part.min.x, part.max.y})});
    quad.Cut(&ScreenVertex::position, placement.clip);
    return quad;
}

void ScreenPainter::Triangles(const Picture& picture, std::span<const Vertex> vertices,
                              Blend blend) {
    const PictureEntry* entry = picture.Entry();
    if (picture && (!entry || entry->ink.IsEmpty())) return;
    const auto corner = [&](const Vertex& vertex) {
        const Vec2 texel =
            entry ? TexelAt(*entry, entry->frame.min + entry->frame.Size() * vertex.at) : Vec2(0);
        return ScreenVertex{placement.toScreen.Point(vertex.position), texel,
                            Premultiplied(vertex.color, blend)};
    };
    const auto add = [&](Polygon shape) {
        // `at` is a share of the frame, which may be larger than the ink. Without this cut, the
        // triangles would show whatever lies next to the picture on its page.
        if (entry) shape.Cut(&ScreenVertex::texel, TexelsOf(*entry));
        shape.Cut(&ScreenVertex::position, placement.clip);
        shapes.Add(shape, entry ? entry->page : nullptr);
    };
    // One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 2 < vertices.size();) {
        const std::array first{corner(vertices[i]), corner(vertices[i + 1]),
                               corner(vertices[i + 2])};
        // Joins two halves into one polygon, whose fourth corner is the sixth vertex. A quad that
        // is not convex falls through and goes in as two triangles, because `Polygon` can only cut
        // convex shapes.
        if (i + 5 < vertices.size() && IsQuadAfter(vertices.subspan(i, 6))) {
            const std::array quad{first[0], first[1], first[2], corner(vertices[i + 5])};
            if (IsConvex(quad)) {
                add(Polygon(quad));
                i += 6;
                continue;
            }
        }
        add(Polygon(first));
        i += 3;
    }
}

}  // namespace korvel
