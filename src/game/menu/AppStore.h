#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

/// Where the game and its maker are in the app store, for `ReadSettings`.
struct AppStore {
    void Fields(FieldVisitor& field) {
        field("storeHost", storeHost);
        field("packageName", packageName);
        field("developerId", developerId);
    }

    std::string GamePage() const;
    std::string DeveloperPage() const;

    std::string storeHost = "https://store.example";
    std::string packageName = "korvel";
    std::string developerId = "korvel";
};

}  // namespace korvel
