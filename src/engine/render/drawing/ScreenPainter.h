#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace korvel {

class Polygon;
class ShapeList;

/// Where a graphic is on the screen, and what its ancestors do to it.
struct Placement {
    /// From the node's space to pixels.
    Affine toScreen;
    Rect clip;
    float unit = 1;
    float alpha = 1;
};

/// Turns what a graphic draws into shapes on the screen.
class ScreenPainter final : public Painter {
public:
    explicit ScreenPainter(ShapeList& shapes) : shapes(shapes) {}

    void MoveTo(const Placement& next);

    float Unit() const override { return placement.unit; }
    Rect Visible() const override;
    void Draw(const Picture& picture, const Affine& place, Paint paint) override;
    void Fill(const Picture& picture, Rect rect, Paint paint) override;
    void Triangles(const Picture& picture, std::span<const Vertex> vertices, Blend blend) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

private:
    Color Premultiplied(Color color, Blend blend) const;
    void FillSliced(const PictureEntry& entry, Rect rect, Color color);
    /// `part` is in the picture's drawing units, and `toScreen` takes those to pixels.
    void DrawPart(const PictureEntry& entry, Rect part, const Affine& toScreen, Color color);
    void DrawBlended(const PictureEntry& entry, Rect part, const Affine& toScreen, Color color);
    /// The whole ink without its empty corners.
    Polygon Trimmed(const PictureEntry& entry, const Affine& toScreen, Color color) const;
    Polygon Quad(const PictureEntry& entry, Rect part, const Affine& toScreen, Color color) const;

    ShapeList& shapes;
    Placement placement;
    std::vector<Rect> outerClips;
};

}  // namespace korvel
