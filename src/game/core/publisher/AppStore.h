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

    // These take a bare id or a whole link of this store.
    std::string PackageOf(const std::string& link) const;
    std::string DetailsPage(const std::string& link) const;
    std::string PublisherPage(const std::string& link) const;

    std::string storeHost = "https://store.example";
    std::string packageName = "korvel";
    std::string developerId = "korvel";
};

}  // namespace korvel
