#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace korvel {

struct ScreenVertex {
    /// Pixels of the viewport and of the page, both from the top left.
    Vec2 position;
    Vec2 texel;
    /// Premultiplied.
    Color color;
};

/// Positive where `point` lies to the left of the line from `from` to `to`, with y down.
inline float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// A polygon's corners come into being in plain bytes as they are written.
static_assert(std::is_trivially_copyable_v<ScreenVertex> &&
              std::is_trivially_destructible_v<ScreenVertex>);

/// A convex shape on the screen that can be cut down.
class Polygon {
public:
    /// Each straight cut adds at most one corner, and a shape meets no more than ten.
    static constexpr size_t mostCorners = 16;

    explicit Polygon(std::span<const ScreenVertex> vertices);
    // Only the corners in use are copied, as a shape seldom has more than eight.
    Polygon(const Polygon& other) : Polygon(other.Vertices()) {}
    Polygon& operator=(const Polygon& other);

    /// Keeps the part whose `position`, or whose `texel`, lies within the rectangle.
    void Cut(Vec2 ScreenVertex::*space, Rect rect);
    /// Keeps the part on one side of the line through two points: where `Side` times `sign` is
    /// not negative.
    void KeepSide(Vec2 from, Vec2 to, float sign);
    Rect Bounds(Vec2 ScreenVertex::*space = &ScreenVertex::position) const;

    bool IsEmpty() const { return count < 3; }
    std::span<const ScreenVertex> Vertices() const { return {corners.Start(), count}; }

private:
    /// Left unset until written, as most shapes use four of them.
    class Corners {
    public:
        ScreenVertex* Start() {
            return std::launder(reinterpret_cast<ScreenVertex*>(bytes.data()));
        }
        const ScreenVertex* Start() const {
            return std::launder(reinterpret_cast<const ScreenVertex*>(bytes.data()));
        }

    private:
        alignas(ScreenVertex) std::array<std::byte, mostCorners * sizeof(ScreenVertex)> bytes;
    };

    void CutAt(Vec2 ScreenVertex::*space, int axis, float limit, float side);
    /// Keeps the part where `inside` of a corner is not negative, with `placeCrossing` to set
    /// each corner made where an edge crosses over. Where rounding gives a sliver that is not
    /// quite convex, corners beyond `mostCorners` are left out rather than written past the end.
    template <class Inside, class PlaceCrossing>
    void KeepWhere(const Inside& inside, const PlaceCrossing& placeCrossing);

    Corners corners;
    size_t count;
};

}  // namespace korvel
