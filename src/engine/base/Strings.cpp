/*
 * Trims and splits without copying: the results are views into the caller's text, which must
 * outlive them.
 */
#include "engine/base/Strings.h"

#include <algorithm>

namespace korvel {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text, and `end + 1` then
        // stops the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = Trim(text.substr(start, end - start));
        if (!piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Goes on behind the inserted text, so that a `to` containing `from` still ends: "a" to "aa"
    // turns "aba" into "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace korvel
