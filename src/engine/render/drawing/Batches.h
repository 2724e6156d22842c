#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawing/Polygon.h"

namespace korvel {

struct PicturePage;

/// Gathers shapes into as few draw calls as it can. A shape joins the earliest batch of its kind
/// that is not drawn before anything that the shape may overlap.
class Batches {
public:
    struct Kind {
        /// The texture, none for plain colour.
        uint32_t sheet = 0;
        bool opaque = false;

        bool operator==(const Kind&) const = default;
    };

    struct Batch {
        Kind kind;
        /// That of its first shape, whose white paints plain colour.
        PicturePage* page = nullptr;
        /// Texels are in the sheet's pixels.
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
    };

    void Begin(Vec2 screenSize);
    /// A convex polygon with its bounds. It must lie on the screen, and its page on a sheet.
    void Add(std::span<const ScreenVertex> corners, Rect area, PicturePage* page, bool opaque,
             bool nothingBehind);

    std::span<Batch> All() { return {batches.data(), used}; }

private:
    static constexpr int columns = 128;
    static constexpr int rows = 72;

    /// Visits the cells that the area covers, a row at a time.
    template <class Visit>
    void ForRows(Rect area, const Visit& visit);
    size_t BatchFor(Kind kind, PicturePage* page, size_t earliest);

    /// Those beyond `used` only keep their memory for later frames.
    std::vector<Batch> batches;
    size_t used = 0;
    Vec2 cellsPerPixel{0};
    /// The last batch that draws in each cell of the screen.
    std::array<uint16_t, columns * rows> topmost{};
};

}  // namespace korvel
