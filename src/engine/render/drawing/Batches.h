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
        PicturePage* page = nullptr;
        bool opaque = false;

        bool operator==(const Kind&) const = default;
    };

    struct Batch {
        Kind kind;
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
    };

    void Begin(Vec2 screenSize);
    /// The polygon must lie on the screen.
    void Add(const Polygon& polygon, Kind kind, bool nothingBehind);

    std::span<Batch> All() { return {batches.data(), used}; }

private:
    static constexpr int columns = 128;
    static constexpr int rows = 72;

    template <class Visit>
    void ForCells(Rect area, const Visit& visit);
    size_t BatchFor(Kind kind, size_t earliest);

    /// Those beyond `used` only keep their memory for later frames.
    std::vector<Batch> batches;
    size_t used = 0;
    Vec2 cellsPerPixel{0};
    /// The last batch that draws in each cell of the screen.
    std::array<uint16_t, columns * rows> topmost{};
};

}  // namespace korvel
