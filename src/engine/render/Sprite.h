#pragma once

#include "engine/render/FillFrom.h"
#include "engine/render/Graphic.h"
#include "engine/render/Look.h"

namespace korvel {

/// A picture at its own size, with its origin on the node.
class Sprite : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Draw(Painter& painter) override;
    void Preload() const override { image.Preload(); }

    Picture image;
    bool flipX = false;
    /// The share of the frame that shows, counted from the side `fillFrom`.
    float fill = 1;
    FillFrom fillFrom = FillFrom::left;
    Look look;
};

}  // namespace korvel
