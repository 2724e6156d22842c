#pragma once

#include <array>
#include <vector>

#include "engine/render/drawing/Polygon.h"

namespace korvel {

class Batches;
struct PicturePage;

/// The shapes of a frame from back to front. Filling pixels is what a frame costs, so whatever
/// lies behind an opaque band that spans the screen is cut away; so is what lies behind the solid
/// parts of pictures drawn later, where that saves more pixels than the extra triangles cost.
class ShapeList {
public:
    /// What the rasteriser spends on a triangle would fill about this many pixels.
    static constexpr float pixelsPerTriangle = 400;

    void Begin(Vec2 screenSize);
    /// With no page, plain colour.
    void Add(const Polygon& polygon, PicturePage* page);
    /// For an upright rectangle that nothing shows through.
    void AddOpaque(const Polygon& rectangle, PicturePage* page);
    /// What is drawn next hides every pixel of the parallelogram, given by its corners in order,
    /// that lies within `clip`.
    void Hide(const std::array<Vec2, 4>& quad, Rect clip);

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
        /// Behind one of the occluders that come after it.
        bool hidden = false;
        /// The occluders after it that may hide part of it, in `nearOccluders`.
        uint32_t firstNear = 0;
        uint32_t nearCount = 0;
    };

    /// Where a picture hides what was drawn before it: the quad as far as `bounds` reaches.
    struct Occluder {
        std::array<Vec2, 4> quad;
        Rect bounds;
        /// An upright rectangle inside, by which to judge how much of a shape it may hide.
        Rect inner;
        /// The shapes that it may hide are those before this one.
        size_t firstAfter = 0;
        /// Which way round the quad goes: 1 or -1.
        float turn = 1;

        bool Hides(Rect shape) const;
        /// Cuts what it hides out of the pieces, with `spare` to work in; those left overlap by
        /// `overlap` pixels. Whether it hid any.
        bool CutAway(std::vector<Polygon>& pieces, std::vector<Polygon>& spare,
                     float overlap) const;
    };

    /// Opaque shapes side by side, which hide those before `firstShape`.
    struct Cover {
        Rect area;
        size_t firstShape = 0;
    };

    /// A screen's worth of tiles of this many pixels each remembers the largest of the occluders
    /// that reach it, so that a shape meets only a few of them.
    static constexpr float tileSide = 64;
    static constexpr size_t occludersPerTile = 4;
    /// A shape is cut round no more of them than this.
    static constexpr size_t mostNear = 6;

    struct Tile {
        /// The occluders' numbers, and how much of the tile each covers, largest first.
        std::array<uint32_t, occludersPerTile> occluders{};
        std::array<float, occludersPerTile> covered{};
    };

    void Store(const Polygon& polygon, Rect bounds, PicturePage* page, bool opaque);
    void FindGaps(size_t firstCover);
    void FindHidden();
    /// Visits each tile that `bounds` meets, by column and row, until `visit` returns false.
    template <class Visit>
    void ForTiles(Rect bounds, const Visit& visit) const;
    void Enter(uint32_t occluder);
    bool IsHidden(Rect bounds) const;
    void FindNear(Shape& shape);
    /// Hands on the parts of the shape that lie in the gaps between covers.
    void AddInGaps(Batches& batches, const Shape& shape);
    /// Whether cutting the shape round its near occluders saves more than the triangles cost;
    /// if so, `pieces` holds what is left of it.
    bool CutsRoundNear(const Shape& shape);

    Vec2 size{0};
    std::vector<ScreenVertex> vertices;
    std::vector<Shape> shapes;
    std::vector<Cover> covers;
    /// The row of tiles being laid, which becomes a cover once it spans the screen.
    Cover growing;
    std::vector<Rect> gaps;
    std::vector<Occluder> occluders;
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;
    std::vector<uint32_t> nearOccluders;
    /// What the gaps and occluders leave of a shape.
    std::vector<Polygon> pieces;
    std::vector<Polygon> spare;
};

}  // namespace korvel
