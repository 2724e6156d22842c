#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "game/core/heroes/HeroType.h"

namespace korvel {

struct DataSkillLevel {
    /// Percent of the hero's attack. The first is the skill's effect; any more only feed its
    /// description.
    std::vector<float> attackPer;
    /// The price of reaching this level.
    int coin = 0;
};

struct Skill {
    /// The stored level, kept inside `dataLevel`.
    int GetLevelSkill(HeroType heroType) const;
    /// The preference that holds the level.
    std::string LevelKey(HeroType heroType) const;

    /// A term.
    std::string mName;
    /// Which of its kit's five skills this is, from 1.
    int typeName = 0;
    Picture icon;
    /// The hero's stored level from which the skill can be used and upgraded.
    int levelUnlock = 0;
    float timeCoolDown = 0;
    /// The cast repeats for `time` seconds.
    bool isLoop = false;
    bool isPush = false;
    bool isFallAll = false;
    /// Its hits stun for `timeShock` seconds.
    bool isShock = false;
    bool isAddBlood = false;
    float timeShock = 0;
    float time = 0;
    bool canMove = false;
    /// When the player's hero last cast it, in game time.
    float usedTime = 0;
    /// The same for opponents and clones, who share this record with the player's hero.
    float usedTimeBoss2 = 0;
    std::vector<DataSkillLevel> dataLevel;
};

/// One hero's skills and action icons. A `skill` is an index into `listSkill`.
struct DataSkillInGame {
    int GetLevelSkill(int skill) const;
    const DataSkillLevel& GetDataLevel(int skill) const;
    bool IsMaxLevel(int skill) const;
    /// Raises the stored level by one.
    void SetLevelSkill(int skill) const;

    HeroType heroType = HeroType::None;
    /// In the order of the buttons.
    std::vector<Skill> listSkill;
    Picture iconAtk;
    Picture iconDash;
    Picture iconJump;
};

/// One hit of the combo.
struct DataNormalAttack {
    void Fields(FieldVisitor& field);

    bool isFall = false;
    bool isPush = false;
    bool isAddBlood = false;
    /// Extra damage, in percent of the hero's attack.
    float attPerMin = 0;
};

/// The clips of the skill whose `typeName` is `skillType`: its cast, then any that follow.
struct SkillTypeToString {
    void Fields(FieldVisitor& field);

    int skillType = 0;
    std::vector<std::string> nameSkill;
};

}  // namespace korvel
