/*
 * Draws a picture with flash, dissolve, fade and shine. DrawWithLook draws it plainly when a flash
 * is all there is; otherwise it builds a Mesh over the picture's ink, whose corners each hold a
 * Sample of the effects at that place. The mesh is then drawn twice: once as the picture with its
 * remaining alpha, and once as added light. Samples depend on the place within the shared bounds,
 * not within the picture, which is what joins the parts of a figure.
 */
#include "engine/render/Look.h"

#include <vector>

#include "engine/render/drawing/PictureEntry.h"

namespace korvel {
namespace {

/// A mesh has about this many cells along the longer side of the effect's bounds.
constexpr float cellsAcross = 30;
// A side that lies within the bounds needs at most 43 cells, along the diagonal of a square, so
// the cap only tells for pictures that reach far beyond them.
constexpr int maxCells = 48;

/// How much of a point is left, and how brightly it is lit.
struct Sample {
    float alpha = 1;
    Color light{0, 0, 0, 1};
};

float Hash(int x, int y) {
    // Unsigned arithmetic may wrap, so negative coordinates work too. The top 24 bits are kept
    // because a float holds them exactly, and the result stays below 1.
    uint32_t bits = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// From 0 to 1, with hills and dales about one unit wide.
float Noise(Vec2 point) {
    // Rounding down, unlike a cast, keeps `within` between 0 and 1 for negative points as well.
    const Vec2 corner(std::floor(point.x), std::floor(point.y));
    const Vec2 within = point - corner;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    return Lerp(Lerp(Hash(x, y), Hash(x + 1, y), within.x),
                Lerp(Hash(x, y + 1), Hash(x + 1, y + 1), within.x), within.y);
}

/// Removes a point once `amount` has passed its `strength`, with a glow just before.
void Erode(Sample& sample, float amount, float strength, float softness, Color glow) {
    if (amount <= 0) return;
    constexpr float glowWidth = 0.16f;
    // The front starts at -softness so that at first even a strength of 0 is whole, and ends at 1
    // so that nothing is left. With softness 0.06 and amount 0.5 it stands at 0.47: a strength of
    // 0.5 keeps half its alpha, and one of 0.53 keeps it all.
    const float front = Lerp(-softness, 1.0f, amount);
    const float margin = strength - front;
    sample.alpha *= Clamp01(margin / softness);
    // The glow grows with the first 0.16 of the amount; otherwise weak points would light up at
    // once when the effect begins.
    const float kindled = Clamp01(amount / glowWidth) * glow.a;
    sample.light = sample.light + glow * (kindled * Clamp01(1 - (margin - softness) / glowWidth));
}

Sample SampleAt(Vec2 point, const Look& look, Rect bounds) {
    const Vec2 size = bounds.Size();
    // `share` runs from 0 to 1 along each axis, while `even` divides both by the longer side, so
    // that the patches are not stretched in long bounds. Both need bounds with an area.
    const Vec2 share = (point - bounds.min) / size;
    const Vec2 even = (point - bounds.min) / std::max(size.x, size.y);
    Sample sample;
    Erode(sample, look.dissolve, Noise(even * 9.0f), 0.06f, look.glow);
    const float streak = Noise({even.x * 15, even.y});
    // Half of the strength comes from the narrow streaks and half from the height, so the low end
    // tends to go first.
    Erode(sample, look.fade, Lerp(streak * streak, Clamp01(share.y), 0.5f), 0.15f, look.glow);
    if (look.IsShining()) {
        // The gleam leans: its middle lies 0.15 further right at the top than at mid-height, and
        // it fades out 0.12 to either side.
        const float across = share.x - (share.y - 0.5f) * 0.3f - look.shine;
        sample.light = sample.light + white * (0.9f * Clamp01(1 - std::abs(across) / 0.12f));
    }
    sample.light = {Clamp01(sample.light.r), Clamp01(sample.light.g), Clamp01(sample.light.b), 1};
    return sample;
}

int CellsAlong(Vec2 side, Rect bounds) {
    // Cells are sized by the bounds, so small parts get few. In bounds of 300 by 200 a cell is 10
    // long, and a side of 45 gets 5 cells.
    const float cell = std::max(bounds.Size().x, bounds.Size().y) / cellsAcross;
    return static_cast<int>(std::clamp<float>(std::ceil(glm::length(side) / cell), 1, maxCells));
}

/// A picture's ink cut into cells, with the effects sampled at their corners.
class Mesh {
public:
    Mesh(const PictureEntry& entry, const Affine& place, const Look& look, Rect bounds)
        : columns(CellsAlong(place.x * entry.ink.Size().x, bounds)),
          rows(CellsAlong(place.y * entry.ink.Size().y, bounds)) {
        // Both loops include their end, since n cells have n + 1 corners. The row by row order is
        // the one that `at` in Triangles counts on.
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
                const Vec2 point = entry.ink.min + entry.ink.Size() * share;
                const Vec2 position = place.Point(point);
                corners.push_back({position, (point - entry.frame.min) / entry.frame.Size(),
                                   SampleAt(position, look, bounds)});
            }
        }
    }

