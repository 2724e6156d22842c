/*
 * Builds both store links from the settings, percent-encoding the ids so that special characters
 * cannot break the query.
 */
#include "game/menu/AppStore.h"

#include "engine/io/http/Form.h"

namespace korvel {

std::string AppStore::GamePage() const {
    return storeHost + "/store/apps/details?id=" + PercentEncode(packageName);
}

std::string AppStore::DeveloperPage() const {
    return storeHost + "/store/apps/dev?id=" + PercentEncode(developerId);
}

}  // namespace korvel
