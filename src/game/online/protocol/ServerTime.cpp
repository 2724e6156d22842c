/*
 * Converts between 14-digit text and a count of seconds, and writes dates for display. Both
 * directions use UTC functions, so the device's time zone never shifts the result.
 */
#include "game/online/protocol/ServerTime.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/base/Strings.h"

namespace korvel {

std::optional<ServerTime> ServerTime::Parse(std::string_view text) {
    text = text.substr(0, 14);
    // Checked before any number is read, which lets the lambda below dereference its result.
    if (text.size() < 14 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto number = [&](size_t at, size_t digits) {
        return *ParseNumber<int>(text.substr(at, digits));
    };
    // Months count from 0 and years from 1900 here, so "202403" becomes 2 and 124.
    std::tm parts{.tm_sec = number(12, 2),
                  .tm_min = number(10, 2),
                  .tm_hour = number(8, 2),
                  .tm_mday = number(6, 2),
                  .tm_mon = number(4, 2) - 1,
                  .tm_year = number(0, 4) - 1900};
    // An impossible date is carried over into the next month, and so reads differently.
    const ServerTime time{timegm(&parts)};
    // "20230230120000" would come back as "20230302120000", and is therefore refused.
    return time.Text() == text ? std::optional(time) : std::nullopt;
}

std::string ServerTime::Text() const {
    return fmt::format("{:%Y%m%d%H%M%S}", fmt::gmtime(seconds));
}

std::string ServerTime::DayFirst() const {
    return fmt::format("{:%d/%m/%Y}", fmt::gmtime(seconds));
}

std::string ServerTime::MonthFirst() const {
    return fmt::format("{:%m/%d/%Y}", fmt::gmtime(seconds));
}

}  // namespace korvel
