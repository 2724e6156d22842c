/*
 * Holds the list of games and deals them out to tiles. When the remote values have been fetched,
 * LoadMoregame reads the list and sets the flag that waiting tiles poll before they call GetGame.
 * Draw moves games from canUse to used, and MoregameLoaded keeps icons by package, so a tile gets
 * its picture at once if it is there and otherwise from a download.
 */
#include "game/online/publisher/MoregameManager.h"

#include "engine/base/Random.h"
#include "engine/io/Settings.h"
#include "engine/io/http/Http.h"
#include "engine/render/Pictures.h"
#include "game/core/publisher/API.h"
#include "game/core/services/LongLived.h"
#include "game/online/publisher/MoregameItemUi.h"

namespace korvel {

void MoregameManager::Fields(FieldVisitor& field) {
    field("AndroidMoregameInfors", AndroidMoregameInfors);
    field("icon", shippedIcons);
}

void MoregameManager::OnCreate() {
    if (!BecomeLongLived(Instance, *this)) return;
    for (const ShippedIcon& icon : shippedIcons) MoregameLoaded[icon.package] = icon.image;
    // The built-in list is registered as JSON under the same key that LoadMoregame reads.
    API::OnSetDefault->Connect(
        *this, [this](auto& defaults) { defaults[GetKey()] = ToJson(AndroidMoregameInfors); });
    API::OnFetchCompleted->Connect(*this, [this] { LoadMoregame(); });
}

void MoregameManager::LoadMoregame() {
    const std::string text = API::RemoteValue(GetKey());
    API::ApiDebug(GetKey() + ": " + text);
    const std::optional<MoregameInfors> read = FromJson<MoregameInfors>(text);
    if (!read) Log::Warning("Cannot read the remote value {}; using the default", GetKey());
    const MoregameInfors& list = read ? *read : AndroidMoregameInfors;

    // The store must be read before the search below, because GetPackage uses it to turn links
    // into packages.
    store = ReadSettings<AppStore>();
    feature = list.Feature;
    canUse = list.Moregames;
    const auto own = std::ranges::find_if(canUse, [this](const MoregameInfor& game) {
        return GetPackage(game) == store.packageName;
    });
    if (own != canUse.end()) canUse.erase(own);
    loaded = true;
    Log::Debug("{}", API::RemoteValue("testgiftcode1"));
}

std::string MoregameManager::GetPackage(const MoregameInfor& game) const {
    return store.PackageOf(APIExtention::CorrectString(game.GameLink));
}

std::optional<MoregameInfor> MoregameManager::Draw() {
    // Once canUse is empty, only the oldest used game returns to it, so the first random order
    // repeats: after B, C, A come B, C, A again.
    if (canUse.empty()) {
        if (used.empty()) return std::nullopt;
        canUse.push_back(used.front());
        used.pop_front();
    }
    const auto drawn =
        canUse.begin() + Random::Cosmetic().Range(0, static_cast<int>(canUse.size()));
    // The game is copied before the erase, which makes the iterator invalid.
    used.push_back(*drawn);
    canUse.erase(drawn);
    return used.back();
}

void MoregameManager::GetGame(MoregameItemUi& tile) {
    // If there is no game to draw, the tile keeps the one it had.
    tile.Infor = tile.IsFeature ? feature : Draw().value_or(tile.Infor);
    if (tile.Infor.IconLink.empty()) return;
    tile.IsLoading = true;
    const auto kept = MoregameLoaded.find(GetPackage(tile.Infor));
    if (kept != MoregameLoaded.end()) {
        tile.ApplyMoregameInfor(kept->second);
    } else {
        TryLoadGame(tile);
    }
}

void MoregameManager::TryLoadGame(MoregameItemUi& tile) {
    // The tile may be gone when the answer comes, so it is held by a Ref and the package is
    // copied. The icon is kept even then, for later tiles.
    const auto onAnswer = [this, waiting = Ref<MoregameItemUi>(tile),
                           package = GetPackage(tile.Infor)](const HttpAnswer& answer) {
        const Picture icon = answer.IsSuccess() ? KeepIcon(package, answer.body) : Picture();
        if (!waiting) return;
        waiting->IsLoading = false;
        if (icon) waiting->ApplyMoregameInfor(icon);
    };
    Http::Get(APIExtention::CorrectString(tile.Infor.IconLink), *this, onAnswer);
}

Picture MoregameManager::KeepIcon(const std::string& package, std::string_view bytes) {
    if (MoregameLoaded.contains(package)) return MoregameLoaded.at(package);
    // The map never shrinks, so its size gives each kept icon its own name: with two packages in
    // it, the next is "moregame2".
    Picture icon = Pictures::Decode(fmt::format("moregame{}", MoregameLoaded.size()), bytes);
    if (icon) MoregameLoaded[package] = icon;
    return icon;
}

void MoregameManager::OnClick(const MoregameItemUi& tile) const {
    if (!tile.Infor.GameLink.empty()) API::OpenURL(store.DetailsPage(GetPackage(tile.Infor)));
}

REGISTER_COMPONENT(MoregameManager);

}  // namespace korvel
