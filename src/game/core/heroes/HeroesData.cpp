/*
 * Moves hero records between memory and their save files, and looks heroes up in the catalogue by
 * type.
 */
#include "game/core/heroes/HeroesData.h"

#include "engine/base/Lists.h"
#include "game/core/saves/SaveFiles.h"

namespace korvel {

HeroInfo2& HeroInfo::LoadRecord() {
    heroInfo2 = MyUtils::LoadGameData<HeroInfo2>(fileDataHero);
    return heroInfo2;
}

bool HeroInfo::SaveRecord() const {
    return MyUtils::SaveData(fileDataHero, heroInfo2);
}

// The slots and the unlock flag are written too, so load the record first or their defaults
// replace the saved ones. Memory keeps the new values even if writing fails.
bool HeroInfo::SaveDataHero(int currentLevel, float exp) {
    heroInfo2.currentLevel = currentLevel;
    heroInfo2.exp = exp;
    return SaveRecord();
}

HeroInfo* HeroesData::FindHero(HeroType heroType) {
    return FindBy(listHeroes, &HeroInfo::heroType, heroType);
}

int HeroesData::GetIndexHero(HeroType heroType) const {
    const HeroInfo* hero = FindBy(listHeroes, &HeroInfo::heroType, heroType);
    return hero ? static_cast<int>(hero - listHeroes.data()) : -1;
}

}  // namespace korvel
