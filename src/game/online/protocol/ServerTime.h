#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// A date and time on the wall, with no zone, as `Environment::LocalSeconds` counts it.
struct ServerTime {
    /// Reads "yyyyMMddHHmmss", ignoring whatever follows. Nothing unless that is a real moment.
    static std::optional<ServerTime> Parse(std::string_view text);

    /// "yyyyMMddHHmmss"
    std::string Text() const;
    /// "dd/MM/yyyy"
    std::string DayFirst() const;
    /// "MM/dd/yyyy"
    std::string MonthFirst() const;

    int64_t seconds = 0;
};

}  // namespace korvel
