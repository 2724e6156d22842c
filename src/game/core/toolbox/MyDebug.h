#pragma once

#include "engine/base/Log.h"

/// Log lines that depend on a condition. Plain ones go straight to `Log`.
namespace korvel::MyDebug {

/// Warns unless the condition holds.
template <class... Args>
void Warning(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) Log::Warning(format, std::forward<Args>(args)...);
}

/// Logs an error unless the condition holds.
template <class... Args>
void Assert(bool condition, fmt::format_string<Args...> format = "Assertion failed",
            Args&&... args) {
    if (!condition) Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace korvel::MyDebug
