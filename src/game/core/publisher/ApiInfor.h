#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

NAMED_ENUM(AdContentRating, None, G, PG, T, MA);

/// The publisher's settings, as the remote configuration gives them.
struct ApiInfor {
    void Fields(FieldVisitor& field) {
        field("BundleId", BundleId);
        field("StoreLink", StoreLink);
        field("IsUseBanner", IsUseBanner);
        field("IsUseInterstitial", IsUseInterstitial);
        field("IsUseReward", IsUseReward);
        field("AppId", AppId);
        field("BannerId", BannerId);
        field("InterstitialId", InterstitialId);
        field("RewardId", RewardId);
        field("VideoAdsId", VideoAdsId);
        field("InterstitialInterval", InterstitialInterval);
        field("NumTryLoad", NumTryLoad);
        field("TestDevices", TestDevices);
        field("KeyWords", KeyWords);
        field("MaxAdContentRating", MaxAdContentRating);
    }

    /// This game's package, or its whole store link.
    std::string BundleId;
    /// The publisher's number or name in the store, or the whole link.
    std::string StoreLink;
    bool IsUseBanner = false;
    bool IsUseInterstitial = false;
    bool IsUseReward = false;
    std::string AppId;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardId;
    /// Empty for no second network.
    std::string VideoAdsId;
    /// Seconds of game time between two interstitials.
    int InterstitialInterval = 120;
    /// How often a failed load is tried again at once.
    int NumTryLoad = 0;
    std::vector<std::string> TestDevices;
    std::vector<std::string> KeyWords;
    AdContentRating MaxAdContentRating = AdContentRating::None;
};

}  // namespace korvel
