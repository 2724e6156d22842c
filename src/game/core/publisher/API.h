#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"
#include "game/core/publisher/ApiInfor.h"

namespace korvel {

class MobileAdsManager;
class VideoAdsManager;

/// Connects the game to its publisher: remote values, ads, analytics and links. Until the run's one
/// fetch has ended there are no ads and no values.
///     API::ShowReward({*this, [this](bool watched) { CompleteVideo(watched); }});
class API : public Component {
public:
    static inline Ref<API> Instance;

    /// A screen that shows the banner while it is open needs only a `<BannerAd/>`.
    static void ShowBanner();
    static void HideBanner();
    /// Calls back exactly once: at once if no interstitial is due, else a frame after it closes.
    static void ShowFull(Callback<> onClosed = {});
    static bool IsRewardLoaded();
    /// Tells whether the video was watched to its end. Without a video it never calls back.
    static void ShowReward(Callback<bool> onClosed);

    /// Stops banners and interstitials, but not videos.
    static bool IsRemoveAds();
    static void SetRemoveAds(bool removed);

    static bool IsRemoteFetchCompleted() { return Instance && Instance->fetchCompleted; }
    /// Empty for a key that has no value.
    static std::string RemoteValue(const std::string& key);

    static void LogEvent(std::string_view event, std::string_view parameter = {},
                         std::string_view value = {});

    /// Opens http and https addresses only.
    static void OpenURL(const std::string& address);
    /// The publisher's page in the store, and this game's, as the remote settings name them.
    static void GotoStore();
    static void GotoGame();

    static void ApiDebug(std::string_view text);
    static void DeleteAllPlayerPref();

    void Fields(FieldVisitor& field) override;
    std::string GetKey() const { return Prefix + "apiInfor_android"; }
    bool IsBannerShowing() const { return bannerShowing; }

    /// Once a run, for adding defaults before they are installed.
    static inline RunLocal<Signal<std::map<std::string, std::string>&>> OnSetDefault;
    /// Once a run, whatever came of the fetch, and before there are ads.
    static inline RunLocal<Signal<>> OnFetchCompleted;

    /// Empty until the fetch has ended.
    Ref<MobileAdsManager> MainAds;
    Ref<VideoAdsManager> VideoAds;
    /// The next return from the background follows a video or a store visit.
    bool IsShowingAdsReturn = false;
    bool IsShowFullOnPause = false;

private:
    void OnCreate() override;
    void Start() override;
    void OnBackground(bool away) override;

    void OnRemoteInitCompleted(bool available);
    void InitDefault();
    void FetchData();
    void InitAPI();
    void InitAds();

    std::string Prefix;
    bool IsEnableDebug = false;
    bool IsUseRemoteData = true;
    ApiInfor AndroidApiInfor;

    ApiInfor apiInfor;
    bool fetchCompleted = false;
    bool bannerShowing = true;
};

namespace APIExtention {

/// Drops carriage returns, which values pasted into a web form tend to bring.
std::string CorrectString(std::string text);

}  // namespace APIExtention
}  // namespace korvel
