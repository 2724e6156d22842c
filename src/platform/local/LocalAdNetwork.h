#pragma once

#include <set>

#include "platform/AdNetwork.h"
#include "platform/local/LocalService.h"

namespace korvel {

class BannerStrip;

/// Test ads, shown on the device itself. With `accept` a video is watched and with `cancel`
/// skipped; with `fail` ads load but cannot be shown; with `none`, or without a network, they do
/// not load.
class LocalAdNetwork : public LocalService, public AdNetwork {
public:
    void Fields(FieldVisitor& field) override;

    void Initialize(const std::string& /*appId*/) override {}
    void Load(AdFormat format, const AdRequest& request) override;
    bool IsLoaded(AdFormat format) const override;
    void Show(AdFormat format) override;
    void HideBanner() override { bannerWanted = false; }

    bool IsBannerShown() const { return bannerWanted && IsLoaded(AdFormat::banner); }

    AdRequest lastRequest;

private:
    void Update() override;
    void FinishLoading(AdFormat format);
    void ShowFullScreen(AdFormat format, SystemSheet& card);

    Ref<BannerStrip> banner;
    Ref<SystemSheet> interstitial;
    Ref<SystemSheet> video;
    std::set<AdFormat> loaded;
    bool bannerWanted = false;
};

}  // namespace korvel
