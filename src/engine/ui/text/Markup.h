#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Picture.h"

namespace korvel {

/// A character, or a picture that stands in the line like one.
struct Letter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    Picture icon;
};

/// Knows `<color=#rrggbbaa>` and `<b>` with their closing tags, `<icon=picture>`, and `<<` for a
/// plain `<`. Anything else stays as it is written.
std::vector<Letter> ParseMarkup(std::string_view markup);

/// Makes text from outside, such as a player's name, show as it is when it is put into markup.
std::string EscapeMarkup(std::string_view text);

}  // namespace korvel
