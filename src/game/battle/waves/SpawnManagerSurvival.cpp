/*
 * Plays a survival run, in which the hero meets one level file after another without an end.
 * Opening a wave shows its number and releases the file's turns through the same `ReleaseWave` as
 * the campaign. When the last turn is beaten, `NextWaveServival` draws another file and opens it
 * in turn.
 */
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/Scenery.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {
namespace {

constexpr float bannerSeconds = 2;

}  // namespace

void SpawnManager::LoadDataMapServival() {
    // The tier is looked up by the waves already finished, and the number rises afterwards: the
    // first call asks for wave 0 and leaves 1 for the banner.
    survivalTier = FindSurvivalTier(survivalTiers, currentMapServival++);
    LoadLevel(DrawSurvivalFile(survivalTier, randomOldMap));
}

/// Announces the level file in hand, and plays its waves from the first.
Routine SpawnManager::OpenSurvivalWave() {
    GameManager::Ins->uiGamePlay->ShowWave(currentMapServival);
    co_await Seconds(bannerSeconds);
    scenery->Play();
    co_await ReleaseWave();
}

Routine SpawnManager::NextWaveServival() {
    currentWave = 0;
    LoadDataMapServival();
    playerControl->AddScoreWhenWaveEnd();
    GameManager::Ins->uiGamePlay->ClearWave();
    co_await Seconds(bannerSeconds);
    co_await OpenSurvivalWave();
}

}  // namespace korvel
