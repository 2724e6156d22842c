/*
 * Loads the assets folder into memory as a sorted list of sources, named by their paths relative
 * to it. The rest of the bake works from these texts.
 */
#include "bake/Source.h"

#include <algorithm>
#include <filesystem>

#include "bake/Disk.h"

namespace korvel::bake {

namespace fs = std::filesystem;

std::string Source::Name() const {
    return fs::path(file).replace_extension();
}

std::string Source::Ending() const {
    return fs::path(file).extension();
}

std::vector<Source> ReadSources(const std::string& folder) {
    std::vector<Source> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.filename().native().starts_with('.')) continue;
        sources.push_back({path.lexically_relative(folder), ReadWhole(path)});
    }
    // Directories are listed in no particular order, while atlas keys depend on the order of their
    // drawings.
    std::ranges::sort(sources, {}, &Source::file);
    return sources;
}

}  // namespace korvel::bake
