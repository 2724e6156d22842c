#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/text/GlyphImage.h"

namespace korvel {

/// One font file. Its measures are in sizes, and the same whatever size it is drawn at.
class Typeface {
public:
    explicit Typeface(std::string path);
    ~Typeface();

    /// The code itself, or a question mark where the font has no such letter.
    char32_t Drawable(char32_t code);
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float CapHeight();

    GlyphImage Rasterize(char32_t code, int pixelSize);

private:
    struct Sized;

    Sized& AtSize(int pixelSize);
    float WidthOf(const std::u32string& codes);

    std::string path;
    std::map<int, std::unique_ptr<Sized>> sizes;
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace korvel
