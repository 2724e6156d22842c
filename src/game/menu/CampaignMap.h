#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// The campaign map, as the screens that open from it know it:
///     CanvasMenu::Screen<CampaignMap>().LoadDataHero();
class CampaignMap : public Component {
public:
    /// Once in every Menu scene, whether the map is shown or not.
    virtual void StartUp() = 0;

    /// Redraws the header's hero and the pre-level screen, after a change of hero, level,
    /// equipment or boosters.
    virtual void LoadDataHero() = 0;
    virtual void UpdateNameUser() = 0;
    /// Dims the buttons of the packs that have been bought.
    virtual void RefreshOffers() = 0;
};

}  // namespace korvel
