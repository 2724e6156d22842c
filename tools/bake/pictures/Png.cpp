/*
 * Converts between PNG data in memory and RGBA bitmaps with libpng's simplified API, where one
 * png_image carries the state between calls and the message that is thrown when a call fails.
 */
#include "bake/pictures/Png.h"

#include <png.h>

#include <stdexcept>

namespace korvel::bake {

Bitmap FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Beginning the read fills in the file's own format. Replacing it before the finish makes
    // libpng convert to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

std::string ToPng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound from the dimensions alone. The write lowers it to the bytes really used, and
    // the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return png.substr(0, size);
}

}  // namespace korvel::bake
