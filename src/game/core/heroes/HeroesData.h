#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/heroes/HeroInfo2.h"
#include "game/core/heroes/Skill.h"

namespace korvel {

/// A hero in the catalogue.
struct HeroInfo {
    /// Reads the hero's file into `heroInfo2`.
    HeroInfo2& LoadRecord();
    /// Writes `heroInfo2` to the hero's file; false if that failed.
    bool SaveRecord() const;
    /// Writes the record as it stands in memory, with this level and experience.
    bool SaveDataHero(int currentLevel, float exp);

    Template prefab;
    HeroType heroType = HeroType::None;
    Picture iconHero;
    std::string nameHero;
    int maxLevel = 100;
    int gem = 0;
    int coin = 0;
    /// The campaign level, counted from 1, from which coins can buy the hero.
    int levelToUnlock = 0;
    float hpStart = 0;
    float attackStart = 0;
    float critHitStart = 0;
    float critRateStart = 0;
    std::string fileDataHero;
    DataSkillInGame dataSkill;
    std::vector<DataNormalAttack> normalAttacks;
    /// As last loaded or saved. Nothing loads it at the start of the game.
    HeroInfo2 heroInfo2;
    /// A term.
    std::string description;
};

/// The hero catalogue.
struct HeroesData {
    HeroInfo* FindHero(HeroType heroType);
    /// -1 when there is no such hero.
    int GetIndexHero(HeroType heroType) const;

    std::vector<HeroInfo> listHeroes;
};

/// The names of a hero figure's skins, by `SkinPlayer`.
struct SkinHeroInfo {
    std::vector<std::string> skin;
    HeroType heroType = HeroType::None;
};

}  // namespace korvel
