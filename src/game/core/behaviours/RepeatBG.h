#pragma once

#include "engine/render/Graphic.h"

namespace korvel {

/// A picture that scrolls without end through the node's rectangle, or through its own frame where
/// the node has no size.
class RepeatBG : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;
    void Draw(Painter& painter) override;
    void Preload() const override { image.Preload(); }

    void Pause() { playing = false; }
    void Play() { playing = true; }

    Picture image;
    bool isHor = true;
    /// The seconds in which it moves a tenth of its length.
    float timeMove = 0.3f;
    float sign = 1;

private:
    void Update() override;

    bool playing = true;
    /// How far the picture has moved to the right or up, in its own lengths from 0 to 1.
    float offset = 0;
};

}  // namespace korvel
