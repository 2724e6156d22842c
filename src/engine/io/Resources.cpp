/*
 * Finds and reads the shipped content below one folder, and settles the names of its files. PathOf
 * puts the current folder before a name; Has and Read go through it, while List walks the same
 * folder and returns names that both accept. FileName and ResolveName work on names alone and do
 * not touch the disk.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/io/Files.h"

namespace korvel {

namespace fs = std::filesystem;

const std::string& FileName::Kept(std::string_view file) {
    // A few thousand names at most, never let go, so that a name's address stays put.
    static std::mutex guard;
    // A std::set does not move its strings when others are added, so the reference holds after the
    // lock is released. Equal names share one address, which lets two FileNames be compared by
    // pointer.
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(guard);
    const auto found = names.find(file);
    return found != names.end() ? *found : *names.emplace(file).first;
}

void ContentError(const Place& place, std::string_view field, std::string_view reason) {
    Log::Error("assets/{}:{}: {}: {}", place.file, place.line, field, reason);
}

std::string ResolveName(std::string_view name, std::string_view file) {
    if (!name.starts_with("./") && !name.starts_with("../")) return std::string(name);
    // Every instance of a tree names the same things from the same file, and working out a
    // path is much slower than remembering it.
    thread_local std::unordered_map<std::string, std::string> resolved;
    std::string key = fmt::format("{}\n{}", file, name);
    if (const auto known = resolved.find(key); known != resolved.end()) return known->second;
    // From "ui/menu/a.xml", "./b.xml" becomes "ui/menu/b.xml" and "../b.xml" becomes "ui/b.xml".
    std::string full = (fs::path(file).parent_path() / name).lexically_normal().generic_string();
    return resolved.emplace(std::move(key), std::move(full)).first->second;
}

std::string Resources::DefaultFolder() {
    std::error_code error;
    // If the link cannot be read, its path is empty and the result is the relative "resources".
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "resources";
}

std::string Resources::PathOf(std::string_view file) {
    return fmt::format("{}/{}", Current().folder, file);
}

bool Resources::Has(std::string_view file) {
    std::error_code error;
    return fs::is_regular_file(PathOf(file), error);
}

std::optional<std::string> Resources::Read(std::string_view file) {
    return ReadFile(PathOf(file));
}

std::vector<std::string> Resources::List(std::string_view ending) {
    const fs::path root = Current().folder;
    std::vector<std::string> files;
    std::error_code error;
    // A root that cannot be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
        if (entry.path().native().ends_with(ending) && entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directories are walked in no set order, so sorting keeps the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace korvel
