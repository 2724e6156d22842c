/*
 * Draws a picture whole, as a bar that fills from one side or as a sector that fills like a clock.
 * Arrange sets the node's size on axes left free, and Draw picks picture and tint by the control's
 * state. DrawFilled then fits the rectangle and chooses the way of filling.
 */
#include "engine/ui/Image.h"

#include "engine/ui/layout/Layout.h"

namespace korvel {
namespace {

constexpr float hoverGlow = 0.16f;

// The smaller scale wins, so both sides fit: a 50 by 50 shape in a 200 by 100 room has scales 4
// and 2, and becomes 100 by 100 in the middle. A shape without area would divide by zero, and
// takes the whole room.
Rect FitInside(Rect room, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return room;
    const Vec2 scales = room.Size() / shape;
    return Rect::Around(room.Center(), shape * std::min(scales.x, scales.y));
}

/// Triangles from the centre to the rim, from the top round to `sweep` degrees counter-clockwise.
std::vector<Vertex> SectorOf(Rect rect, float sweep, Color color) {
    // The corners lie at 45, 135, 225 and 315 degrees, so with this step each one passed is a
    // vertex. A wider step could cut a corner off.
    constexpr float eighth = 45;
    const auto vertexAt = [&](Vec2 at) { return Vertex{rect.min + at * rect.Size(), at, color}; };
    const auto rimAt = [&](float turned) {
        const Vec2 ray = Direction(90 + std::copysign(turned, sweep));
        // Stretches the ray until its longer part is 0.5, which puts it on the edge of the unit
        // square rather than on a circle.
        return vertexAt(Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    std::vector<Vertex> vertices;
    // The last triangle is cut short: a sweep of 100 gives 0 to 45, 45 to 90 and 90 to 100.
    for (float turned = 0; turned < std::abs(sweep); turned += eighth) {
        const float next = std::min(turned + eighth, std::abs(sweep));
        vertices.insert(vertices.end(), {vertexAt(Vec2(0.5f)), rimAt(turned), rimAt(next)});
    }
    return vertices;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("image", image);
    field("disabledImage", disabledImage);
    field("keepAspect", keepAspect);
    field("fill", fill);
    field("fillFrom", fillFrom);
    field("radial", radial);
}

void Image::Arrange() {
    const bool freeWidth = autoSize.IsFree(node(), 0);
    const bool freeHeight = autoSize.IsFree(node(), 1);
    if (!image || (!freeWidth && !freeHeight) || node().Get<Layout>()) return;

    const Vec2 native = image.Frame().Size();
    const int given = freeWidth ? 1 : 0;
    // With one axis free, it follows the other: a 200 by 100 picture in a node 50 high is scaled
    // by 0.5 and gets a width of 100. With both free, the native size counts.
    const bool inProportion = freeWidth != freeHeight && KeepsAspect(image) && native[given] > 0;
    autoSize.Apply(node(), native * (inProportion ? node().Size()[given] / native[given] : Unit()));
}

bool Image::KeepsAspect(const Picture& picture) const {
    return keepAspect && picture && !picture.IsSliced();
}

void Image::Draw(Painter& painter) {
    if (fill <= 0) return;
    if (state == ControlState::Disabled && disabledImage)
        return DrawFilled(painter, disabledImage, {color, blend});
    DrawFilled(painter, image, {color * Shade(), blend});
    // Adds the same picture once more, faintly, so that it brightens only where the picture itself
    // has something to show.
    if (state == ControlState::Hovered)
        DrawFilled(painter, image, {color.WithAlpha(color.a * hoverGlow), Blend::add});
}

void Image::DrawFilled(Painter& painter, const Picture& picture, Paint paint) const {
    Rect rect = node().LocalRect();
    if (KeepsAspect(picture)) rect = FitInside(rect, picture.Frame().Size());

    if (fill >= 1) {
        painter.Fill(picture, rect, paint);
    } else if (radial != Radial::none) {
        const float sweep = fill * (radial == Radial::clockwise ? -360.0f : 360.0f);
        painter.Triangles(picture, SectorOf(rect, sweep, paint.color), paint.blend);
    } else {
        // The clip cuts the picture instead of squeezing it into the filled part, and must be
        // popped or it would cut what is drawn next.
        painter.PushClip(FilledPart(rect, fillFrom, fill));
        painter.Fill(picture, rect, paint);
        painter.PopClip();
    }
}

}  // namespace korvel
