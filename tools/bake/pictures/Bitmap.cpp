/*
 * Reads, writes, measures and reshapes pictures held as one array of pixels, row after row. libpng
 * reads and writes that array directly, which relies on a Pixel being four bytes in the order red,
 * green, blue, alpha. InkBox and OpaqueBand only measure, Cropped and HalfSilhouette return new
 * bitmaps, and Paste alters its own.
 */
#include "bake/pictures/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace korvel::bake {

Bitmap Bitmap::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Set between the two calls: the first has read the size, and the second converts whatever the
    // file holds to this format.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound. Writing replaces it with the real size, to which the result is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return png.substr(0, size);
}

PixelBox Bitmap::InkBox() const {
    // The box starts inside out, so the first inked pixel sets every side, and a right side still
    // at -1 means there was none.
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest one with ink is the lowest.
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Ink in columns 3 to 5 of 10 gives left 2 and width 7 - 2 = 5, so columns 2 to 6. At the edge
    // the minimum leaves the clear column out.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

PixelBox Bitmap::OpaqueBand() const {
    PixelBox tallest;
    int top = 0;
    for (int y = 0; y < height; ++y) {
        const auto row = std::span(pixels).subspan(y * width, width);
        if (!std::ranges::all_of(row, [](Pixel pixel) { return pixel.alpha == UINT8_MAX; })) {
            // The next run of opaque rows can start only below this one. With row 0 clear and rows
            // 1 to 3 opaque, the band starts at 1 and is 3 high.
            top = y + 1;
        } else if (y + 1 - top > tallest.height) {
            tallest = {0, top, width, y + 1 - top};
        }
    }
    return tallest;
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
    Bitmap cropped(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        // Rows are copied by plain indexing, so the box has to lie within the bitmap.
        std::copy_n(&pixels[(box.y + y) * width + box.x], box.width, &cropped.At(0, y));
    }
    return cropped;
}

Bitmap Bitmap::HalfSilhouette() const {
    const auto alphaAt = [this](int x, int y) {
        // With an odd side the last pixel is paired with itself: 5 columns make 3, the third from
        // column 4 alone.
        return At(std::min(x, width - 1), std::min(y, height - 1)).alpha;
    };
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const int sum =
                alphaAt(x, y) + alphaAt(x + 1, y) + alphaAt(x, y + 1) + alphaAt(x + 1, y + 1);
            // Four alphas sum to at most 1020, so the average fits a byte; 255, 255, 0 and 0 give
            // 127. Equal channels are white in premultiplied form.
            const auto level = static_cast<uint8_t>(sum / 4);
            half.At(x / 2, y / 2) = {level, level, level, level};
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& other, int left, int top, int border) {
    for (int y = -border; y < other.height + border; ++y) {
        const int row = std::clamp(y, 0, other.height - 1);
        for (int x = -border; x < other.width + border; ++x) {
            // The target needs `border` pixels of room on every side of the pasted picture.
            At(left + x, top + y) = other.At(std::clamp(x, 0, other.width - 1), row);
        }
    }
}

}  // namespace korvel::bake
