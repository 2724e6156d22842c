/*
 * Reads a whole file in chunks of 16384 bytes.
 */
#include "engine/io/Files.h"

#include <array>
#include <fstream>

namespace korvel {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 16384> chunk;
    while (file) {
        file.read(chunk.data(), chunk.size());
        bytes.append(chunk.data(), static_cast<size_t>(file.gcount()));
    }
    // Only a read that ran into the end sets eof; a failed open does not.
    return file.eof() ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace korvel
