#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// The one-time pack for new players, offered from the map and at some menu starts.
class StarterPackUI : public PopupBase {};

/// What the starter pack brought.
class StarterPackResult : public PopupBase {
private:
    void OnEnable() override;
    Routine Cheer();
};

namespace StarterPack {

/// Ads off, 5,000 coins, 30 gems and three Rare pieces; the offer is closed for good.
void Grant();

}  // namespace StarterPack
}  // namespace korvel
