#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded and on one line.
namespace korvel::Base64 {

std::string Encode(std::string_view bytes);
/// Blanks and line breaks are skipped; anything else that is out of place gives nothing.
std::optional<std::string> Decode(std::string_view text);

}  // namespace korvel::Base64
