#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

/// How much of each pixel a letter covers, row by row from the top.
struct GlyphImage {
    /// Without its empty margins.
    GlyphImage Trimmed() const;
    /// Thickened all round by so many pixels, as its outline is.
    GlyphImage Grown(float radius) const;

    uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }

    /// The top left corner from the pen, with y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

}  // namespace korvel
