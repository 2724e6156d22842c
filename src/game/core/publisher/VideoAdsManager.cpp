/*
 * Wraps the current video network: starts it with a cleaned-up game id, answers whether a video is
 * ready, and shows the rewarded one. A show checks readiness first, raises a flag on the shared
 * `API` instance, then gives the network a callback. That callback logs the outcome to analytics
 * before it tells the caller how the video ended.
 */
#include "game/core/publisher/VideoAdsManager.h"

#include "game/core/publisher/API.h"
#include "platform/VideoNetwork.h"

namespace korvel {
namespace {

constexpr std::string_view placement = "rewardedVideo";

void Report(VideoResult result) {
    const std::string_view network = VideoNetwork::Current().Name();
    switch (result) {
        case VideoResult::finished:
            API::ApiDebug("The ad was successfully shown.");
            return API::LogEvent("Ads", network, "Finish");
        case VideoResult::skipped:
            API::ApiDebug("The ad was skipped before reaching the end.");
            return API::LogEvent("Ads", network, "Skip");
        case VideoResult::failed:
            Log::Warning("The ad failed to be shown.");
            return API::LogEvent("Ads", network, "Failed");
    }
}

}  // namespace

void VideoAdsManager::Init(const std::string& gameId) {
    VideoNetwork::Current().Initialize(APIExtention::CorrectString(gameId));
}

bool VideoAdsManager::IsVideoAvailable() const {
    return VideoNetwork::Current().IsReady({});
}

bool VideoAdsManager::IsRewardedAdReady() const {
    return VideoNetwork::Current().IsReady(placement);
}

void VideoAdsManager::ShowRewardedAd(Callback<bool> onFinish) {
    // `onFinish` is not called on this path, so a caller that waits for an answer checks
    // `IsRewardedAdReady` first.
    if (!IsRewardedAdReady()) return API::ApiDebug("Video is unavaiable!");
    API::Instance->IsShowingAdsReturn = true;
    const auto onResult = [onFinish = std::move(onFinish)](VideoResult result) {
        Report(result);
        // Skipped and failed both arrive as false; the difference survives only in the report.
        onFinish(result == VideoResult::finished);
    };
    VideoNetwork::Current().Show(placement, {*this, onResult});
}

}  // namespace korvel
