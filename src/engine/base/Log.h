#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The developer's log. An error means a fault in the program or its content, and fails tests;
/// what may go wrong in the world outside (a lost network, a damaged save) is a warning.
namespace korvel::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Lines below this level are not printed; listeners still hear them.
void SetThreshold(Level level);

/// For a program that prints what it hears in its own way.
void StopPrinting();

/// For a state that the program cannot go on from.
[[noreturn]] void Fatal(std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> onLine);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::function<void(Level, std::string_view)> onLine;
};

}  // namespace korvel::Log
