#include "game/core/publisher/API.h"

namespace korvel {

/// Shows the banner when its screen opens, and hides it when that closes.
class BannerAd : public Component {
    void OnEnable() override { API::ShowBanner(); }
    void OnDisable() override { API::HideBanner(); }
};

REGISTER_COMPONENT(BannerAd);

}  // namespace korvel
