#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::bake {

/// With premultiplied alpha.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    static Bitmap FromPng(std::string_view png);
    /// Made for speed rather than size.
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    /// The box round all ink, with one clear pixel about it where there is room, which keeps the
    /// edges smooth when the picture is turned. Without ink it is a single pixel.
    PixelBox InkBox() const;
    /// The tallest band of rows in which every pixel is opaque.
    PixelBox OpaqueBand() const;

    Bitmap Cropped(const PixelBox& box) const;
    /// Half as wide and high, and white wherever there is ink.
    Bitmap HalfSilhouette() const;

    /// Copies a bitmap in, and repeats its edge pixels `border` times around it.
    void Paste(const Bitmap& other, int left, int top, int border);

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace korvel::bake
