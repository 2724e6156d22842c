/*
 * Draws health as two bars, where the paler one lags behind the real value. After a hit from 0.8
 * to 0.5 it stays at 0.8 for 0.45 seconds, then drains within 0.4.
 */
#include "game/frontend/battle/hud/HeroPanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace korvel {

constexpr float lossHoldTime = 0.45f;
constexpr float lossDrainTime = 0.4f;

REGISTER_COMPONENT(HeroPanel);

void HeroPanel::Fields(FieldVisitor& field) {
    field("imgHero", imgHero);
    field("txtHero", txtHero);
    field("imgHp", imgHp);
    field("imgLoss", imgLoss);
}

void HeroPanel::ShowHero(const Picture& icon, std::string_view name) {
    imgHero->image = icon;
    txtHero->SetPlainText(name);
}

void HeroPanel::ShowHealth(float hp, float maxHp) {
    // A maximum of zero gives an empty bar instead of a division by zero.
    imgHp->fill = maxHp > 0 ? std::clamp(hp / maxHp, 0.0f, 1.0f) : 0;
    // Healing lifts the paler bar along, so it is never the shorter one.
    imgLoss->fill = std::max(imgLoss->fill, imgHp->fill);

    lossDrain.Kill();
    lossDrain = Tween::Value(*this, imgLoss->fill, imgHp->fill, lossDrainTime, [this](float fill) {
                    imgLoss->fill = fill;
                }).Delay(lossHoldTime);
}

}  // namespace korvel
