/*
 * Plays the part of an ad network by reporting the events of loading and showing. `Load` answers a
 * frame later, and a full-screen ad is settled by `Decide` on its card. The banner has no card:
 * `Update` passes its state to the strip each frame.
 */
#include "platform/local/LocalAdNetwork.h"

#include "engine/base/Environment.h"
#include "platform/local/BannerStrip.h"
#include "platform/local/SystemSheet.h"

namespace korvel {

void LocalAdNetwork::Fields(FieldVisitor& field) {
    field("banner", banner);
    field("interstitial", interstitial);
    field("video", video);
}

void LocalAdNetwork::Load(AdFormat format, const AdRequest& request) {
    lastRequest = request;
    // The earlier ad is gone at once, before the new one is known to load.
    loaded.erase(format);
    Later([this, format] { FinishLoading(format); });
}

void LocalAdNetwork::FinishLoading(AdFormat format) {
    if (!Environment::Current().IsReachable()) return failedToLoad.Emit(format, "no network");
    if (outcome == Outcome::none) return failedToLoad.Emit(format, "no ad to show");
    loaded.insert(format);
    // A banner appears as soon as it has loaded, without a call to `Show`.
    if (format == AdFormat::banner) bannerWanted = true;
    notified.Emit(format, AdEvent::loaded);
}

bool LocalAdNetwork::IsLoaded(AdFormat format) const {
    // Checked again here, so switching to `none` also withdraws ads already loaded.
    return outcome != Outcome::none && loaded.contains(format);
}

void LocalAdNetwork::Show(AdFormat format) {
    switch (format) {
        case AdFormat::banner: bannerWanted = true; return;
        case AdFormat::interstitial: return ShowFullScreen(format, *interstitial);
        case AdFormat::reward: return ShowFullScreen(format, *video);
    }
}

void LocalAdNetwork::ShowFullScreen(AdFormat format, SystemSheet& card) {
    // Each load is good for one showing.
    loaded.erase(format);
    // With `fail`, listeners get `closed` with no `opening` before it.
    if (outcome != Outcome::fail) notified.Emit(format, AdEvent::opening);
    Decide(card, [this, format](Outcome answer) {
        if (format == AdFormat::reward && answer == Outcome::accept)
            notified.Emit(format, AdEvent::rewarded);
        notified.Emit(format, AdEvent::closed);
    });
}

void LocalAdNetwork::Update() {
    banner->shown = IsBannerShown();
}

REGISTER_COMPONENT(LocalAdNetwork);

}  // namespace korvel
