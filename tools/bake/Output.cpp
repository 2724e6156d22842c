/*
 * Brings the resources folder up to date while redoing as little as possible: the last manifest
 * tells which files each key made, and a job whose files are all still there is skipped. Construct
 * it, call Update for the jobs, and call Finish once they have all returned. The old manifest's
 * map does not change after construction and is read without the lock, which guards the new map,
 * the flag and the writing of files.
 */
#include "bake/Output.h"

#include <algorithm>
#include <utility>

#include "bake/Disk.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace korvel::bake {
namespace {

namespace fs = std::filesystem;

/// Each line is a key, a tab and a file.
constexpr const char* manifestName = "manifest";

std::string ManifestLine(const std::string& key, const std::string& file) {
    return key + '\t' + file + '\n';
}

}  // namespace

Output::Output(fs::path resources) : folder(std::move(resources)) {
    fs::create_directories(folder);
    // Without a manifest nothing counts as kept, so each job runs.
    const std::string manifest = ReadFile(folder / manifestName).value_or("");
    for (const std::string_view line : Split(manifest, "\n")) {
        const std::vector<std::string_view> columns = Split(line, "\t");
        if (columns.size() == 2) oldFilesByKey.emplace(columns[0], columns[1]);
    }
}

void Output::Update(const Job& job) {
    if (KeepFilesOf(job.key)) return;
    // Made outside the lock, so that slow jobs can run side by side.
    const Bundle made = job.make();

    const std::scoped_lock lock(mutex);
    if (!std::exchange(isChanging, true)) DisownOldFiles();
    for (const auto& [file, bytes] : made) {
        WriteWhole(folder / file, bytes);
        keyByFile[file] = job.key;
    }
}

void Output::Finish() {
    for (const auto& [key, file] : oldFilesByKey) {
        // A job whose making failed has claimed nothing, so its files from last time go too,
        // unless another job made them.
        if (!keyByFile.contains(file)) Remove(file);
    }
    std::string manifest;
    for (const auto& [file, key] : keyByFile) manifest += ManifestLine(key, file);
    WriteWhole(folder / manifestName, manifest);
}

bool Output::KeepFilesOf(const std::string& key) {
    const auto [first, last] = oldFilesByKey.equal_range(key);
    const auto isThere = [&](const auto& entry) { return fs::exists(folder / entry.second); };
    // A key without files has to be refused explicitly, since all_of is true for an empty range.
    if (first == last || !std::all_of(first, last, isThere)) return false;

    const std::scoped_lock lock(mutex);
    for (auto entry = first; entry != last; ++entry) keyByFile[entry->second] = key;
    return true;
}

void Output::DisownOldFiles() const {
    std::string manifest;
    // Real keys start with the format version, so this one matches no job, yet the files stay
    // listed for a later Finish to remove.
    for (const auto& [key, file] : oldFilesByKey) manifest += ManifestLine("unknown", file);
    WriteWhole(folder / manifestName, manifest);
}

void Output::Remove(const fs::path& file) const {
    fs::remove(folder / file);
    // Removing a folder that still holds something fails and ends the climb. The path is relative,
    // so the climb stops before the resources folder itself.
    std::error_code notEmpty;
    fs::path parent = file.parent_path();
    while (!parent.empty() && fs::remove(folder / parent, notEmpty)) parent = parent.parent_path();
}

}  // namespace korvel::bake
