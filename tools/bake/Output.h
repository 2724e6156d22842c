#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "bake/Job.h"

namespace korvel::bake {

/// The resources folder, with a manifest of the job that made each of its files.
class Output {
public:
    explicit Output(std::filesystem::path folder);

    /// Runs the job unless its files are already there. Several threads may call this at once.
    void Update(const Job& job);

    /// Removes the files of the last bake that no job made this time, and saves the manifest.
    void Finish();

private:
    bool KeepFilesOf(const std::string& key);
    /// Should this bake be interrupted, the next must not trust what it finds.
    void DisownOldFiles() const;
    void Remove(const std::filesystem::path& file) const;

    std::filesystem::path folder;
    std::multimap<std::string, std::string> oldFilesByKey;
    std::mutex mutex;
    bool isChanging = false;
    std::map<std::string, std::string> keyByFile;
};

}  // namespace korvel::bake
