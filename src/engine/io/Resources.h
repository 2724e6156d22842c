#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace korvel {

/// The name of a content file, kept once however many places point into it: every element and
/// attribute of a tree carries one, and trees stay loaded while the game runs.
class FileName {
public:
    FileName() : name(&Kept("")) {}
    FileName(std::string_view file) : name(&Kept(file)) {}  // NOLINT(google-explicit-constructor)
    FileName(const std::string& file) : FileName(std::string_view(file)) {}  // NOLINT
    FileName(const char* file) : FileName(std::string_view(file)) {}         // NOLINT

    const std::string& Text() const { return *name; }
    operator const std::string&() const { return *name; }  // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return *name; }    // NOLINT(google-explicit-constructor)

    friend bool operator==(const FileName& a, const FileName& b) { return a.name == b.name; }
    friend bool operator==(const FileName& a, std::string_view b) { return *a.name == b; }
    friend bool operator==(const FileName& a, const std::string& b) { return *a.name == b; }
    friend bool operator==(const FileName& a, const char* b) { return *a.name == b; }

private:
    static const std::string& Kept(std::string_view file);

    const std::string* name;
};

/// A line of a content file, for telling its author what is wrong.
struct Place {
    /// Below `assets/`, with its ending.
    FileName file;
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

template <>
struct fmt::formatter<korvel::FileName> : fmt::formatter<std::string_view> {
    auto format(const korvel::FileName& file, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(file.Text(), context);
    }
};
