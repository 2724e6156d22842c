#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/geometric.hpp>

namespace korvel {

using Vec2 = glm::vec2;

inline constexpr float pi = 3.14159265f;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`, so that easings may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The unit vector at an angle counter-clockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

/// The shortest turn between two angles, from -180 to 180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }

    /// Empty when they do not overlap.
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)},
                {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
};

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    /// Stretches one rectangle onto another.
    static Affine Between(const Rect& from, const Rect& to) {
        const Vec2 scale = to.Size() / from.Size();
        return Of(to.min - from.min * scale, 0, scale);
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 first = Point(rect.min);
        return Rect{first, first}
            .Including(Point({rect.max.x, rect.min.y}))
            .Including(Point(rect.max))
            .Including(Point({rect.min.x, rect.max.y}));
    }

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }

    /// A transform that has collapsed to a line or a point is undone as if it only moved.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return Of(-origin);
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace korvel
