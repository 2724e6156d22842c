#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>

namespace korvel {
namespace {

Pixel MeanOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    std::array<int64_t, 4> sum{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
        }
    }
    const auto mean = [&](size_t channel) {
        return static_cast<uint8_t>(sum[channel] / ((right - left) * (bottom - top)));
    };
    return {mean(0), mean(1), mean(2), mean(3)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), fill) {}

Bitmap Bitmap::Grid(std::span<const Bitmap> cells, int columns) {
    if (cells.empty()) return {};
    constexpr int gap = 2;
    int stepX = 0;
    int stepY = 0;
    for (const Bitmap& cell : cells) {
        stepX = std::max(stepX, cell.width + gap);
        stepY = std::max(stepY, cell.height + gap);
    }
    const int count = static_cast<int>(cells.size());
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    Bitmap grid(columns * stepX - gap, rows * stepY - gap, {0, 0, 0, 255});
    for (int i = 0; i < count; ++i)
        grid.Paste(cells[static_cast<size_t>(i)], i % columns * stepX, i / columns * stepY);
    return grid;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row)
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
}

Bitmap Bitmap::Cropped(int x, int y, int newWidth, int newHeight) const {
    Bitmap cropped(newWidth, newHeight);
    cropped.Paste(*this, -x, -y);
    return cropped;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    if (pixels.empty()) return resized;
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            resized.At(x, y) = MeanOf(*this, left, top, right, bottom);
        }
    }
    return resized;
}

}  // namespace korvel
