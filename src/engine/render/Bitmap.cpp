/*
 * Pastes, crops and scales pixels held in memory, with two ways of scaling. Resized averages whole
 * pixels with integer bounds, and Shrunk weighs parts of pixels through the tables that
 * SharesAlong builds. Grid and Cropped both rest on Paste, which does the clipping. A bitmap
 * without pixels yields a blank result of the size worked out for it.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvel {
namespace {

// The right and bottom bounds are exclusive, and the area must hold at least one pixel, since its
// size is the divisor. The division drops the fraction, so a mean of 2.9 becomes 2.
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

/// What one new pixel along an axis takes from the old ones.
struct Share {
    int from = 0;
    std::vector<float> weights;
};

/// For each new pixel along an axis of `length` old ones: the old ones that it covers, and how
/// much of each, summing to one.
std::vector<Share> SharesAlong(int length, int newLength, float scale) {
    // At scale 0.75 each new pixel spans 1.33 old ones. The first covers old pixel 0 whole and a
    // third of pixel 1, so its weights are 0.75 and 0.25; the second starts within pixel 1 and
    // takes half each of pixels 1 and 2.
    std::vector<Share> shares(static_cast<size_t>(newLength));
    for (int i = 0; i < newLength; ++i) {
        const double start = i / static_cast<double>(scale);
        const double end =
            std::min((i + 1) / static_cast<double>(scale), static_cast<double>(length));
        Share& share = shares[static_cast<size_t>(i)];
        share.from = static_cast<int>(start);
        for (int old = share.from; old < end; ++old) {
            const double covered =
                std::min(end, old + 1.0) - std::max(start, static_cast<double>(old));
            // Dividing by the span that is really there, not by 1 / scale, keeps the sum at one
            // for a last pixel cut short by the end of the axis.
            share.weights.push_back(static_cast<float>(covered / (end - start)));
        }
    }
    return shares;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), fill) {}

// Steps are as large as the largest cell plus the gap, so cells of different sizes still line up.
// Three cells of 10 by 10 in two columns make a grid of 22 by 22, with the third cell at (0, 12).
// The opaque black fill shows in the gaps and wherever no cell lies.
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
    // Columns here are those of the target. A source 10 wide pasted at x = -3 fills columns 0 to
    // 6, reading from its own column 3. Without the return below, a source wholly to one side
    // would be indexed outside its rows.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row)
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
}

Bitmap Bitmap::Cropped(int x, int y, int newWidth, int newHeight) const {
    Bitmap cropped(newWidth, newHeight);
    // Negating the corner moves the wanted part to (0, 0). Where the crop reaches beyond this
    // bitmap, the pixels stay transparent.
    cropped.Paste(*this, -x, -y);
    return cropped;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    if (pixels.empty()) return resized;
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        // At least one old row is taken even when enlarging, where both bounds can round to the
        // same row; MeanOf would otherwise divide by zero.
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            resized.At(x, y) = MeanOf(*this, left, top, right, bottom);
        }
    }
    return resized;
}

Bitmap Bitmap::Shrunk(float scale) const {
    const auto along = [scale](int length) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(length) * scale)));
    };
    Bitmap shrunk(along(width), along(height));
    if (pixels.empty()) return shrunk;
    const std::vector<Share> columns = SharesAlong(width, shrunk.width, scale);
    const std::vector<Share> rows = SharesAlong(height, shrunk.height, scale);
    // One row of the old width at a time, so that a large page needs little more memory.
    std::vector<std::array<float, 4>> row(static_cast<size_t>(width));
    for (int y = 0; y < shrunk.height; ++y) {
        // The old rows are first summed into one row by their vertical weights, then that row is
        // summed across. Both sets of weights add up to one, so the result is a mean without any
        // further division.
        const Share& down = rows[static_cast<size_t>(y)];
        std::ranges::fill(row, std::array<float, 4>{});
        for (size_t i = 0; i < down.weights.size(); ++i) {
            const Pixel* source = &At(0, down.from + static_cast<int>(i));
            const float weight = down.weights[i];
            for (size_t x = 0; x < row.size(); ++x) {
                row[x][0] += weight * source[x].r;
                row[x][1] += weight * source[x].g;
                row[x][2] += weight * source[x].b;
                row[x][3] += weight * source[x].a;
            }
        }
        for (int x = 0; x < shrunk.width; ++x) {
            const Share& across = columns[static_cast<size_t>(x)];
            std::array<float, 4> sum{};
            for (size_t i = 0; i < across.weights.size(); ++i) {
                const std::array<float, 4>& old = row[static_cast<size_t>(across.from) + i];
                for (size_t channel = 0; channel < 4; ++channel)
                    sum[channel] += across.weights[i] * old[channel];
            }
            const auto byte = [&](size_t channel) {
                return static_cast<uint8_t>(std::clamp(std::lround(sum[channel]), 0L, 255L));
            };
            shrunk.At(x, y) = {byte(0), byte(1), byte(2), byte(3)};
        }
    }
    return shrunk;
}

}  // namespace korvel
