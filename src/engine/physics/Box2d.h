#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

namespace korvel {

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2AABB ToBox2d(Rect rect) {
    return {ToBox2d(rect.min), ToBox2d(rect.max)};
}

/// A shape in Box2D's terms.
class Box2dShape {
public:
    explicit Box2dShape(const Shape& shape) : round(shape.round) {
        // Box2D gives polygons a skin. Taking it off lets feet rest exactly on the ground.
        constexpr float skin = b2_polygonRadius - b2_linearSlop / 2;
        const auto inner = [](float half) { return std::max(half - skin, b2_linearSlop); };
        if (round) {
            circle.m_p = ToBox2d(shape.center);
            circle.m_radius = shape.halfSize.x;
        } else {
            polygon.SetAsBox(inner(shape.halfSize.x), inner(shape.halfSize.y),
                             ToBox2d(shape.center), Radians(shape.angle));
        }
    }

    const b2Shape* get() const { return round ? static_cast<const b2Shape*>(&circle) : &polygon; }

private:
    bool round;
    b2CircleShape circle;
    b2PolygonShape polygon;
};

}  // namespace korvel
