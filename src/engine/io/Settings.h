#pragma once

#include <optional>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace korvel {

/// Written by hand in the data folder, and never changed by the game. It is one flat object, of
/// which each reader takes the keys that it knows.
inline constexpr const char* settingsFile = "settings.json";

/// A record's own settings. It keeps its defaults when the file is absent or makes no sense.
template <class T>
T ReadSettings() {
    if (!DataFolder::Has(settingsFile)) return {};
    const std::string path = DataFolder::PathOf(settingsFile);
    const std::optional<T> settings = FromJson<T>(ReadFile(path).value_or(""));
    if (!settings) Log::Warning("Cannot read {}; using the defaults", path);
    return settings.value_or(T{});
}

}  // namespace korvel
