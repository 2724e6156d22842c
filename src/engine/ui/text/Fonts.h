#pragma once

#include <map>
#include <tuple>

#include "engine/base/Service.h"
#include "engine/render/Picture.h"
#include "engine/ui/text/TextStyle.h"
#include "engine/ui/text/Typeface.h"

namespace korvel {

/// The typefaces, and the pictures of their letters, which are made when first drawn.
class Fonts : public Service<Fonts> {
public:
    struct Glyph {
        /// None for a blank.
        Picture picture;
        /// Where the picture goes from the pen, in sizes.
        Rect rect;
    };

    static Typeface& Face(Font font);
    /// A letter as sharp as that size needs, thickened by `outline` drawing units.
    static const Glyph& GlyphOf(Font font, char32_t code, float size, float outline);

private:
    std::map<Font, Typeface> faces;
    /// By font, letter, size in pixels and outline in half pixels.
    std::map<std::tuple<Font, char32_t, int, int>, Glyph> glyphs;
};

}  // namespace korvel