    /// Leaves out the cells to which `colorOf` gives nothing that could be seen. Neighbouring
    /// cells whose corners all have one colour become one rectangle, which looks the same, since
    /// places and texels run on evenly across the mesh.
    template <class ColorOf>
    std::vector<Vertex> Triangles(const ColorOf& colorOf) const {
        std::vector<Color> colors;
        colors.reserve(corners.size());
        for (const Corner& corner : corners) colors.push_back(colorOf(corner.sample));
        const auto at = [&](int column, int row) {
            return static_cast<size_t>(row * (columns + 1) + column);
        };
        const auto isEven = [&](int column, int row, Color color) {
            return colors[at(column, row)] == color && colors[at(column + 1, row)] == color &&
                   colors[at(column, row + 1)] == color && colors[at(column + 1, row + 1)] == color;
        };

        std::vector<Vertex> vertices;
        const auto add = [&](int left, int bottom, int right, int top) {
            const size_t indices[] = {at(left, bottom), at(right, bottom), at(right, top),
                                      at(left, bottom), at(right, top),    at(left, top)};
            const size_t first = vertices.size();
            bool shows = false;
            for (const size_t index : indices) {
                vertices.push_back({corners[index].position, corners[index].at, colors[index]});
                shows = shows || colors[index].a > 0;
            }
            // The vertices are taken back if all the corners are transparent. One visible corner
            // is enough to keep the piece.
            if (!shows) vertices.resize(first);
        };
        std::vector<bool> done(static_cast<size_t>(rows * columns), false);
        const auto cell = [&](int column, int row) {
            return done[static_cast<size_t>(row * columns + column)];
        };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (cell(column, row)) continue;
                const Color color = colors[at(column, row)];
                if (!isEven(column, row, color)) {
                    // This cell need not be marked as done: its corners differ, so no later
                    // rectangle can take it in.
                    add(column, row, column + 1, row + 1);
                    continue;
                }
                // A rectangle grows to the right first, then upwards by whole rows of that width.
                // Marking its cells stops them from being drawn twice, which would show in
                // translucent pictures.
                int right = column + 1;
                while (right < columns && !cell(right, row) && isEven(right, row, color)) ++right;
                int top = row + 1;
                const auto rowIsEven = [&](int above) {
                    for (int x = column; x < right; ++x) {
                        if (cell(x, above) || !isEven(x, above, color)) return false;
                    }
                    return true;
                };
                while (top < rows && rowIsEven(top)) ++top;
                for (int y = row; y < top; ++y) {
                    for (int x = column; x < right; ++x)
                        done[static_cast<size_t>(y * columns + x)] = true;
                }
                add(column, row, right, top);
            }
        }
        return vertices;
    }

private:
    struct Corner {
        Vec2 position;
        Vec2 at;
        Sample sample;
    };

    int columns;
    int rows;
    std::vector<Corner> corners;
};

/// Adds light in the shape of a picture. Without a white twin, the picture is added to itself.
template <class Draw>
void Lighten(const Picture& picture, const Draw& draw) {
    // The picture must have an entry; DrawWithLook has checked that it exists.
    const Picture& silhouette = picture.Entry()->silhouette;
    if (silhouette) return draw(silhouette);
    draw(picture);
    draw(picture);
}

void DrawMeshed(Painter& painter, const Picture& picture, const Affine& place, Paint paint,
                const Look& look, Rect bounds) {
    const Mesh mesh(*picture.Entry(), place, look, bounds);
    const auto body = [&](const Sample& sample) {
        return paint.color.WithAlpha(paint.color.a * sample.alpha);
    };
    painter.Triangles(picture, mesh.Triangles(body), paint.blend);

    const std::vector<Vertex> lit = mesh.Triangles([&](const Sample& sample) {
        const Color light = Lerp(sample.light, white, Clamp01(look.flash));
        // Brightness moves into the alpha and leaves a hue at full strength: light (0.5, 0.25, 0)
        // becomes (1, 0.5, 0) with alpha 0.5. Unlit corners get alpha 0, so Triangles drops the
        // cells where nothing shines.
        const float peak = std::max({light.r, light.g, light.b});
        const Color hue = peak > 0 ? light * (1 / peak) : white;
        return hue.WithAlpha(peak * paint.color.a * sample.alpha);
    });
    Lighten(picture, [&](const Picture& shape) { painter.Triangles(shape, lit, Blend::add); });
}

}  // namespace

void DrawWithLook(Painter& painter, const Picture& picture, const Affine& place, Paint paint,
                  const Look& look, Rect bounds) {
    if (look.dissolve >= 1 || look.fade >= 1 || !picture.Exists()) return;
    // Bounds without width or height would make SampleAt divide by zero.
    if (look.IsMeshed() && bounds.Size().x > 0 && bounds.Size().y > 0)
        return DrawMeshed(painter, picture, place, paint, look, bounds);

    painter.Draw(picture, place, paint);
    if (look.flash <= 0) return;
    const Paint light{white.WithAlpha(Clamp01(look.flash) * paint.color.a), Blend::add};
    Lighten(picture, [&](const Picture& shape) { painter.Draw(shape, place, light); });
}

}  // namespace korvel
