#pragma once

#include <vector>

#include "game/core/heroes/DataPet.h"
#include "game/core/heroes/HeroesData.h"

namespace korvel {

struct HeroTable {
    std::vector<float> listNextExp;
    HeroesData dataHero;
    std::vector<SkinHeroInfo> listSkin;
};

/// The table gives what all heroes share once: skins, and each skill button's unlock and prices.
HeroTable LoadHeroTable();

DataPet LoadPetTable();

}  // namespace korvel
