#pragma once

#include <fstream>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"

namespace korvel {

/// The preferences are written by a thread of their own; what a test reads or puts beside them
/// follows their latest write.
inline void SettlePrefs() {
    if (Prefs::Exists()) Prefs::Current().Wait();
}

/// Puts bytes in the data folder behind the game's back.
inline void PutDataFile(const std::string& file, const std::string& bytes) {
    SettlePrefs();
    std::ofstream(DataFolder::PathOf(file), std::ios::binary) << bytes;
}

inline std::optional<std::string> DataFile(const std::string& file) {
    SettlePrefs();
    return ReadFile(DataFolder::PathOf(file));
}

}  // namespace korvel
