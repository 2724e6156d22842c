/*
 * Builds store addresses from settings, taking either a bare id or a whole link. A link's known
 * prefix is cut off before the id is percent-encoded, so that one address is never wrapped inside
 * another.
 */
#include "game/core/publisher/AppStore.h"

#include <algorithm>

#include "engine/io/http/Form.h"

namespace korvel {
namespace {

constexpr const char* detailsPath = "/store/apps/details?id=";
constexpr const char* numberedDeveloperPath = "/store/apps/dev?id=";
constexpr const char* namedDeveloperPath = "/store/apps/developer?id=";

std::string Without(std::string text, const std::string& piece) {
    // Searches on from the place just erased, so pieces in a row all go: "ababc" without "ab"
    // leaves "c". An empty piece would loop forever.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
    return text;
}

bool HasDigit(std::string_view text) {
    return std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

}  // namespace

std::string AppStore::GamePage() const {
    return DetailsPage(packageName);
}

std::string AppStore::DeveloperPage() const {
    return storeHost + numberedDeveloperPath + PercentEncode(developerId);
}

std::string AppStore::PackageOf(const std::string& link) const {
    return Without(link, storeHost + detailsPath);
}

std::string AppStore::DetailsPage(const std::string& link) const {
    const std::string prefix = storeHost + detailsPath;
    return link.starts_with(prefix) ? link : prefix + PercentEncode(PackageOf(link));
}

std::string AppStore::PublisherPage(const std::string& link) const {
    if (link.starts_with(storeHost + namedDeveloperPath)) return link;
    const std::string id = Without(link, storeHost + numberedDeveloperPath);
    // The bare id 12345 goes to the numbered path, a name without digits to the named one. A
    // numbered link is cut to its number and rebuilt unchanged.
    return storeHost + (HasDigit(id) ? numberedDeveloperPath : namedDeveloperPath) +
           PercentEncode(id);
}

}  // namespace korvel
