#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG bytes. Nothing for anything else, or for more than 4096 pixels a side.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Lays cells out in rows with a line between them: a film strip, a sheet of poses.
    static Bitmap Grid(std::span<const Bitmap> cells, int columns);

    std::string EncodePng() const;
    bool SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Copies `source` with its top-left corner to (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Cropped(int x, int y, int newWidth, int newHeight) const;
    /// Each new pixel is the mean of those that it covers.
    Bitmap Resized(int newWidth, int newHeight) const;
    /// Fewer pixels for the same picture: the point (x, y) here is (x, y) * `scale` there, and each
    /// new pixel is the mean of what it covers, parts of pixels weighed by their share. The edge
    /// pixels may cover less than a whole pixel's worth. For premultiplied alpha.
    Bitmap Shrunk(float scale) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace korvel
