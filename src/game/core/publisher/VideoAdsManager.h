#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace korvel {

/// Rewarded videos from the second network, for when the first has none.
class VideoAdsManager : public Component {
public:
    void Init(const std::string& gameId);
    bool IsVideoAvailable() const;
    bool IsRewardedAdReady() const;
    void ShowRewardedAd(Callback<bool> onFinish);
};

}  // namespace korvel
