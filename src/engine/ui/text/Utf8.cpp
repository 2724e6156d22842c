/*
 * Converts between UTF-8 and code points. Decoding takes one code at a time off the front of the
 * view; a malformed sequence costs only its first byte, so reading resumes at the next.
 */
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace korvel {
namespace {

constexpr char32_t replacement = 0xfffd;

bool IsTrailByte(char byte) {
    return (byte & 0xc0) == 0x80;
}

char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xe2 begins with three set bits, so two bytes follow. A stray trail byte begins with one,
    // which gives zero and is refused.
    const auto trailLength = static_cast<size_t>(std::countl_one(lead) - 1);
    if (trailLength < 1 || trailLength > std::min<size_t>(3, text.size())) return replacement;
    const std::string_view trail = text.substr(0, trailLength);
    if (!std::ranges::all_of(trail, IsTrailByte)) return replacement;

    // The mask keeps the lead's payload: e2 80 a6 starts with 2, then becomes 0x80 and 0x2026.
    char32_t code = lead & (0x3f >> trailLength);
    for (const char byte : trail) code = code << 6 | (byte & 0x3f);
    text.remove_prefix(trailLength);
    return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCode(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
    static constexpr char32_t leadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t code : codes) {
        // Each limit passed adds a trail byte, so 0x2026 gets two.
        int trailLength = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(leadMarks[trailLength] | code >> 6 * trailLength);
        while (trailLength-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * trailLength & 0x3f));
    }
    return text;
}

}  // namespace korvel
