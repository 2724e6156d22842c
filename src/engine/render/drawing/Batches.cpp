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
    topmost.fill(0);
}

template <class Visit>
void Batches::ForRows(Rect area, const Visit& visit) {
    const Vec2 from = area.min * cellsPerPixel;
    const Vec2 to = area.max * cellsPerPixel;
    const int firstColumn = std::max(static_cast<int>(from.x), 0);
    const int lastColumn = std::min(static_cast<int>(to.x), columns - 1);
    if (firstColumn > lastColumn) return;
    const int lastRow = std::min(static_cast<int>(to.y), rows - 1);
    const size_t width = static_cast<size_t>(lastColumn - firstColumn) + 1;
    for (int row = std::max(static_cast<int>(from.y), 0); row <= lastRow; ++row)
        visit(std::span(&topmost[static_cast<size_t>(row) * columns + firstColumn], width));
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
    uint16_t earliest = 0;
    if (!nothingBehind) {
        ForRows(area, [&](std::span<uint16_t> cells) {
            for (const uint16_t cell : cells) earliest = std::max(earliest, cell);
        });
    }
    const auto chosen = static_cast<uint16_t>(BatchFor(kind, page, earliest));
    // A shape that may lie over others is drawn after everything in its cells, and so becomes
    // the last there.
    ForRows(area, [&](std::span<uint16_t> cells) {
        if (!nothingBehind) {
            std::ranges::fill(cells, chosen);
        } else {
            for (uint16_t& cell : cells) cell = std::max(cell, chosen);
        }
    });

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
