#pragma once

#include "engine/scene/Component.h"
#include "game/frontend/battle/pets/PetGauge.h"

namespace korvel {

/// The unseen pet gauge of the arena's opponent, which summons as soon as it may.
class OpponentPet : public Component {
public:
    void LoadUsePetEnemy(bool isTest);
    void CheckUsePetEnemy();

private:
    void CountCooldownEnemy();

    bool hasPet = false;
    PetGauge gauge;
};

}  // namespace korvel
