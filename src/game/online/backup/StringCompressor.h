#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A backup's text: in Base64, the length in four little-endian bytes and then a gzip member.
namespace korvel::StringCompressor {

std::string CompressString(std::string_view text);
/// Nothing when it is damaged, or far larger than any backup.
std::optional<std::string> DecompressString(std::string_view packed);

}  // namespace korvel::StringCompressor
