#include "engine/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/text/Utf8.h"

namespace korvel {
namespace {

/// Measures come in whole pixels, so they are taken from a very large size.
constexpr int measuringSize = 1000;

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t code) {
    Metrics m;
    TTF_GlyphMetrics32(font, code, &m.left, nullptr, nullptr, &m.top, &m.advance);
    return m;
}

}  // namespace

struct Typeface::Sized {
    Sized(const std::string& path, int pixelSize) {
        if (TTF_Init() == 0) font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) Log::Fatal(fmt::format("cannot open the font {}: {}", path, TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    ~Sized() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font = nullptr;
};

Typeface::Typeface(std::string path) : path(std::move(path)) {}

Typeface::~Typeface() = default;

Typeface::Sized& Typeface::AtSize(int pixelSize) {
    // An open size holds a file and the font's shaping tables, so only the latest is kept.
    if (!sizes.contains(pixelSize)) {
        std::erase_if(sizes, [](const auto& open) { return open.first != measuringSize; });
        sizes[pixelSize] = std::make_unique<Sized>(path, pixelSize);
    }
    return *sizes[pixelSize];
}

char32_t Typeface::Drawable(char32_t code) {
    if (code < ' ') return ' ';
    return TTF_GlyphIsProvided32(AtSize(measuringSize).font, code) ? code : '?';
}

float Typeface::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        const int advance = MetricsOf(AtSize(measuringSize).font, code).advance;
        entry->second = static_cast<float>(advance) / measuringSize;
    }
    return entry->second;
}

// The library tells only of the old kerning table, but applies the newer one when it measures a
// run. Bars keep overhangs out of the measure, and the non-joiner keeps ligatures out.
float Typeface::Kerning(char32_t left, char32_t right) {
    constexpr char32_t nonJoiner = 0x200c;
    const auto [entry, isNew] = kernings.try_emplace({left, right});
    if (isNew) {
        entry->second = WidthOf({'|', left, nonJoiner, right, '|'}) -
                        WidthOf({'|', left, '|', right, '|'}) + Advance('|');
    }
    return entry->second;
}

float Typeface::WidthOf(const std::u32string& codes) {
    int width = 0;
    TTF_SizeUTF8(AtSize(measuringSize).font, EncodeUtf8(codes).c_str(), &width, nullptr);
    return static_cast<float>(width) / measuringSize;
}

float Typeface::CapHeight() {
    return static_cast<float>(MetricsOf(AtSize(measuringSize).font, 'H').top) / measuringSize;
}

GlyphImage Typeface::Rasterize(char32_t code, int pixelSize) {
    TTF_Font* font = AtSize(pixelSize).font;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a whole line high, and grows where the ink sticks out of that.
    const Metrics metrics = MetricsOf(font, code);
    GlyphImage image{.left = std::min(0, metrics.left),
                     .top = std::max(TTF_FontAscent(font), metrics.top),
                     .width = surface->w,
                     .height = surface->h};
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        image.coverage.insert(image.coverage.end(), row, row + surface->w);
    }
    return image.Trimmed();
}

}  // namespace korvel
