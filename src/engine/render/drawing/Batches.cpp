/*
 * Gathers shapes into batches without letting a later shape slip under one that it should cover. A
 * grid over the screen remembers the last batch that draws in each cell. `Begin` must come first
 * in a frame, as it sets the grid's scale. `Add` then takes the highest batch under the shape,
 * finds or opens a fitting one from there on, marks the cells with it and appends the corners.
 * Batch numbers are positions in `batches`, so the batches have to be drawn in that order.
 */
#include "engine/render/drawing/Batches.h"

#include <algorithm>

#include "engine/render/drawing/PictureEntry.h"

namespace korvel {
namespace {

// A shape without a sheet also fits a textured batch that is not opaque, if its page has a white
// spot to paint from. This saves a batch of its own between pictures.
bool Accepts(const Batches::Batch& batch, Batches::Kind shape) {
    const bool canPaintPlain = batch.page && batch.page->white && !batch.kind.opaque;
    return batch.kind == shape || (!shape.sheet && canPaintPlain);
}

}  // namespace

Pixel ToBytes(Color color) {
    const auto byte = [](float value) {
        // Rounds to the nearest byte, as the values are never below 0.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batches::Begin(Vec2 screenSize) {
    used = 0;
    cellsPerPixel = Vec2(columns, rows) / screenSize;
    // Every row becomes even at 0, which makes the old cells count for nothing, so the 9216 of
    // them need no clearing.
    rowSummaries.fill({});
}

template <class Visit>
void Batches::ForRows(Rect area, const Visit& visit) {
    const Vec2 from = area.min * cellsPerPixel;
    const Vec2 to = area.max * cellsPerPixel;
    // Both ends are cut down to the cell that holds them, and both are visited. At 0.1 cells a
    // pixel, an area from 95 to 120 covers columns 9 to 12.
    const int firstColumn = std::max(static_cast<int>(from.x), 0);
    const int lastColumn = std::min(static_cast<int>(to.x), columns - 1);
    if (firstColumn > lastColumn) return;
    const int lastRow = std::min(static_cast<int>(to.y), rows - 1);
    const size_t width = static_cast<size_t>(lastColumn - firstColumn) + 1;
    for (int row = std::max(static_cast<int>(from.y), 0); row <= lastRow; ++row) {
        const auto index = static_cast<size_t>(row);
        visit(rowSummaries[index], std::span(&topmost[index * columns + firstColumn], width),
              width == columns);
    }
}

uint16_t Batches::HighestIn(Rect area) {
    // Empty cells and cells of batch 0 both read as 0, which comes to the same: the search may
    // start at the first batch.
    uint16_t highest = 0;
    ForRows(area, [&](const RowSummary& row, std::span<uint16_t> cells, bool wholeRow) {
        if (row.highest <= highest) return;
        if (row.even || wholeRow) {
            highest = row.highest;
        } else {
            for (const uint16_t cell : cells) highest = std::max(highest, cell);
        }
    });
    return highest;
}

void Batches::Mark(Rect area, uint16_t chosen, bool raise) {
    ForRows(area, [&](RowSummary& row, std::span<uint16_t> cells, bool wholeRow) {
        // Only the summary changes here. The cells keep stale values, which `even` tells readers
        // to ignore.
        if (wholeRow && row.highest <= chosen) {
            row = {chosen, true};
            return;
        }
        if (row.even) {
            if (row.highest == chosen || (raise && row.highest > chosen)) return;
            // The row is about to differ within itself, so its common value must first replace the
            // stale cells. Cells that begin at 300 belong to row 300 / 128 = 2, which begins at
            // 256.
            const size_t first = static_cast<size_t>(cells.data() - topmost.data()) / columns;
            std::ranges::fill(std::span(&topmost[first * columns], columns), row.highest);
            row.even = false;
        }
        if (raise) {
            for (uint16_t& cell : cells) cell = std::max(cell, chosen);
        } else {
            // This lowers no cell, because the batch was searched for from the highest one in the
            // area onwards.
            std::ranges::fill(cells, chosen);
        }
        row.highest = std::max(row.highest, chosen);
    });
}

size_t Batches::BatchFor(Kind kind, PicturePage* page, size_t earliest) {
    for (size_t i = earliest; i < used; ++i) {
        if (Accepts(batches[i], kind)) return i;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used];
    batch.kind = kind;
    batch.page = page;
    batch.vertices.clear();
    batch.indices.clear();
    batch.sheetSize = kind.sheet ? sheetSize(kind.sheet) : Vec2(1);
    return used++;
}

void Batches::Add(std::span<const ScreenVertex> corners, Rect area, PicturePage* page, bool opaque,
                  bool nothingBehind) {
    const Kind kind{page ? page->sheet : 0, opaque};
    // With nothing behind it to cover, a shape may join even the first batch. `Mark` then only
    // raises: cells at 5 stay at 5 when the shape joins batch 2, as batch 5 still draws there
    // later.
    const uint16_t earliest = nothingBehind ? 0 : HighestIn(area);
    const auto chosen = static_cast<uint16_t>(BatchFor(kind, page, earliest));
    // A shape that may lie over others is drawn after everything in its cells, and so becomes
    // the last there.
    Mark(area, chosen, nothingBehind);

    Batch& batch = batches[chosen];
    const size_t first = batch.vertices.size();
    // Taken from the batch's page, since a plain shape has none and must sample the sheet that the
    // batch is drawn with.
    const Vec2 white =
        batch.page && batch.page->white ? *batch.page->white + batch.page->onSheet : Vec2(0);
    batch.vertices.resize(first + corners.size());
    DeviceVertex* vertex = &batch.vertices[first];
    for (const ScreenVertex& corner : corners) {
        const Vec2 at = (page ? corner.texel + page->onSheet : white) / batch.sheetSize;
        *vertex++ = {corner.position, ToBytes(corner.color), {Clamp01(at.x), Clamp01(at.y)}};
    }
    // A fan around the first corner, which fills the shape because it is convex. Five corners give
    // 3 triangles and 9 indices; fewer than three corners must not get here.
    const size_t triangles = corners.size() - 2;
    const size_t firstIndex = batch.indices.size();
    batch.indices.resize(firstIndex + triangles * 3);
    int* index = &batch.indices[firstIndex];
    for (size_t last = first + 2; last < first + corners.size(); ++last) {
        *index++ = static_cast<int>(first);
        *index++ = static_cast<int>(last - 1);
        *index++ = static_cast<int>(last);
    }
}

}  // namespace korvel
