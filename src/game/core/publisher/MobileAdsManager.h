#pragma once

#include <map>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/core/publisher/ApiInfor.h"
#include "platform/AdNetwork.h"

namespace korvel {

/// Keeps an ad of each format loaded on the first network, and reports every step to analytics.
class MobileAdsManager : public Component {
public:
    void InitAds(const ApiInfor& settings);

    void ShowBanner();
    void HideBanner();
    bool IsBannerLoaded() const { return IsLoaded(AdFormat::banner); }

    void ShowInterstitial(Callback<> onClosed);
    bool IsInterstitialAds() const { return IsLoaded(AdFormat::interstitial); }

    /// Starts a load when there is no video.
    bool IsRewardLoaded();
    void ShowReward(Callback<bool> onClosed);

private:
    struct Slot {
        bool requesting = false;
        /// Since the last success.
        int reloads = 0;
    };

    bool IsLoaded(AdFormat format) const;
    /// The same, but asks for an ad if the format is in use and has none.
    bool HasOrRequests(AdFormat format);
    void Request(AdFormat format);
    AdRequest GetAdRequest(AdFormat format) const;

    void OnNotified(AdFormat format, AdEvent event);
    void OnLoaded(AdFormat format);
    void OnClosed(AdFormat format);
    void OnFailedToLoad(AdFormat format, const std::string& message);
    Routine FinishInterstitial(Callback<> onClosed);
    Routine FinishReward(Callback<bool> onClosed, bool rewarded);

    ApiInfor apiInfor;
    /// Only the formats that are in use.
    std::map<AdFormat, Slot> slots;
    Callback<> onInterstitialClosed;
    double lastTimeShowInterstitial = 0;
    Callback<bool> onRewardClosed;
    bool isRewardShowing = false;
    bool isRewarded = false;
};

}  // namespace korvel
