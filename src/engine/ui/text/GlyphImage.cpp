/*
 * Crops a letter's coverage to its ink, and thickens it by stamping a round brush on each inked
 * pixel. Rows run downwards while `top` is measured upwards, so `left` and `top` shift with
 * opposite signs.
 */
#include "engine/ui/text/GlyphImage.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr int full = 255;

/// What is added to a pixel's coverage at each offset of a square around it.
std::vector<int> BrushOf(float radius, int reach) {
    // For radius 1.5 the centre adds 382, a direct neighbour 127 and a diagonal one 21, while two
    // pixels away it is -127, which leaves full ink a soft edge of 128.
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * full));
    }
    return brush;
}

// The pixel's present value is the lower bound, so overlapping stamps keep the strongest and a
// negative sum changes nothing. There is no bounds check: the caller must leave room for the
// brush.
void Stamp(GlyphImage& image, int left, int top, const std::vector<int>& brush, int side, int ink) {
    const int* weights = brush.data();
    for (int y = top; y < top + side; ++y, weights += side) {
        uint8_t* row = image.coverage.data() + y * image.width + left;
        for (int x = 0; x < side; ++x)
            row[x] = static_cast<uint8_t>(std::clamp<int>(ink + weights[x], row[x], full));
    }
}

}  // namespace

GlyphImage GlyphImage::Trimmed() const {
    int minX = width, minY = height, endX = 0, endY = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            endX = std::max(endX, x + 1);
            endY = y + 1;
        }
    }
    if (endY == 0) return {};

    GlyphImage trimmed{left + minX, top - minY, endX - minX, endY - minY};
    for (int y = minY; y < endY; ++y) {
        for (int x = minX; x < endX; ++x) trimmed.coverage.push_back(At(x, y));
    }
    return trimmed;
}

GlyphImage GlyphImage::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> brush = BrushOf(radius, reach);

    GlyphImage grown{left - reach, top + reach, width + 2 * reach, height + 2 * reach};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The margin of `reach` makes the old pixel's position the brush's top left corner in
            // the new image, so no stamp leaves it.
            if (At(x, y) > 0) Stamp(grown, x, y, brush, 2 * reach + 1, At(x, y));
        }
    }
    return grown;
}

}  // namespace korvel
