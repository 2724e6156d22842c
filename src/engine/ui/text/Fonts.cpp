/*
 * Keeps one cache of typefaces and one of finished letter pictures, each filled on first request
 * and never emptied. Size and outline are rounded to pixels before the lookup, so requests that
 * would look alike share a picture. A new letter is rasterized, thickened, given its border and
 * packed, and its rectangle is divided by the pixel size so that it suits any drawing size.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/io/Resources.h"
#include "engine/render/Pictures.h"

namespace korvel {
namespace {

/// Pixels to a drawing unit: sharp at 1080p, and exactly halved at 540p.
constexpr float resolution = 1.5f;

const char* FileOf(Font font) {
    switch (font) {
        case Font::body: break;
        case Font::bold: return "fonts/Lato-Bold.ttf";
        case Font::title: return "fonts/Vollkorn-Black.ttf";
        case Font::number: return "fonts/Lato-Black.ttf";
        case Font::impact: return "fonts/Lato-BlackItalic.ttf";
    }
    return "fonts/Lato-Regular.ttf";
}

/// In white, with a clear pixel all round so that its edges stay smooth wherever it lands.
Fonts::Glyph Pack(const std::string& name, const GlyphImage& image, int pixelSize) {
    if (image.coverage.empty()) return {};
    Bitmap bitmap(image.width + 2, image.height + 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            bitmap.At(x + 1, y + 1) = {255, 255, 255, image.At(x, y)};
    }
    // With y up, the bottom edge is the top less the height, and the border takes one more. Left
    // 2, top 15 and 10 by 15 pixels give a frame from (1, -1) to (13, 16).
    const Vec2 min(image.left - 1, image.top - image.height - 1);
    const Rect frame{min, min + Vec2(bitmap.width, bitmap.height)};
    const auto size = static_cast<float>(pixelSize);
    return {Pictures::Pack(name, std::move(bitmap), frame), {frame.min / size, frame.max / size}};
}

}  // namespace

Typeface& Fonts::Face(Font font) {
    std::map<Font, Typeface>& faces = Current().faces;
    if (const auto found = faces.find(font); found != faces.end()) return found->second;
    return faces.try_emplace(font, Resources::PathOf(FileOf(font))).first->second;
}

const Fonts::Glyph& Fonts::GlyphOf(Font font, char32_t code, float size, float outline) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * resolution)));
    // An outline of 1 makes 3 half pixels, and so a radius of 1.5 below.
    const int halfPixels = static_cast<int>(std::lround(outline * resolution * 2));
    auto& glyphs = Current().glyphs;
    const auto [entry, isNew] = glyphs.try_emplace({font, code, pixelSize, halfPixels});
    if (isNew) {
        const GlyphImage letter = Face(font).Rasterize(code, pixelSize);
        // The new entry is already counted, so the number is unique. A blank stays cached as an
        // empty glyph.
        entry->second = Pack(fmt::format("#glyph{}", glyphs.size()),
                             letter.Grown(static_cast<float>(halfPixels) / 2), pixelSize);
    }
    return entry->second;
}

}  // namespace korvel
