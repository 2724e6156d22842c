#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace korvel {

/// A line of a content file, for telling its author what is wrong.
struct Place {
    /// Below `assets/`, with its ending.
    std::string file;
    int line = 0;
};

/// Logs an error as "assets/file:line: field: reason".
void ContentError(const Place& place, std::string_view field, std::string_view reason);

/// The full name of what `file` calls `name`, which may begin with "./" or "../".
std::string ResolveName(std::string_view name, std::string_view file);

/// The baked content that ships with the game. Files are given by their path in it.
class Resources : public Service<Resources> {
public:
    explicit Resources(std::string folder) : folder(std::move(folder)) {}

    /// The folder "resources" beside the running program.
    static std::string DefaultFolder();

    static std::string PathOf(std::string_view file);
    static bool Has(std::string_view file);
    static std::optional<std::string> Read(std::string_view file);
    /// Every file with this ending, sorted.
    static std::vector<std::string> List(std::string_view ending);

private:
    std::string folder;
};

}  // namespace korvel
