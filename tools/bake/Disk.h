#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Both throw when the disk refuses.

namespace korvel::bake {

std::string ReadWhole(const std::filesystem::path& path);

/// Makes the folders that it needs. No other process ever sees half of the file.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace korvel::bake
