#pragma once

#include "engine/scene/Component.h"
#include "game/core/heroes/HeroType.h"

namespace korvel {

/// A hero standing at ease, with its feet on the node; its style is `styles/menu/hero-figure`.
class HeroFigure : public Component {
public:
    /// `skin` is the `SkinPlayer` of the hero's weapon, or 0.
    void Show(HeroType heroType, int skin = 0);
};

}  // namespace korvel
