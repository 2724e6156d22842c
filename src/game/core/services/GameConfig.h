#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

/// How a publisher identifies the game, for `ReadSettings`.
struct GameConfig {
    void Fields(FieldVisitor& field) {
        field("packageName", packageName);
        field("version", version);
        field("storeLinkPrefix", storeLinkPrefix);
    }

    std::string UrlRate() const { return storeLinkPrefix + packageName; }
    std::string UrlMore() const { return UrlRate(); }
    /// The label of the game's analytics.
    std::string LOG_GA() const { return packageName + " " + version; }

    std::string packageName;
    std::string version;
    std::string storeLinkPrefix;
};

}  // namespace korvel
