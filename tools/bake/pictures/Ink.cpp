/*
 * Measures where a bitmap is clear, inked or opaque, and makes a half-size silhouette of it. Ink
 * is any alpha above 0, and opaque is an alpha of 255. The functions share no state and leave the
 * bitmap as it is. EmptyCorners and EmptyMiddle look inside a box such as InkBox gives; they do
 * not clip it, so it must lie within the bitmap.
 */
#include "bake/pictures/Ink.h"

#include <algorithm>
#include <span>
#include <vector>

namespace korvel::bake {

PixelBox InkBox(const Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Still -1 when no ink was found; one pixel rather than none leaves the caller something to
    // crop.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One step past the last ink makes the end exclusive, and one more adds the clear pixel: ink
    // in columns 3 to 5 of 10 gives 2 to 7, a width of 5.
    return {left, top, std::min(right + 2, bitmap.width) - left,
            std::min(bottom + 2, bitmap.height) - top};
}

std::array<int, 4> EmptyCorners(const Bitmap& bitmap, PixelBox box) {
    // Filtering reaches one pixel beyond the ink, and the rasteriser half a pixel more.
    constexpr int reach = 2;
    constexpr int smallestCut = 3;
    const int right = box.width - 1;
    const int bottom = box.height - 1;
    std::array<int, 4> nearest;
    // More than any distance within the box, so it is left only when there is no ink.
    nearest.fill(box.width + box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (bitmap.At(box.x + x, box.y + y).a == 0) continue;
            const std::array<int, 4> distances = {x + y, right - x + y, right - x + bottom - y,
                                                  x + bottom - y};
            for (size_t corner = 0; corner < 4; ++corner)
                nearest[corner] = std::min(nearest[corner], distances[corner]);
        }
    }
    std::array<int, 4> cuts{};
    if (nearest[0] == box.width + box.height) return cuts;
    for (size_t corner = 0; corner < 4; ++corner) {
        // Ink first met 9 steps from the corner of a 20 by 20 box gives a cut of 9 - 2 = 7. Half a
        // side is the limit, so that cuts at neighbouring corners cannot cross.
        const int cut = std::min({nearest[corner] - reach, box.width / 2, box.height / 2});
        cuts[corner] = cut >= smallestCut ? cut : 0;
    }
    return cuts;
}

PixelBox EmptyMiddle(const Bitmap& bitmap, PixelBox box) {
    // As for the corners: filtering reaches a pixel beyond the ink, the rasteriser half a pixel
    // more.
    constexpr int reach = 2;
    const auto isClear = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (bitmap.At(x, y).a != 0) return false;
            }
        }
        return true;
    };
    int left = box.x + box.width / 2;
    int top = box.y + box.height / 2;
    int right = left + 1;
    int bottom = top + 1;
    if (box.width == 0 || box.height == 0 || !isClear(left, top, right, bottom)) return {};
    const auto widen = [&] {
        // Only the new column needs a look, since the box so far is clear.
        const bool toLeft = left > box.x && isClear(left - 1, top, left, bottom);
        left -= toLeft ? 1 : 0;
        const bool toRight = right < box.x + box.width && isClear(right, top, right + 1, bottom);
        right += toRight ? 1 : 0;
        return toLeft || toRight;
    };
    const auto heighten = [&] {
        const bool up = top > box.y && isClear(left, top - 1, right, top);
        top -= up ? 1 : 0;
        const bool down = bottom < box.y + box.height && isClear(left, bottom, right, bottom + 1);
        bottom += down ? 1 : 0;
        return up || down;
    };
    // With nothing in the way, a 100 by 50 box sees the clear part go from 1 by 1 to 3 by 1, 3 by
    // 3, 5 by 3 and 7 by 3.
    for (;;) {
        // The narrower side, for its share of the box, grows first.
        const bool wideFirst = (right - left) * box.height <= (bottom - top) * box.width;
        // A blocked direction gives way to the other, and the growth ends when neither can move.
        if (wideFirst ? !widen() && !heighten() : !heighten() && !widen()) break;
    }
    if (right - left <= 2 * reach || bottom - top <= 2 * reach) return {};
    return {left + reach, top + reach, right - left - 2 * reach, bottom - top - 2 * reach};
}

PixelBox OpaqueBand(const Bitmap& bitmap) {
    PixelBox tallest;
    int top = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = std::span(bitmap.pixels).subspan(y * bitmap.width, bitmap.width);
        if (!std::ranges::all_of(row, [](Pixel pixel) { return pixel.a == UINT8_MAX; })) {
            top = y + 1;
        } else if (y + 1 - top > tallest.height) {
            tallest = {0, top, bitmap.width, y + 1 - top};
        }
    }
    return tallest;
}

PixelBox SolidBox(const Bitmap& bitmap, int inset) {
    // Row by row, how many opaque pixels stand in each column down to that row; the largest box
    // ends on some row, as wide as the columns to either side of one of them are at least as tall.
    std::vector<int> heights(static_cast<size_t>(bitmap.width) + 1);
    // Columns whose heights rise from left to right; each waits here until one no taller shows how
    // far its box reaches.
    std::vector<int> rising;
    PixelBox largest;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            int& height = heights[static_cast<size_t>(x)];
            height = bitmap.At(x, y).a == UINT8_MAX ? height + 1 : 0;
        }
        rising.clear();
        // Goes one past the last column, where the height stays 0 and so closes every box still
        // waiting.
        for (int x = 0; x <= bitmap.width; ++x) {
            const int height = heights[static_cast<size_t>(x)];
            // With heights 2, 3, 1, the 1 closes the 3 as 1 wide and 3 high, then the 2 as 2 by 2,
            // which wins with an area of 4.
            while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (top * (x - left) > largest.width * largest.height)
                    largest = {left, y + 1 - top, x - left, top};
            }
            rising.push_back(x);
        }
    }
    if (largest.width <= 2 * inset || largest.height <= 2 * inset) return {};
    return {largest.x + inset, largest.y + inset, largest.width - 2 * inset,
            largest.height - 2 * inset};
}

Bitmap HalfSilhouette(const Bitmap& bitmap) {
    const auto alphaAt = [&](int x, int y) {
        // The last column or row of an odd size is paired with itself.
        return bitmap.At(std::min(x, bitmap.width - 1), std::min(y, bitmap.height - 1)).a;
    };
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < bitmap.height; y += 2) {
        for (int x = 0; x < bitmap.width; x += 2) {
            const int sum =
                alphaAt(x, y) + alphaAt(x + 1, y) + alphaAt(x, y + 1) + alphaAt(x + 1, y + 1);
            // A half-covered square, 255 + 255 + 0 + 0 = 510, gives 127. The same level in all
            // four channels is white with that alpha, premultiplied.
            const auto level = static_cast<uint8_t>(sum / 4);
            half.At(x / 2, y / 2) = {level, level, level, level};
        }
    }
    return half;
}

}  // namespace korvel::bake
