#pragma once

#include <span>

#include "game/battle/hero/HeroPerks.h"

namespace korvel {

class DataControl;
struct DataItem2;
struct HeroInfo;
struct HeroInfo2;
struct ItemInfo;
struct Skill;

/// The four figures that the menus show of a hero. The critical ones are in percent.
struct HeroStats {
    float attack = 0;
    float hp = 0;
    float critHit = 0;
    float critRate = 0;
};

/// What the items in a hero's slots come to.
struct Equipment {
    HeroStats stats;
    /// The weapon's effect and the forge's bonuses; no boosters.
    HeroPerks perks;
    /// In the catalogue; none for an empty weapon slot.
    const ItemInfo* weapon = nullptr;
};

/// A slot whose item is not in the bag, or not in the catalogue, counts as empty.
Equipment SumEquipment(const HeroInfo2& record, const DataItem2& bag, const DataControl& data);

/// Empties the slots whose item has left the bag. Saves nothing.
void DropMissingItems(HeroInfo2& record, const DataItem2& bag);

/// The hero's own stats at a stored level, plus those of its equipment.
HeroStats TotalStats(const HeroInfo& hero, int level, const HeroStats& equipment = {});

/// How many skill buttons are in use at a stored level.
int CountUnlockedSkills(std::span<const Skill> skills, int level);

}  // namespace korvel
