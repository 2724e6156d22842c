#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

inline constexpr std::string_view blanks = " \t\r\n";

std::string_view Trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = blanks);

/// An empty `from` changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Nothing unless the whole text is one number that fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace korvel
