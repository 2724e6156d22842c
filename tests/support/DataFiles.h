#pragma once

#include <fstream>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace korvel {

/// Puts bytes in the data folder behind the game's back.
inline void PutDataFile(const std::string& file, const std::string& bytes) {
    std::ofstream(DataFolder::PathOf(file), std::ios::binary) << bytes;
}

inline std::optional<std::string> DataFile(const std::string& file) {
    return ReadFile(DataFolder::PathOf(file));
}

}  // namespace korvel
