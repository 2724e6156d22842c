/*
 * Summons the arena opponent's pet without a tap: `LoadUsePetEnemy` readies the pet and an empty
 * gauge, and `CheckUsePetEnemy` adds a contact per call until one fills the gauge. That same call
 * starts the cool-down and brings the pet in.
 */
#include "game/frontend/battle/pets/OpponentPet.h"

#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/frontend/battle/pets/Summon.h"

namespace korvel {

constexpr const char* coolDownTimer = "CountCooldownEnemy";
/// Whichever pet its record names.
constexpr TypePet opponentsPet = TypePet::pet3;

REGISTER_COMPONENT(OpponentPet);

void OpponentPet::LoadUsePetEnemy(bool isTest) {
    hasPet = isTest || ArenaMatch::Ins->enemyInfo.pet != 0;
    if (hasPet) PreparePet(opponentsPet);
    gauge = {};
    // An earlier battle's countdown must not run on into the fresh gauge.
    CancelTimer(coolDownTimer);
}

void OpponentPet::CheckUsePetEnemy() {
    if (!hasPet) return;
    ArenaMatch::Ins->enemyInfo.pet = static_cast<int>(opponentsPet);
    if (!gauge.CountContact() || !gauge.IsReady()) return;

    gauge.StartCoolDown();
    // The first tick comes at once and takes 30 to 29.
    CountCooldownEnemy();
    Every(coolDownTimer, 1, 1, [this] { CountCooldownEnemy(); });
    SummonPet(opponentsPet, *GameManager::Ins->spawnManager->playerControlEnemy);
}

void OpponentPet::CountCooldownEnemy() {
    gauge.Tick();
    if (!gauge.IsCoolingDown()) CancelTimer(coolDownTimer);
}

}  // namespace korvel
