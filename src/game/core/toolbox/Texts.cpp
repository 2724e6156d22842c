/*
 * Small helpers that pick digits out of text, check its outer brackets and handle letter case.
 */
#include "game/core/toolbox/Texts.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"

namespace korvel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Reads only the first run of digits, without a sign: "a12b3" gives 12 and "-5" gives 5. What
// cannot be parsed gives 0.
int Extension::ConvertStringToInt(std::string_view text) {
    const auto first = std::ranges::find_if(text, IsDigit);
    const auto last = std::find_if_not(first, text.end(), IsDigit);
    return ParseNumber<int>({first, last}).value_or(0);
}

std::string Extension::RemoveDigits(std::string_view text) {
    std::string rest(text);
    std::erase_if(rest, IsDigit);
    return rest;
}

// Looks only at the first and last characters after trimming; what lies between is not parsed.
bool Extension::IsValidJson(std::string_view text) {
    text = Trim(text);
    return (text.starts_with('{') && text.ends_with('}')) ||
           (text.starts_with('[') && text.ends_with(']'));
}

std::string MyUtils::ToUpper(std::string text) {
    // In UTF-8 these letters share a first byte, and their cases lie as far apart as in ASCII.
    constexpr char accentLead = '\xc3';
    char before = 0;
    for (char& c : text) {
        // Excludes the division sign, which lies among the small letters. The range stops before
        // ÿ, whose capital is not in this block.
        const bool isAccented = before == accentLead && c >= '\xa0' && c <= '\xbe' && c != '\xb7';
        if (isAccented || (c >= 'a' && c <= 'z')) c = static_cast<char>(c - ('a' - 'A'));
        before = c;
    }
    return text;
}

bool MyUtils::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace korvel
