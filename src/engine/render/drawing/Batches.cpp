#include "engine/render/drawing/Batches.h"

#include <algorithm>

#include "engine/render/drawing/PictureEntry.h"

namespace korvel {
namespace {

bool Accepts(const Batches::Batch& batch, Batches::Kind shape) {
    const bool canPaintPlain = batch.page && batch.page->white && !batch.kind.opaque;
    return batch.kind == shape || (!shape.sheet && canPaintPlain);
}

}  // namespace

Pixel ToBytes(Color color) {
    // Rounds to the nearest byte, as the values are never below 0.
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batches::Begin(Vec2 screenSize) {
    used = 0;
    cellsPerPixel = Vec2(columns, rows) / screenSize;
    blocks.fill({});
}

Batches::CellRange Batches::CellsOf(Rect area) const {
    const Vec2 from = area.min * cellsPerPixel;
    const Vec2 to = area.max * cellsPerPixel;
    return {std::max(static_cast<int>(from.x), 0), std::min(static_cast<int>(to.x), columns - 1),
            std::max(static_cast<int>(from.y), 0), std::min(static_cast<int>(to.y), rows - 1)};
}

template <class Visit>
void Batches::ForBlocks(CellRange cells, const Visit& visit) {
    if (cells.firstColumn > cells.lastColumn || cells.firstRow > cells.lastRow) return;
    for (int blockRow = cells.firstRow / blockSide; blockRow <= cells.lastRow / blockSide;
         ++blockRow) {
        const int top = blockRow * blockSide;
        const int firstRow = std::max(cells.firstRow, top);
        const int lastRow = std::min(cells.lastRow, top + blockSide - 1);
        for (int blockColumn = cells.firstColumn / blockSide;
             blockColumn <= cells.lastColumn / blockSide; ++blockColumn) {
            const int left = blockColumn * blockSide;
            const CellRange within{std::max(cells.firstColumn, left),
                                   std::min(cells.lastColumn, left + blockSide - 1), firstRow,
                                   lastRow};
            const bool whole = within.lastColumn - within.firstColumn == blockSide - 1 &&
                               lastRow - firstRow == blockSide - 1;
            visit(blockColumn, blockRow, blocks[blockRow * blockColumns + blockColumn], within,
                  whole);
        }
    }
}

template <class Visit>
void Batches::ForCells(CellRange cells, const Visit& visit) {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        uint16_t* cell = &topmost[static_cast<size_t>(row) * columns + cells.firstColumn];
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) visit(*cell++);
    }
}

void Batches::Unfold(int blockColumn, int blockRow) {
    Block& block = blocks[blockRow * blockColumns + blockColumn];
    if (!block.even) return;
    const int left = blockColumn * blockSide;
    const int top = blockRow * blockSide;
    ForCells({left, left + blockSide - 1, top, top + blockSide - 1},
             [&](uint16_t& cell) { cell = block.highest; });
    block.even = false;
}

uint16_t Batches::HighestIn(CellRange cells) {
    uint16_t highest = 0;
    ForBlocks(cells, [&](int, int, const Block& block, CellRange within, bool whole) {
        if (block.even || whole || block.highest <= highest) {
            highest = std::max(highest, block.highest);
        } else {
            ForCells(within, [&](uint16_t cell) { highest = std::max(highest, cell); });
        }
    });
    return highest;
}

void Batches::Mark(CellRange cells, uint16_t chosen, bool raise) {
    ForBlocks(cells, [&](int blockColumn, int blockRow, Block& block, CellRange within,
                         bool whole) {
        if (block.highest <= chosen && (whole || (block.even && block.highest == chosen))) {
            block = {chosen, true};
            return;
        }
        if (raise && block.highest >= chosen && block.even) return;
        Unfold(blockColumn, blockRow);
        ForCells(within, [&](uint16_t& cell) { cell = raise ? std::max(cell, chosen) : chosen; });
        block.highest = std::max(block.highest, chosen);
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
    const CellRange cells = CellsOf(area);
    const uint16_t earliest = nothingBehind ? 0 : HighestIn(cells);
    const auto chosen = static_cast<uint16_t>(BatchFor(kind, page, earliest));
    // A shape that may lie over others is drawn after everything in its cells, and so becomes
    // the last there.
    Mark(cells, chosen, nothingBehind);

    Batch& batch = batches[chosen];
    const size_t first = batch.vertices.size();
    const Vec2 white =
        batch.page && batch.page->white ? *batch.page->white + batch.page->onSheet : Vec2(0);
    batch.vertices.resize(first + corners.size());
    DeviceVertex* vertex = &batch.vertices[first];
    for (const ScreenVertex& corner : corners) {
        const Vec2 at = (page ? corner.texel + page->onSheet : white) / batch.sheetSize;
        *vertex++ = {corner.position, ToBytes(corner.color), {Clamp01(at.x), Clamp01(at.y)}};
    }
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
