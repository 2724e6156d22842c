/*
 * Switches a stretch of road between three states by turning its two walls and its middle on or
 * off. OpenWave arms the middle, CloseWave shuts both walls and starts the spawning, and CloseLeft
 * opens the way on. Every change goes through Set, which needs all three nodes to be assigned.
 */
#include "game/battle/waves/Checkpoint.h"

#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {

REGISTER_COMPONENT(Checkpoint);

void Checkpoint::Fields(FieldVisitor& field) {
    field("checkLeft", checkLeft);
    field("checkRight", checkRight);
    field("checkMid", checkMid);
}

void Checkpoint::OpenWave(bool isFirstWave) {
    Set(isFirstWave, false, true);
}

// CheckMid calls this on each update that finds the hero in its box, so the middle is switched off
// before spawning starts.
void Checkpoint::CloseWave() {
    GameManager::Ins->screen->imgDirection->SetActive(false);
    Set(true, true, false);
    GameManager::Ins->spawnManager->StartSpawnEmemy();
}

void Checkpoint::CloseLeft() {
    Set(true, false, false);
}

void Checkpoint::Set(bool leftWall, bool rightWall, bool armed) {
    checkLeft->SetActive(leftWall);
    checkRight->SetActive(rightWall);
    checkMid->SetActive(armed);
}

}  // namespace korvel
