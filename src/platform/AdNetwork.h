#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"

namespace korvel {

NAMED_ENUM(AdFormat, banner, interstitial, reward);
NAMED_ENUM(AdEvent, loaded, opening, rewarded, closed, leaving);

struct AdRequest {
    std::string unitId;
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

/// The first ad network, which holds one ad of each format. The game shows ads through `API`.
class AdNetwork : public Service<AdNetwork> {
public:
    virtual void Initialize(const std::string& appId) = 0;
    /// Replaces the ad of that format. A banner that has loaded shows by itself.
    virtual void Load(AdFormat format, const AdRequest& request) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    /// Uses up an interstitial or a video, which ends with `closed` even if it could not be shown.
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;

    Signal<AdFormat, AdEvent> notified;
    /// With the network's message.
    Signal<AdFormat, const std::string&> failedToLoad;

protected:
    /// Its owner destroys it as the class it is.
    ~AdNetwork() = default;
};

}  // namespace korvel
