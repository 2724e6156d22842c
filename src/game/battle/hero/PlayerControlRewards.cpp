/*
 * Collects a hero's experience and score during a fight and passes them to the stored data.
 * Experience piles up in `totalExp` until `SaveExp` turns it into levels and writes the hero's
 * record, while points go straight into `score`, which reaches the tournament records when a wave
 * ends.
 */
#include "engine/base/Numbers.h"
#include "game/battle/hero/Experience.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"

namespace korvel {

void PlayerControl::AddEXP(float value) {
    const int comboHits = GameManager::Ins->uiGamePlay->CountComboHit();
    totalExp += WeighExp(value, perks.expForge, MapControl::Ins->stage, comboHits);
}

float PlayerControl::UnsavedExp() const {
    return DataControl::Ins->GetDoubleExp() ? 2 * totalExp : totalExp;
}

void PlayerControl::SaveExp() {
    const DataControl& data = *DataControl::Ins;
    BattleScreen& screen = *GameManager::Ins->screen;
    // Read before `totalExp` is cleared, since it is computed from it; clearing keeps a second
    // call from adding the same gain again.
    const float gain = UnsavedExp();
    totalExp = 0;
    // The file's level, since the tutorial only lends the hero one.
    HeroLevel reached{dataHero->heroInfo2.currentLevel, exp + gain};
    const std::vector<HeroLevel> levelUps = LevelUps(reached, data.listNextExp);
    const float needed = data.GetNextExp(reached.level);
    // Experience that meets the need yet brings no level-up is not saved: `level`, `exp` and the
    // record stay as they were.
    if (levelUps.empty() && reached.exp >= needed) return;

    if (levelUps.empty()) screen.UpdateExp(reached.exp, needed);
    for (const HeroLevel& next : levelUps) {
        screen.UpdateExp(reached.exp, data.GetNextExp(reached.level));
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::morePower1);
        reached = next;
    }
    level = reached.level;
    exp = reached.exp;
    nextExp = data.GetNextExp(level);
    dataHero->SaveDataHero(level, exp);
}

void PlayerControl::SaveData() {
    // Writes the stored level because `level` may be the tutorial's loan.
    dataHero->SaveDataHero(dataHero->heroInfo2.currentLevel, exp);
}

void PlayerControl::AddScore(int points) {
    score += points;
    GameManager::Ins->uiGamePlay->UpdateScore();
}

void PlayerControl::AddScoreWhenWaveEnd() {
    // A `GetPerHp()` of 0.125 makes 12.5, which rounds to the even 12 points.
    AddScore(Numbers::RoundHalfToEven(GetPerHp() * 100));
    DataControl::SetHighScoreTournament(score);
    DataControl::SetBestWaveTournament(GameManager::Ins->spawnManager->currentMapServival);
}

}  // namespace korvel
