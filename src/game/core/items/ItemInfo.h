#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "game/core/heroes/HeroType.h"
#include "game/core/items/TypeItem.h"

namespace korvel {

/// What loot calls the item sets, from the cheapest up. The player never sees these.
inline constexpr std::array<std::string_view, 8> itemSetNames = {
    "Heroic", "King", "Emperor", "Blaze", "Undead", "Ragnarok", "Internal Flame", "Chaos Earth"};

/// In the order of the heroes who wield them.
inline constexpr std::array weaponKinds = {TypeItem::WeaponSwood, TypeItem::WeaponHammer,
                                           TypeItem::WeaponBow, TypeItem::WeaponSpear,
                                           TypeItem::WeaponDagger};

inline constexpr std::array rarities = {TypeItemDetail::Normal, TypeItemDetail::Rare,
                                        TypeItemDetail::Legendary};

inline constexpr int weaponEffectCount = 5;

/// One rarity of a piece of equipment, or a potion.
struct ItemInfo {
    int id = 0;
    /// What a Legendary weapon does besides damage, from 1 to `weaponEffectCount`.
    int idEffect = 0;
    TypeItem typeItem = TypeItem::WeaponSwood;
    /// The part of the name that the detail panel leaves out; may be empty.
    std::string nameShot;
    /// A term.
    std::string nameItem;
    SkinPlayer skin = SkinPlayer::skin1;
    Picture icon;
    TypeItemDetail typeItemDetail = TypeItemDetail::None;
    int coin = 0;
    int gem = 0;
    float minDamage = 0;
    float minHp = 0;
    float minCritHit = 0;
    float minCritRate = 0;
    /// What a potion gives.
    float exp = 0;
};

/// A piece of equipment in all its rarities.
struct DataItemInfo {
    int id = 0;
    TypeItem typeItem = TypeItem::WeaponSwood;
    /// Contains one of `itemSetNames`.
    std::string mName;
    /// Normal, Rare, Legendary.
    std::vector<ItemInfo> list;
    /// The stage, counted from 1, that the item is made for.
    int map = 0;
};

/// A booster: a power-up for one battle.
struct DataSkillInfo {
    int id = 0;
    std::string nameItem;
    Picture icon;
    std::string des;
    /// The price, which is paid in gems.
    int coin = 0;
};

struct IconItem {
    Picture icon;
    TypeItemIAP type = TypeItemIAP::coin;
};

}  // namespace korvel
