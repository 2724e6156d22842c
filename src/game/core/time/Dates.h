#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// Negative when the clock was set back.
struct TimeSpan {
    double TotalSeconds() const { return seconds; }
    double TotalMinutes() const { return seconds / 60; }
    double TotalHours() const { return seconds / 3600; }
    double TotalDays() const { return seconds / 86400; }

    double seconds = 0;
};

}  // namespace korvel

/// Moments and days remembered in the preferences, by the device's own clock.
namespace korvel::MyUtils {

/// Stores the present moment under the key, as "2026##12##17 16*04*18", or else the given text.
void SetTimeNow(std::string_view key, std::optional<std::string_view> data = std::nullopt);
/// The time since the moment under the key. A key that holds no moment starts its clock now.
TimeSpan GetTimeFromNow(std::string_view key);

/// Today, as "12/17/2026".
std::string GetDayNow();
/// The day on which a daily thing last happened; empty if it never did.
std::string GetCurrentDay(std::string_view name);
/// Notes that a daily thing happened today.
void SetCurrentDay(std::string_view name);
/// Whether a daily thing is due.
bool IsNewDay(std::string_view name);

}  // namespace korvel::MyUtils
