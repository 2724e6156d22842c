/*
 * Gives the ending and pause screens their entrance and two ways out: through a scene load to the
 * menu, or a restart in the same scene. A screen can wrap a choice in `AfterInterstitial`, which
 * runs it once the interstitial is done. `LeaveForMenu` sets `leaving`, after which such choices
 * are dropped; `RestartBattle` leaves that flag alone, so the screen can serve again.
 */
#include "game/frontend/endings/BattlePopup.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/progress/MapControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr float musicFadeSeconds = 1.7f;
constexpr float battleMusicVolume = 0.6f;

}  // namespace

void BattlePopup::Fields(FieldVisitor& field) {
    field("goLeft", goLeft);
    field("txtLevel", txtLevel);
}

PlayerControl& BattlePopup::Hero() {
    return *GameManager::Ins->spawnManager->playerControl;
}

int BattlePopup::Wave() {
    return GameManager::Ins->spawnManager->currentMapServival;
}

void BattlePopup::ScaleIn(Action done) {
    Tween::Kill(*goLeft);
    goLeft->scale = Vec2(0);
    // Unscaled, since a screen may open with the time scale at 0, as the campaign's defeat does.
    const Tween scale = Tween::Scale(*goLeft, 1, scaleInSeconds).Easing(Ease::outBack).Unscaled();
    if (done) scale.OnComplete(std::move(done));
}

void BattlePopup::ShowLevel() {
    const MapPosition place = BattlePlace();
    // Level and stage count from 0 inside, so level 0 and stage 4 read as Level 1 - Stage 5.
    txtLevel->SetTerm("Level {[L]} - Stage {[S]}", {{"L", std::to_string(place.level + 1)},
                                                    {"S", std::to_string(place.stage + 1)}});
}

void BattlePopup::AfterInterstitial(Action action) {
    API::ShowFull({*this, [this, action = std::move(action)] {
                       // Tested when the action is due, not when it is asked for, so of two quick
                       // choices the second cannot follow a departure.
                       if (IsLive() && !leaving) action();
                   }});
}

void BattlePopup::LeaveForMenu() {
    leaving = true;
    GameManager::Ins->screen->Loading1();
    SoundManager::Stop(TypeAudioGroup::fx);
    SoundManager::FadeMusic(musicFadeSeconds, *SoundManager::Ins,
                            [] { SoundManager::PlayMusic(TypeClip::musicMenu); });
    Run(LoadMenu());
}

/// The overlay has to be drawn once before the load holds up the picture.
Routine BattlePopup::LoadMenu() {
    co_await NextFrame();
    GameManager::Ins->LoadScene();
}

void BattlePopup::LeaveForNext() {
    // The flag has to be up before the scene load begins.
    MapControl::Ins->isNextMap = true;
    LeaveForMenu();
}

void BattlePopup::RestartBattle() {
    node().SetActive(false);
    SoundManager::Stop(TypeAudioGroup::fx);
    SpawnManager& director = *GameManager::Ins->spawnManager;
    director.CleanMap();
    director.ReStartMap(director.heroType);
    SoundManager::PlayMusic(TypeClip::musicGamePlay, battleMusicVolume);
}

}  // namespace korvel
