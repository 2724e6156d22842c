#pragma once

#include <optional>
#include <string>

namespace korvel {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace korvel
