#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/drawing/Polygon.h"

namespace korvel {

struct PicturePage;

/// A corner as the device takes it: its texel a share of the sheet, its colour in bytes.
struct DeviceVertex {
    Vec2 position;
    Pixel color;
    Vec2 at;
};

/// To the nearest byte.
Pixel ToBytes(Color color);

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
        std::vector<DeviceVertex> vertices;
        std::vector<int> indices;
        /// In the units of its pages' texels.
        Vec2 sheetSize{1};
    };

    /// The size of a sheet, in the units of its pages' texels.
    using SheetSize = std::function<Vec2(uint32_t sheet)>;

    explicit Batches(SheetSize sheetSize) : sheetSize(std::move(sheetSize)) {}

    void Begin(Vec2 screenSize);
    /// A convex polygon with its bounds. It must lie on the screen, and its page on a sheet.
    void Add(std::span<const ScreenVertex> corners, Rect area, PicturePage* page, bool opaque,
             bool nothingBehind);

    std::span<Batch> All() { return {batches.data(), used}; }

private:
    static constexpr int columns = 128;
    static constexpr int rows = 72;

    /// What holds for a row of cells, so that a shape as wide as the screen need not visit them.
    struct RowSummary {
        /// The last batch that draws in any of its cells.
        uint16_t highest = 0;
        /// All its cells hold `highest`, whatever they say.
        bool even = true;
    };

    /// Visits the cells that the area covers, a row at a time, with the row's summary and whether
    /// they are all of it.
    template <class Visit>
    void ForRows(Rect area, const Visit& visit);
    uint16_t HighestIn(Rect area);
    /// Makes `chosen` the last in the area's cells; when `raise`, only where it is later.
    void Mark(Rect area, uint16_t chosen, bool raise);
    size_t BatchFor(Kind kind, PicturePage* page, size_t earliest);

    SheetSize sheetSize;
    /// Those beyond `used` only keep their memory for later frames.
    std::vector<Batch> batches;
    size_t used = 0;
    Vec2 cellsPerPixel{0};
    /// The last batch that draws in each cell of the screen, in rows that are not even.
    std::array<uint16_t, columns * rows> topmost{};
    std::array<RowSummary, rows> rowSummaries{};
};

}  // namespace korvel
