#pragma once

#include <deque>

#include "engine/animation/figure/Figure.h"
#include "engine/render/Painter.h"

namespace korvel {

/// What a trail has swept lately, in the figure's own space.
class Ribbon {
public:
    explicit Ribbon(const Figure::Trail& trail) : trail(&trail) {}

    void Age(float seconds);
    /// Adds the trail's line as it lies on a bone that is placed so.
    void Sweep(const Affine& placement);
    /// Ends the stroke; the next sweep begins another.
    void Lift() { sweeping = false; }
    void Clear();

    void Draw(Painter& painter, const Affine& drawingToNode, float alpha) const;

private:
    struct Line {
        Vec2 inner;
        Vec2 outer;
        /// How far the outer end had come since the stroke began.
        float travelled;
        float age;
    };
    using Stroke = std::deque<Line>;

    void DrawStroke(Painter& painter, const Stroke& stroke, const Affine& drawingToNode,
                    float alpha) const;

    const Figure::Trail* trail;
    std::deque<Stroke> strokes;
    bool sweeping = false;
};

}  // namespace korvel
