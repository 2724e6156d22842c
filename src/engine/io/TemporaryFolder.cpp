/*
 * Makes a uniquely named folder below the system's temporary directory, and ignores errors when
 * removing it.
 */
#include "engine/io/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace korvel {

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "korvel-XXXXXX") {
    // mkdtemp replaces the X's inside path itself.
    if (!mkdtemp(path.data())) Log::Fatal("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace korvel
