#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "platform/local/LocalAnalytics.h"

namespace korvel {

/// What the game has told its analytics so far, an event a line; nothing before its first.
inline std::string LoggedEvents() {
    return ReadFile(DataFolder::PathOf(LocalAnalytics::file)).value_or("");
}

/// How many times the text stands in the events, wherever in a line.
inline size_t TimesLogged(std::string_view text) {
    const std::string events = LoggedEvents();
    size_t count = 0;
    for (size_t at = events.find(text); at != std::string::npos; at = events.find(text, at + 1))
        ++count;
    return count;
}

}  // namespace korvel
