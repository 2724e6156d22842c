/*
 * Checks the two ways of rounding side by side: numbers made into text round halves away from
 * zero, while RoundHalfToEven takes them to the even neighbour, so 2.5 is shown as 3 but rounds to
 * 2.
 */
#include "engine/base/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace korvel::Numbers {
namespace {

TEST(Numbers, ShownHalvesRoundAwayFromZero) {
    // Halves are judged by the decimal as written: 0.35f is stored slightly below 0.35 and still
    // gives 0.4. Zero never keeps a minus, and NaN shows as 0. INT64_MAX must not pass through a
    // double, which can't hold it exactly.
    const std::pair<std::string, std::string> cases[] = {
        {F0(0.5f), "1"},
        {F0(2.5f), "3"},
        {F0(-2.5f), "-3"},
        {F0(-0.4f), "0"},
        {F0(1234567), "1234567"},
        {F0(NAN), "0"},
        {F1(0.35f), "0.4"},
        {F1(9.95f), "10.0"},
        {F1(3), "3.0"},
        {F2(2.675), "2.68"},
        {F2(-0.004f), "0.00"},
        {N0(999), "999"},
        {N0(999.5f), "1,000"},
        {N0(-123456), "-123,456"},
        {N0(INT64_MAX), "9,223,372,036,854,775,807"},
        {General(12.5f), "12.5"},
        {General(0.1f), "0.1"},
        {General(400.0f), "400"},
        {General(-0.0f), "0"},
        {General(-3.25f), "-3.25"},
        {General(1234567), "1234567"},
        {General(NAN), "0"},
        {TwoDigits(7), "07"},
        {TwoDigits(-6.5f), "-07"},
        {TwoDigits(123), "123"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(Numbers, RoundsHalvesToEven) {
    // A value beyond int is held at INT_MAX, since converting it directly would be undefined.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},
                                            {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfToEven(value), expected) << value;
}

}  // namespace
}  // namespace korvel::Numbers
