#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/core/items/ItemInfo.h"

namespace korvel {

/// Nothing for a value that is no hero.
std::optional<TypeItem> WeaponKindOf(HeroType hero);

/// Normal up to `normal`, Rare for the next `rare` values, and Legendary above.
TypeItemDetail RarityOfRoll(int roll, int normal, int rare);

/// The item catalogue. A lookup gives the first match in catalogue order, or null.
struct DataItem {
    /// A potion is found by its id alone.
    const ItemInfo* FindItem(int id, TypeItem typeItem, TypeItemDetail typeItemDetail) const;
    const ItemInfo* FindItem(int id, TypeItemDetail typeItemDetail) const;
    const DataItemInfo* FindListItem(int id, TypeItem typeItem) const;
    /// By a part of its `mName`.
    const DataItemInfo* FindItem(std::string_view nameItem) const;
    /// `typeDetail` counts from 0 for Normal. Falls back on the very first item.
    const ItemInfo* FindItemByName(TypeItem typeItem, std::string_view name, int typeDetail) const;
    const ItemInfo* FindExp(int id) const;
    const DataSkillInfo* FindBoster(int id) const;
    /// Empty when that kind has no icon.
    Picture FindIconItem(TypeItemIAP type) const;
    /// The items of a stage that the hero can wear.
    std::vector<const DataItemInfo*> FindItemMap(int map, HeroType heroType) const;

    // A random item among those with a variant whose coin price is in the range, ends included.
    const ItemInfo* FindItemByCoin(int coinMin, int coinMax,
                                   const std::vector<TypeItem>& kinds) const;
    const ItemInfo* FindItemAllByCoin(int coinMin, int coinMax, TypeItemDetail rarity) const;
    const ItemInfo* FindWeaponByCoin(int coinMin, int coinMax, TypeItemDetail rarity) const;

    /// Every item of a kind, each in a rarity rolled with these chances in percent.
    std::vector<const ItemInfo*> FindItem(TypeItem typeItem, int normal, int rare) const;
    /// One item in a rolled rarity. An unknown id gives the very first item.
    const ItemInfo* FindItem(int id, int normal, int rare) const;

    /// For developers: puts some of each potion into the saved bag.
    static void AddPostion();

    std::vector<DataItemInfo> list;
    /// The boosters, each at the index of its id.
    std::vector<DataSkillInfo> listSkillItem;
    /// The experience potions.
    std::vector<ItemInfo> listExps;
    std::vector<IconItem> listIcon;
};

}  // namespace korvel
