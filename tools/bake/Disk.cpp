/*
 * Reads and writes files in one piece and turns failures into exceptions. A write goes to a draft
 * beside its target, which is then renamed over it.
 */
#include "bake/Disk.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "engine/io/Files.h"

namespace korvel::bake {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.native());
    return std::move(*bytes);
}

void WriteWhole(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The thread id keeps simultaneous writers of one path from sharing a draft, and the shared
    // folder keeps the rename within one file system.
    const std::string draft = fmt::format("{}.{}.part", path.native(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes, so a full disk shows in the check below.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.native());
    }
    fs::rename(draft, path);
}

}  // namespace korvel::bake
