// Apart from the rest of Bitmap, which the bake uses without SDL.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/render/Bitmap.h"

namespace korvel {
namespace {

constexpr uint32_t maxSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes past the end are left out rather than read, so a position beyond the data gives 0. The
// bytes 01 00 give 256.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// The size is checked before decoding, since a few bytes can claim gigabytes.

bool IsModestPng(std::string_view bytes) {
    // A PNG's first chunk has its name at byte 12, followed by the width at 16 and the height at
    // 20, four bytes each.
    return bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12 &&
           BigEndian(bytes, 16, 4) <= maxSide && BigEndian(bytes, 20, 4) <= maxSide;
}

bool IsModestJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return false;
    // Walks from segment to segment until one starts a frame. Running off the end reads as 0,
    // which ends the loop.
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        // After the marker come two bytes of length and one of precision, then the height and the
        // width.
        if (startsFrame)
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2)) <= maxSide;
        // A segment's length counts its own two bytes but not the marker's, hence the 2. A second
        // 0xff is padding before the marker, so only one byte is skipped.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

// Stands in for SDL's write function. Returning the full count reports success.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::string*>(stream->hidden.unknown.data1);
    bytes.append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool isPng = IsModestPng(bytes);
    if (!isPng && !IsModestJpeg(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // Pixel's four bytes are r, g, b, a in memory, which is what RGBA32 means on any byte order.
    // The plain copy below depends on it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    std::copy_n(static_cast<const Pixel*>(surface->pixels), bitmap.pixels.size(),
                bitmap.pixels.begin());
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels without copying them, so it must not outlive this call.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL from closing the stream, which lives on the stack and has no close function.
    if (pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

bool Bitmap::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test lets a failed write show in the result.
    return static_cast<bool>(file << bytes << std::flush);
}

}  // namespace korvel
