#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextStyle.h"

namespace korvel {

/// Letters set in lines. Lengths are drawing units, y up from the block's bottom left corner.
struct TextLayout {
    /// An icon's height, and the height of its centre above the baseline, in sizes.
    static constexpr float iconHeight = 1.2f;
    static constexpr float iconRise = 0.35f;

    struct Placed {
        Letter letter;
        Font font = Font::body;
        /// Where it starts on the baseline.
        Vec2 pen{0};
        float advance = 0;
    };

    /// Wraps, shrinks and at last cuts the letters to fit the room, which may be infinite.
    static TextLayout Of(std::span<const Letter> letters, const TextStyle& style, Vec2 room);

    std::vector<Placed> letters;
    Vec2 extent{0};
    /// The size that it shrank to.
    float size = 0;
    int lines = 0;
    /// Some of it had to be cut.
    bool overflowed = false;
};

}  // namespace korvel
