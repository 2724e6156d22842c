#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/items/TypeItem.h"

namespace korvel {

inline constexpr int mostStars = 5;

constexpr int MaxStars(TypeItemDetail rarity) {
    return rarity == TypeItemDetail::Legendary ? mostStars : 3;
}

/// What an item's stars add to it.
struct ForgeBonus {
    /// Percent of the base stat.
    int damage = 0;
    int hp = 0;
    /// Added as they are.
    int hit = 0;
    int rate = 0;
    /// The special bonuses of weapons, armour and amulets, in percent.
    int cooldown = 0;
    int decreaseDmg = 0;
    int addExp = 0;

    bool operator==(const ForgeBonus&) const = default;
};

/// One try at the next star.
struct ForgeAttempt {
    int stone = 0;
    int coin = 0;
    int ratioSuccess = 0;
};

/// The forge row of one item and rarity. Each list is empty or has a value for every star.
struct EpWeaponData {
    ForgeBonus BonusAt(int star) const;
    ForgeAttempt AttemptFrom(int star) const;

    std::vector<int> stoneNeed;
    std::vector<int> ratioSuccess;
    std::vector<int> coinNeed;
    std::vector<int> ratioDamage;
    std::vector<int> ratiohp;
    std::vector<int> ratioHit;
    std::vector<int> ratioRate;
    std::vector<int> forgeCooldown;
    std::vector<int> forgeDecreaseDmg;
    std::vector<int> forgeAddExp;
};

struct EpWeaponDatas {
    std::string nameItem;
    int id = 0;
    /// By `RarityIndex`.
    std::array<EpWeaponData, 3> epTypeItem;
};

/// The forge tables.
struct EpItemData {
    const EpWeaponDatas* FindItem(int id) const;
    /// An item without a forge record gets an empty row, in which everything reads as 0.
    const EpWeaponData& RowOf(int id, TypeItemDetail rarity) const;

    std::vector<EpWeaponDatas> epItemsWeapon;
    std::vector<EpWeaponDatas> epItemsArmor;
    std::vector<EpWeaponDatas> epItemsAmulet;
};

}  // namespace korvel
