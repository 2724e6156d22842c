#pragma once

#include <deque>

#include "engine/animation/figure/FigureView.h"
#include "engine/render/Graphic.h"

namespace korvel {

class AnimatedFigure;

/// Leaves glowing copies of a moving skeleton behind it, in `color`. It goes on the skeleton's own
/// node, and is drawn just beneath it.
class Afterimage : public Graphic {
public:
    Afterimage();

    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;
    void Draw(Painter& painter) override;

    /// Switching it off lets the copies that there are fade out.
    bool on = false;
    /// Seconds between copies, and how long each lasts.
    float interval = 0.05f;
    float lifetime = 0.28f;

private:
    struct Copy {
        FigureView view;
        Affine place;
        float age = 0;
    };

    void LateUpdate() override;
    void OnDisable() override { copies.clear(); }

    std::deque<Copy> copies;
};

}  // namespace korvel
