/*
 * Rounds numbers as text, working on their shortest decimal digits instead of the binary value.
 * `Decimal` obtains the digits; `Format` sets the sign aside, has `RoundedDigits` round the rest,
 * then pads, places the point and groups.
 */
#include "engine/base/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

namespace korvel::Numbers {
namespace {

template <class T>
std::string ShortestDigits(T value) {
    // Infinity and NaN have no digits to round.
    if (!std::isfinite(value)) return "0";
    // Fixed notation can be long: 1e308 alone takes 309 digits.
    std::array<char, 400> digits;
    return {digits.begin(),
            std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

// Carries from the right: "199" becomes "200", and "99" runs out of digits as "00" and gains a
// leading 1.
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of an unsigned number up to the last place kept, without the point.
std::string RoundedDigits(std::string_view number, size_t places) {
    const size_t point = std::min(number.find('.'), number.size());
    std::string fraction(number.substr(std::min(point + 1, number.size())));
    // Keeps one digit beyond the last place, which alone decides the rounding. With two places
    // "12.345" leaves "1234" and a 5, so the result is "1235".
    fraction.resize(places + 1, '0');
    std::string digits = std::string(number.substr(0, point)) + fraction.substr(0, places);
    if (fraction.back() >= '5') AddOne(digits);
    return digits;
}

struct Style {
    size_t places = 0;
    size_t leastDigits = 1;
    bool grouped = false;
};

std::string Format(std::string_view number, Style style) {
    const bool negative = number.starts_with('-');
    std::string text = RoundedDigits(number.substr(negative ? 1 : 0), style.places);
    // Tested after rounding, so that -0.4 with no places gives "0" and not "-0".
    const bool isZero = text.find_first_not_of('0') == text.npos;
    if (text.size() < style.leastDigits) text.insert(0, style.leastDigits - text.size(), '0');

    const size_t whole = text.size() - style.places;
    if (style.places > 0) text.insert(whole, ".");
    // Works from the right, so that an insertion does not shift the places still to come:
    // "1234568" gets its commas at 4, then at 1.
    for (size_t end = whole; style.grouped && end > 3; end -= 3) text.insert(end - 3, ",");
    return negative && !isZero ? "-" + text : text;
}

}  // namespace

Decimal::Decimal(float value) : digits(ShortestDigits(value)) {}

Decimal::Decimal(double value) : digits(ShortestDigits(value)) {}

std::string General(const Decimal& value) {
    if (value.digits.find_first_not_of("-0.") == std::string::npos) return "0";
    return value.digits;
}

std::string N0(const Decimal& value) {
    return Format(value.digits, {.grouped = true});
}

std::string F0(const Decimal& value) {
    return Format(value.digits, {});
}

std::string F1(const Decimal& value) {
    return Format(value.digits, {.places = 1});
}

std::string F2(const Decimal& value) {
    return Format(value.digits, {.places = 2});
}

std::string TwoDigits(const Decimal& value) {
    return Format(value.digits, {.leastDigits = 2});
}

int RoundHalfToEven(double value) {
    // A NaN would pass through the clamp, and converting it to an int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

}  // namespace korvel::Numbers
