/*
 * Animates the hero's level and experience. `Show` comes first, since it stores the hero that
 * later steps read; `UpdateExp` then moves only the target, and `Play` slides the bar there. A
 * target of 1 adds a second stage, in which the level is read again and the bar refills from 0.
 */
#include "game/frontend/endings/ExperienceBar.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"

namespace korvel {
namespace {

constexpr float fillSeconds = 0.6f;
constexpr float refillSeconds = 0.3f;

float ShareOf(float exp, float nextExp) {
    // 45 of 60 gives 0.75, 130 of 100 is capped at 1, and a need of 0 gives an empty bar.
    return nextExp > 0 ? std::min(exp / nextExp, 1.0f) : 0;
}

}  // namespace

REGISTER_COMPONENT(ExperienceBar);

void ExperienceBar::Fields(FieldVisitor& field) {
    field("sliderExp", sliderExp);
    field("txtExp", txtExp);
    field("txtPercent", txtPercent);
    field("txtLevelUp", txtLevelUp);
}

void ExperienceBar::Show(PlayerControl& shown) {
    hero = shown;
    target = ShareOf(hero->exp, hero->nextExp);
    txtLevelUp->SetActive(false);
    ShowLevel();
    ShowFill(target);
}

void ExperienceBar::UpdateExp(float exp, float nextExp) {
    target = ShareOf(exp, nextExp);
}

void ExperienceBar::Play() {
    const Tween filling =
        Tween::Value(*this, sliderExp->fill, target, fillSeconds, [this](float f) { ShowFill(f); });
    filling.Unscaled();
    if (target >= 1) filling.OnComplete([this] { ShowLevelUp(); });
}

void ExperienceBar::OnDisable() {
    Tween::Kill(*this);
}

void ExperienceBar::ShowLevel() {
    txtExp->SetTerm("Level {[N]}", {{"N", std::to_string(hero->level + 1)}});
}

void ExperienceBar::ShowFill(float fill) {
    sliderExp->fill = fill;
    txtPercent->SetText(Numbers::F1(fill * 100) + "%");
}

// The hero is read afresh here, so its gain has to be saved before the fill ends, or the old level
// shows again.
void ExperienceBar::ShowLevelUp() {
    ShowLevel();
    ShowFill(0);
    Tween::Value(*this, 0, ShareOf(hero->exp, hero->nextExp), refillSeconds,
                 [this](float fill) { ShowFill(fill); });
    txtLevelUp->SetActive(true);
}

}  // namespace korvel
