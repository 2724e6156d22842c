#pragma once

#include <vector>

#include "engine/render/Look.h"

namespace korvel {

struct Figure;
struct Pose;

/// The pictures of a posed figure, in the order in which they are drawn.
class FigureView {
public:
    FigureView() = default;
    /// `skin` is an index, or -1.
    FigureView(const Figure& figure, int skin, const Pose& pose, const Affine& drawingToNode);

    /// Around all its ink, in the node's space.
    Rect Bounds() const;
    void Draw(Painter& painter, Paint paint, const Look& look = {}) const;
    /// Draws it somewhere else; `move` is in the node's space.
    void DrawMoved(Painter& painter, Paint paint, const Affine& move) const;

private:
    struct Piece {
        const Picture* picture;
        Affine place;
        float alpha;
        bool additive;
    };

    static Paint PaintOf(const Piece& piece, Paint paint);

    std::vector<Piece> pieces;
};

}  // namespace korvel
