#pragma once

#include <string>
#include <vector>

namespace korvel::bake {

/// A file of the assets folder.
struct Source {
    /// Below that folder, with its ending.
    std::string file;
    std::string text;

    /// The path without its ending, which is how other files name it.
    std::string Name() const;
    std::string Ending() const;
};

/// Every file below the folder except the hidden ones, sorted.
std::vector<Source> ReadSources(const std::string& folder);

}  // namespace korvel::bake
