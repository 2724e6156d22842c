/*
 * Remembers moments and days as text in the preferences and compares them with the local clock.
 * TimestampOf and ParseTimestamp must keep the same format, or stored moments would no longer be
 * read.
 */
#include "game/core/time/Dates.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/base/Environment.h"
#include "engine/io/Prefs.h"

namespace korvel::MyUtils {
namespace {

int64_t Now() {
    return Environment::Current().LocalSeconds();
}

/// The environment's seconds are already local, so no time zone is applied to them.
std::tm CalendarOf(int64_t seconds) {
    return fmt::gmtime(static_cast<std::time_t>(seconds));
}

std::string TimestampOf(int64_t seconds) {
    return fmt::format("{:%Y##%m##%d %H*%M*%S}", CalendarOf(seconds));
}

/// Writing the moment out again refuses what `strptime` lets pass, such as 31 February.
std::optional<int64_t> ParseTimestamp(const std::string& text) {
    std::tm calendar{};
    if (!strptime(text.c_str(), "%Y##%m##%d %H*%M*%S", &calendar)) return std::nullopt;
    const int64_t seconds = timegm(&calendar);
    // The comparison also refuses text after the seconds, which strptime leaves unread.
    return TimestampOf(seconds) == text ? std::optional(seconds) : std::nullopt;
}

// The prefix keeps a day apart from a moment stored under the same name.
std::string DayKey(std::string_view name) {
    return fmt::format("CurrentDayData{}", name);
}

}  // namespace

void SetTimeNow(std::string_view key, std::optional<std::string_view> data) {
    Prefs::SetString(key, data ? std::string(*data) : TimestampOf(Now()));
}

TimeSpan GetTimeFromNow(std::string_view key) {
    if (const std::optional<int64_t> moment = ParseTimestamp(Prefs::GetString(key)))
        return {static_cast<double>(Now() - *moment)};
    // Reading therefore writes as well: this call returns zero, and later ones count from here.
    SetTimeNow(key);
    return {};
}

std::string GetDayNow() {
    return fmt::format("{:%m/%d/%Y}", CalendarOf(Now()));
}

std::string GetCurrentDay(std::string_view name) {
    return Prefs::GetString(DayKey(name));
}

void SetCurrentDay(std::string_view name) {
    Prefs::SetString(DayKey(name), GetDayNow());
}

// Compares for difference, not order, so a clock set back to another day also counts. It records
// nothing; SetCurrentDay has to follow once the thing is done.
bool IsNewDay(std::string_view name) {
    return GetCurrentDay(name) != GetDayNow();
}

}  // namespace korvel::MyUtils
