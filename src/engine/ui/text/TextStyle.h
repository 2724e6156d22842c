#pragma once

#include "engine/ui/layout/Align.h"

namespace korvel {

NAMED_ENUM(Font, body, bold, title, number, impact);

/// What decides where a text's letters go. Lengths are drawing units.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    Font font = Font::body;
    float size = 22;
    /// A text that does not fit shrinks as far as this, and is then cut with an ellipsis.
    float minSize = 17;
    /// From line to line, in sizes.
    float lineSpacing = 1.25f;
    Align align = Align::center;
    bool wrap = true;
};

}  // namespace korvel
