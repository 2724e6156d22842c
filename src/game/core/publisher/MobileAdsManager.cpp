/*
 * Loads and shows ads by format, with a slot for each format that tracks a running request and the
 * retries so far. `Request` starts a load, and the network answers through two signals, for events
 * and for failures. A finished load resets the slot, a failure may start another try, and a closed
 * full-screen ad hands over its callback and requests its successor. Callbacks run one frame after
 * the close.
 */
#include "game/core/publisher/MobileAdsManager.h"

#include "engine/base/Time.h"
#include "game/core/publisher/API.h"

namespace korvel {
namespace {

using APIExtention::CorrectString;

void Report(AdFormat format, std::string_view step) {
    API::LogEvent("Ads", NameOf(format), step);
}

const std::string& UnitId(const ApiInfor& settings, AdFormat format) {
    if (format == AdFormat::banner) return settings.BannerId;
    return format == AdFormat::interstitial ? settings.InterstitialId : settings.RewardId;
}

/// How the developer log names a format's unit id, and a format in its lines.
std::string_view IdLabel(AdFormat format) {
    if (format == AdFormat::banner) return "BannerId:";
    return format == AdFormat::interstitial ? "FullId:" : "RewardID:";
}

std::string_view LogName(AdFormat format) {
    if (format == AdFormat::banner) return "Banner";
    return format == AdFormat::interstitial ? "Interstitial" : "reward";
}

std::vector<std::string> NonEmpty(std::vector<std::string> texts) {
    for (std::string& text : texts) text = CorrectString(text);
    // Runs after the carriage returns are gone, so an entry made of nothing else is dropped too.
    std::erase(texts, "");
    return texts;
}

}  // namespace

void MobileAdsManager::InitAds(const ApiInfor& settings) {
    apiInfor = settings;
    AdNetwork& network = AdNetwork::Current();
    // Both signals are connected before the first request, so no answer can be missed. The
    // settings are stored earlier still, as `Request` takes the unit ids from them.
    network.notified.Connect(*this, std::bind_front(&MobileAdsManager::OnNotified, this));
    network.failedToLoad.Connect(*this, std::bind_front(&MobileAdsManager::OnFailedToLoad, this));
    if (!apiInfor.AppId.empty()) network.Initialize(CorrectString(apiInfor.AppId));

    if (apiInfor.IsUseBanner && !API::IsRemoveAds()) Request(AdFormat::banner);
    if (apiInfor.IsUseInterstitial && !API::IsRemoveAds()) Request(AdFormat::interstitial);
    if (apiInfor.IsUseReward) Request(AdFormat::reward);
    // Dated back by one full interval, so the first interstitial need not wait.
    lastTimeShowInterstitial = Time::PreciseNow() - apiInfor.InterstitialInterval;
}

void MobileAdsManager::ShowBanner() {
    if (HasOrRequests(AdFormat::banner)) AdNetwork::Current().Show(AdFormat::banner);
}

void MobileAdsManager::HideBanner() {
    if (slots.contains(AdFormat::banner)) AdNetwork::Current().HideBanner();
}

void MobileAdsManager::ShowInterstitial(Callback<> onClosed) {
    const double waited = Time::PreciseNow() - lastTimeShowInterstitial + Time::slack;
    // The ad is checked before the time, so a missing one is requested even while the interval is
    // still running.
    if (!HasOrRequests(AdFormat::interstitial) || waited < apiInfor.InterstitialInterval)
        return onClosed();
    onInterstitialClosed = std::move(onClosed);
    // The interval counts from the moment of showing, not of closing.
    lastTimeShowInterstitial = Time::PreciseNow();
    AdNetwork::Current().Show(AdFormat::interstitial);
}

bool MobileAdsManager::IsRewardLoaded() {
    return HasOrRequests(AdFormat::reward);
}

void MobileAdsManager::ShowReward(Callback<bool> onClosed) {
    if (!slots.contains(AdFormat::reward)) return API::ApiDebug("rewardBasedVideo null");
    if (!IsRewardLoaded()) return;
    // Holds back new reward requests until `OnClosed` clears it.
    isRewardShowing = true;
    API::Instance->IsShowingAdsReturn = true;
    onRewardClosed = std::move(onClosed);
    AdNetwork::Current().Show(AdFormat::reward);
}

bool MobileAdsManager::IsLoaded(AdFormat format) const {
    return slots.contains(format) && AdNetwork::Current().IsLoaded(format);
}

bool MobileAdsManager::HasOrRequests(AdFormat format) {
    if (IsLoaded(format)) return true;
    // `InitAds` creates slots only for the formats it requests, so asking about a format that is
    // switched off there loads nothing.
    if (slots.contains(format)) Request(format);
    return false;
}

void MobileAdsManager::Request(AdFormat format) {
    Slot& slot = slots[format];
    // One load per format at a time: further calls are dropped until the network reports success
    // or failure.
    if (slot.requesting || (format == AdFormat::reward && isRewardShowing)) return;
    slot.requesting = true;
    Report(format, "request");
    const AdRequest request = GetAdRequest(format);
    API::ApiDebug(fmt::format("{}{}", IdLabel(format), request.unitId));
    AdNetwork::Current().Load(format, request);
}

AdRequest MobileAdsManager::GetAdRequest(AdFormat format) const {
    AdRequest request{CorrectString(UnitId(apiInfor, format)),
                      NonEmpty(apiInfor.TestDevices),
                      NonEmpty(apiInfor.KeyWords),
                      {}};
    if (apiInfor.MaxAdContentRating != AdContentRating::None)
        request.extras["max_ad_content_rating"] = NameOf(apiInfor.MaxAdContentRating);
    return request;
}

void MobileAdsManager::OnNotified(AdFormat format, AdEvent event) {
    // A reward is logged as "finish" here; "rewarded" follows from `FinishReward`, once the
    // callback has run.
    Report(format, event == AdEvent::rewarded ? "finish" : NameOf(event));
    if (event == AdEvent::loaded) OnLoaded(format);
    if (event == AdEvent::rewarded) isRewarded = true;
    if (event == AdEvent::closed) OnClosed(format);
}

void MobileAdsManager::OnLoaded(AdFormat format) {
    // Ends the request and sets the retry count back to 0, so later failures get the full number
    // of tries.
    slots[format] = {};
    // The screen may have closed or the ads been removed while the load was running, so a banner
    // no longer wanted is hidden.
    if (API::IsRemoveAds() || !API::Instance->IsBannerShowing()) HideBanner();
}

void MobileAdsManager::OnClosed(AdFormat format) {
    if (format == AdFormat::banner) return;
    if (format == AdFormat::interstitial) {
        // Taking the callback out of the member makes it run once and leaves room for the next
        // one.
        Run(FinishInterstitial(std::exchange(onInterstitialClosed, {})));
    } else {
        // Only a reward reported before the close counts. The flag is reset at once, so it cannot
        // carry over to the next video.
        Run(FinishReward(std::exchange(onRewardClosed, {}), std::exchange(isRewarded, false)));
        // Has to be cleared before the request below, which would otherwise be refused for a
        // reward.
        isRewardShowing = false;
    }
    Request(format);
}

void MobileAdsManager::OnFailedToLoad(AdFormat format, const std::string& message) {
    Slot& slot = slots[format];
    // Without this the retry at the end would be dropped as already running.
    slot.requesting = false;
    Report(format, "failed");
    const std::string failed = fmt::format("{} failed: {}", NameOf(format), message);
    // Only the banner's failures wait for the developer switch.
    if (format == AdFormat::banner) {
        API::ApiDebug(failed);
    } else {
        Log::Info("{}", failed);
    }
    // With `NumTryLoad` at 2, the first and second failures each try again, and the third resets
    // the count and stops. After that a new load waits for the next call that asks for this
    // format.
    if (slot.reloads >= apiInfor.NumTryLoad) {
        slot.reloads = 0;
        return;
    }
    ++slot.reloads;
    Report(format, fmt::format("try_load{}", slot.reloads));
    API::ApiDebug(
        fmt::format("{} try load {}/{}", LogName(format), slot.reloads, apiInfor.NumTryLoad));
    Request(format);
}

Routine MobileAdsManager::FinishInterstitial(Callback<> onClosed) {
    co_await NextFrame();
    onClosed();
}

Routine MobileAdsManager::FinishReward(Callback<bool> onClosed, bool rewarded) {
    co_await NextFrame();
    // Without a callback there is no "rewarded" report either. With one, the report is sent even
    // if the video was broken off.
    if (!onClosed) co_return;
    onClosed(rewarded);
    Report(AdFormat::reward, "rewarded");
}

}  // namespace korvel
