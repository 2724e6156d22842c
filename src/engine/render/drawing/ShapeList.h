#pragma once

#include <vector>

#include "engine/render/drawing/Polygon.h"

namespace korvel {

class Batches;
struct PicturePage;

/// The shapes of a frame from back to front. Filling pixels is what a frame costs, so whatever
/// lies behind an opaque band that spans the screen is cut away.
class ShapeList {
public:
    void Begin(Vec2 screenSize);
    /// With no page, plain colour.
    void Add(const Polygon& polygon, PicturePage* page);
    /// For an upright rectangle that nothing shows through.
    void AddOpaque(const Polygon& rectangle, PicturePage* page);

    /// Marks the pages that the shapes are drawn from, so that they are given textures.
    void WantPages() const;
    /// The pages must be on sheets.
    void Flush(Batches& batches);

private:
    struct Shape {
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        Rect bounds;
        PicturePage* page = nullptr;
        bool opaque = false;
        /// Part of a cover, so that nothing is left behind it.
        bool covers = false;
    };

    /// Opaque shapes side by side, which hide those before `firstShape`.
    struct Cover {
        Rect area;
        size_t firstShape = 0;
    };

    void Store(const Polygon& polygon, Rect bounds, PicturePage* page, bool opaque);
    void FindGaps(size_t firstCover);

    Vec2 size{0};
    std::vector<ScreenVertex> vertices;
    std::vector<Shape> shapes;
    std::vector<Cover> covers;
    /// The row of tiles being laid, which becomes a cover once it spans the screen.
    Cover growing;
    std::vector<Rect> gaps;
};

}  // namespace korvel
