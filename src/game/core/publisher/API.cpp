/*
 * Brings up the remote configuration and then the ads, in a fixed order: check dependencies,
 * install defaults, fetch, read the settings, create the ad managers. The last two steps follow a
 * failed fetch as well, working from whatever value is then in force. The static functions are the
 * game's way in and pass their work to the one `Instance`, to stored preferences or to the
 * platform. Ad calls made before the managers exist find an empty `MainAds` and fall through.
 */
#include "game/core/publisher/API.h"

#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "game/core/publisher/AppStore.h"
#include "game/core/publisher/MobileAdsManager.h"
#include "game/core/publisher/VideoAdsManager.h"
#include "game/core/services/LongLived.h"
#include "platform/Analytics.h"
#include "platform/Links.h"
#include "platform/RemoteConfig.h"

namespace korvel {
namespace {

using APIExtention::CorrectString;

constexpr const char* removeAdsKey = "IsRemoveAds";

std::string_view Describe(FetchStatus status) {
    switch (status) {
        case FetchStatus::success: return "Remote data loaded and ready.";
        case FetchStatus::throttled: return "Fetch throttled.";
        case FetchStatus::pending: return "Latest Fetch call still pending.";
        case FetchStatus::error: break;
    }
    return "Fetch failed for unknown reason";
}

}  // namespace

std::string APIExtention::CorrectString(std::string text) {
    std::erase(text, '\r');
    return text;
}

void API::Fields(FieldVisitor& field) {
    field("Prefix", Prefix);
    field("IsEnableDebug", IsEnableDebug);
    field("IsUseRemoteData", IsUseRemoteData);
    field("IsShowFullOnPause", IsShowFullOnPause);
    field("AndroidApiInfor", AndroidApiInfor);
}

void API::OnCreate() {
    BecomeLongLived(Instance, *this);
}

void API::Start() {
    // A second component that did not become `Instance` stops here, so it starts no fetch and adds
    // no ad managers.
    if (Instance != this) return;
    RemoteConfig::Current().CheckDependencies(
        {*this, [this](bool available) { OnRemoteInitCompleted(available); }});
}

void API::OnRemoteInitCompleted(bool available) {
    // Stopping here, or with `IsUseRemoteData` off, means `InitAds` never runs: `MainAds` stays
    // empty and `ShowFull` calls back at once.
    if (!available) return Log::Warning("The remote configuration is not available");
    InitDefault();
    if (IsUseRemoteData) FetchData();
}

void API::InitDefault() {
    RemoteConfig::Values defaults{{GetKey(), ToJson(AndroidApiInfor)}};
    // Listeners get the map itself and can add or replace entries, which works only until it is
    // moved away on the next line.
    OnSetDefault->Emit(defaults);
    RemoteConfig::Current().SetDefaults(std::move(defaults));
}

void API::FetchData() {
    ApiDebug("Fetching data...");
    const auto complete = [this](FetchStatus status) {
        // Fetched values have to be activated before the signal and `InitAPI`, since both may lead
        // to reading them.
        if (status == FetchStatus::success) RemoteConfig::Current().Activate();
        ApiDebug(Describe(status));
        // Set before the signal, so a listener that asks `IsRemoteFetchCompleted` is told true.
        fetchCompleted = true;
        OnFetchCompleted->Emit();
        InitAPI();
        InitAds();
    };
    RemoteConfig::Current().Fetch({*this, complete});
}

void API::InitAPI() {
    const std::string text = RemoteValue(GetKey());
    ApiDebug(GetKey() + ": " + text);
    const std::optional<ApiInfor> read = FromJson<ApiInfor>(text);
    if (!read) Log::Warning("Cannot read the remote value {}; using the default", GetKey());
    // The fallback is all or nothing: text that cannot be read gives way to the whole of
    // `AndroidApiInfor`.
    apiInfor = read.value_or(AndroidApiInfor);
}

void API::InitAds() {
    MainAds = node().Add<MobileAdsManager>();
    MainAds->InitAds(apiInfor);
    if (apiInfor.VideoAdsId.empty()) return;
    VideoAds = node().Add<VideoAdsManager>();
    VideoAds->Init(apiInfor.VideoAdsId);
}

void API::OnBackground(bool away) {
    // The exchange comes last, so the flag is used up only on a return that would otherwise show
    // an ad. One flagged return passes quietly, and the next one shows an interstitial again.
    if (!away && IsShowFullOnPause && !std::exchange(IsShowingAdsReturn, false)) ShowFull();
}

void API::ShowBanner() {
    // Remembered even while there are no ads, because `MobileAdsManager` checks it when an ad
    // finishes loading.
    Instance->bannerShowing = true;
    if (!IsRemoveAds() && Instance->MainAds) Instance->MainAds->ShowBanner();
}

void API::HideBanner() {
    Instance->bannerShowing = false;
    if (Instance->MainAds) Instance->MainAds->HideBanner();
}

void API::ShowFull(Callback<> onClosed) {
    if (IsRemoveAds() || !Instance->MainAds) return onClosed();
    Instance->MainAds->ShowInterstitial(std::move(onClosed));
}

bool API::IsRewardLoaded() {
    const API& api = *Instance;
    if (!api.MainAds) return false;
    // Asking is not free of effects: if the first network has no video ready, the question can
    // make it request one. The second network is asked only then.
    return api.MainAds->IsRewardLoaded() || (api.VideoAds && api.VideoAds->IsVideoAvailable());
}

void API::ShowReward(Callback<bool> onClosed) {
    const API& api = *Instance;
    if (!api.MainAds) return;
    if (api.MainAds->IsRewardLoaded()) {
        api.MainAds->ShowReward(std::move(onClosed));
    } else if (api.VideoAds && api.VideoAds->IsVideoAvailable()) {
        api.VideoAds->ShowRewardedAd(std::move(onClosed));
    }
}

bool API::IsRemoveAds() {
    return Prefs::GetInt(removeAdsKey) == 1;
}

void API::SetRemoveAds(bool removed) {
    Prefs::SetInt(removeAdsKey, removed ? 1 : 0);
}

std::string API::RemoteValue(const std::string& key) {
    return CorrectString(RemoteConfig::Current().Get(key));
}

void API::LogEvent(std::string_view event, std::string_view parameter, std::string_view value) {
    Analytics::Current().Record(event, parameter, value);
}

void API::OpenURL(const std::string& address) {
    Links::Open(CorrectString(address));
}

void API::GotoStore() {
    // Set before the game goes to the background, so that `OnBackground` does not greet the
    // returning player with an interstitial.
    Instance->IsShowingAdsReturn = true;
    const std::string link = CorrectString(Instance->apiInfor.StoreLink);
    Log::Info("Link:{}", link);
    OpenURL(ReadSettings<AppStore>().PublisherPage(link));
}

void API::GotoGame() {
    Instance->IsShowingAdsReturn = true;
    OpenURL(ReadSettings<AppStore>().DetailsPage(CorrectString(Instance->apiInfor.BundleId)));
}

void API::ApiDebug(std::string_view text) {
    // Silent while there is no `Instance`, so it may be called at any time.
    if (Instance && Instance->IsEnableDebug) Log::Debug("{}", text);
}

void API::DeleteAllPlayerPref() {
    Prefs::DeleteAll();
}

REGISTER_COMPONENT(API);

}  // namespace korvel
