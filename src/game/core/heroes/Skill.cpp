/*
 * Works out skill levels from the preferences, where each pairing of hero and skill has its own
 * key. `DataSkillInGame` adds its own `heroType` to the calls on `Skill`, so its callers pass only
 * an index. That index must lie within `listSkill`, since `at` throws otherwise.
 */
#include "game/core/heroes/Skill.h"

#include <fmt/core.h>

#include "engine/base/Lists.h"
#include "engine/io/Prefs.h"

namespace korvel {

int Skill::GetLevelSkill(HeroType heroType) const {
    return ClampIndex(dataLevel, Prefs::GetInt(LevelKey(heroType)));
}

std::string Skill::LevelKey(HeroType heroType) const {
    // For `Player1` and a `typeName` of 3 this gives `SkillPlayer13`. Changing either part would
    // lose the stored level.
    return fmt::format("Skill{}{}", NameOf(heroType), typeName);
}

int DataSkillInGame::GetLevelSkill(int skill) const {
    return listSkill.at(skill).GetLevelSkill(heroType);
}

const DataSkillLevel& DataSkillInGame::GetDataLevel(int skill) const {
    return AtClamped(listSkill.at(skill).dataLevel, GetLevelSkill(skill));
}

bool DataSkillInGame::IsMaxLevel(int skill) const {
    // Levels count from 0, so a skill with five rows is at its maximum at level 4.
    return GetLevelSkill(skill) >= std::ssize(listSkill.at(skill).dataLevel) - 1;
}

void DataSkillInGame::SetLevelSkill(int skill) const {
    const Skill& raised = listSkill.at(skill);
    const std::string key = raised.LevelKey(heroType);
    const int stored = Prefs::GetInt(key);
    if (stored < std::ssize(raised.dataLevel)) Prefs::SetInt(key, stored + 1);
}

void DataNormalAttack::Fields(FieldVisitor& field) {
    field("isFall", isFall);
    field("isPush", isPush);
    field("isAddBlood", isAddBlood);
    field("attPerMin", attPerMin);
}

void SkillTypeToString::Fields(FieldVisitor& field) {
    field("skillType", skillType);
    field("nameSkill", nameSkill, Names::Clip);
}

}  // namespace korvel
