#pragma once

#include "engine/render/FillFrom.h"
#include "engine/ui/Widget.h"

namespace korvel {

NAMED_ENUM(Radial, none, clockwise, counterClockwise);

/// A picture over the node's rectangle, or plain colour when it has none.
class Image : public Widget {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;
    void Draw(Painter& painter) override;
    void Preload() const override { image.Preload(); }

    Picture image;
    /// Shown in its place while the control that it lies in is disabled.
    Picture disabledImage;
    /// Fits the picture inside the rectangle. Sliced pictures always stretch.
    bool keepAspect = true;
    /// How much of it shows, from 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::left;
    /// Fills round from the top instead, like a clock.
    Radial radial = Radial::none;

private:
    bool KeepsAspect(const Picture& picture) const;
    void DrawFilled(Painter& painter, const Picture& picture, Paint paint) const;
};

}  // namespace korvel
