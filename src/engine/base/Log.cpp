/*
 * Sends each message to the error stream and then to the listeners, one message at a time under a
 * single lock. The threshold belongs to the printer alone, so listeners also get the lines that it
 * leaves out.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace korvel::Log {
namespace {

struct State {
    State() { printer.set_pattern("%^%l%$: %v"); }

    std::mutex mutex;
    spdlog::logger printer{"korvel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const std::function<void(Level, std::string_view)>*> listeners;
};

State& TheState() {
    static State state;
    return state;
}

spdlog::level::level_enum PrinterLevel(Level level) {
    // The order must follow that of `Level`, whose number is the index.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err};
    return levels.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.printer.log(PrinterLevel(level), message);
    // The lock is still held here and is not recursive, so a listener must not write to the log
    // itself.
    for (const auto* listener : state.listeners) (*listener)(level, message);
}

void SetThreshold(Level level) {
    TheState().printer.set_level(PrinterLevel(level));
}

void StopPrinting() {
    TheState().printer.set_level(spdlog::level::off);
}

void Fatal(std::string_view message) {
    Write(Level::Error, message);
    std::abort();
}

Listener::Listener(std::function<void(Level, std::string_view)> onLine)
    : onLine(std::move(onLine)) {
    const std::scoped_lock lock(TheState().mutex);
    // The list holds the member's address, which the destructor takes out under the same lock, so
    // no message can be on its way to it by then.
    TheState().listeners.push_back(&this->onLine);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheState().mutex);
    std::erase(TheState().listeners, &onLine);
}

}  // namespace korvel::Log
