#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"
#include "engine/render/Picture.h"

namespace korvel {

/// How long a drawing unit is in the world.
inline constexpr float worldUnit = 0.01f;

NAMED_ENUM(Blend, normal, add);

/// How something is coloured. Both blends go into the same batch.
struct Paint {
    Color color;
    Blend blend = Blend::normal;
};

struct Vertex {
    Vec2 position{0};
    /// A point of the picture's frame, from (0, 0) at its bottom left to (1, 1).
    Vec2 at{0.5f};
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// What a graphic draws with. Positions are in the space of the graphic's node.
class Painter {
public:
    virtual ~Painter() = default;

    /// How long a drawing unit is here: 0.01 in the world, 1 on a canvas.
    virtual float Unit() const = 0;
    /// What the screen shows of the node's space, for skipping what is out of sight.
    virtual Rect Visible() const = 0;

    /// `place` takes the picture's drawing units, y up from its origin, to the node's space.
    virtual void Draw(const Picture& picture, const Affine& place, Paint paint) = 0;
    /// Stretches the frame over a rectangle; sliced borders keep their size.
    virtual void Fill(const Picture& picture, Rect rect, Paint paint) = 0;
    /// Three vertices to a triangle, cut to the picture's ink. With no picture, plain colour.
    virtual void Triangles(const Picture& picture, std::span<const Vertex> vertices,
                           Blend blend) = 0;

    /// Cuts all that is drawn to a rectangle until the matching pop, without ending the batch.
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace korvel
