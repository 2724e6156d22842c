#pragma once

#include <concepts>
#include <string>

/// Numbers as the player sees them. Halves round away from zero, which fmt does not do, and what
/// rounds to zero has no sign.
namespace korvel::Numbers {

/// Any number, by its shortest decimal digits: the float 0.35 is a half although it lies below one.
struct Decimal {
    Decimal(std::integral auto value) : digits(std::to_string(value)) {}
    Decimal(float value);
    Decimal(double value);

    std::string digits;
};

/// As it is, by its shortest digits and with no grouping: "12.5", "400", "0.1".
std::string General(const Decimal& value);
/// "1,234,568"
std::string N0(const Decimal& value);
/// "1234568"
std::string F0(const Decimal& value);
/// "12.3"
std::string F1(const Decimal& value);
/// "12.35"
std::string F2(const Decimal& value);
/// At least two digits: "07".
std::string TwoDigits(const Decimal& value);

/// 0.5 gives 0, and both 1.5 and 2.5 give 2. Beyond an int's range it gives the nearest end.
int RoundHalfToEven(double value);

}  // namespace korvel::Numbers
