#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::Gzip {

std::string Compress(std::string_view bytes);
/// Nothing when the data is damaged or cut short, or would unpack to more than `maxBytes`.
std::optional<std::string> Decompress(std::string_view packed, size_t maxBytes);

}  // namespace korvel::Gzip
