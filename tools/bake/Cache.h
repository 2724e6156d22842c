#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "bake/Bundle.h"
#include "bake/Source.h"

namespace korvel::bake {

/// A digest of all that a result is made from, and of the bake's own version.
std::string KeyOf(std::string_view inputs);
std::string KeyOf(const Source& source);

/// Results that took time to make, kept by key. Any number of bakes may share it at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// "korvel-bake" in the user's cache folder.
    static std::filesystem::path DefaultFolder();

    /// What is kept under the key, or else what `make` gives, which is then kept.
    Bundle Obtain(const std::string& key, const std::function<Bundle()>& make) const;

    /// If this bake has added to the cache, drops the oldest entries beyond a gigabyte.
    void Prune() const;

private:
    std::filesystem::path folder;
    mutable std::atomic<bool> hasGrown = false;
};

}  // namespace korvel::bake
