#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every fuzz target has before its first input: the game's resources, an empty data folder,
/// a log that prints only errors, and an abort on any error, since outside text must never cause
/// one.
namespace korvel::fuzz {

void SetUp();
/// Removes everything that the last input left in the data folder.
void EmptyDataFolder();
/// The path of the data folder.
const std::string& DataFolderPath();

inline std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace korvel::fuzz
