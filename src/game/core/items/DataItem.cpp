/*
 * Searches the item catalogue and draws random items from it. Lookups by id, kind or name go
 * through `FirstVariant` or a plain find, draws by price through `PickByCoin`, and draws by rarity
 * through `RarityOfRoll`. Apart from `FindIconItem`, which returns a picture by value, the lookups
 * hand out pointers into the vectors of `DataItem`, which hold until those vectors change.
 * `AddPostion` leaves the catalogue alone and works on the saved bag.
 */
#include "game/core/items/DataItem.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/items/DataItem2.h"

namespace korvel {

namespace {

using Items = std::vector<DataItemInfo>;

bool IsCalled(const DataItemInfo& item, std::string_view name) {
    return item.mName.find(name) != std::string::npos;
}

// Null when the catalogue is empty or its first item has no variants, so callers must still check
// the result.
const ItemInfo* FallBack(const Items& items) {
    return items.empty() ? nullptr : AtOrNull(items.front().list, 0);
}

// An item that passes the test but lacks the rarity does not end the search; a later item that
// passes may still supply it.
template <class Test>
const ItemInfo* FirstVariant(const Items& items, TypeItemDetail rarity, Test isWanted) {
    for (const DataItemInfo& item : items) {
        if (!isWanted(item)) continue;
        if (const ItemInfo* variant = FindBy(item.list, &ItemInfo::typeItemDetail, rarity))
            return variant;
    }
    return nullptr;
}

// Each item puts forward at most one candidate, its first variant that fits. An item with three
// fitting variants is therefore no likelier to be drawn than an item with one.
template <class Test>
const ItemInfo* PickByCoin(const Items& items, int coinMin, int coinMax, Test isWanted) {
    std::vector<const ItemInfo*> candidates;
    for (const DataItemInfo& item : items) {
        const ItemInfo* candidate = FindIf(item.list, [&](const ItemInfo& variant) {
            return variant.coin >= coinMin && variant.coin <= coinMax && isWanted(variant);
        });
        if (candidate) candidates.push_back(candidate);
    }
    // The draw below needs at least one candidate to index.
    if (candidates.empty()) return nullptr;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

std::optional<TypeItem> WeaponKindOf(HeroType hero) {
    // Heroes count from 1 and `weaponKinds` from 0: hero 1 reads index 0, while 0 becomes -1 and
    // finds nothing.
    const TypeItem* kind = AtOrNull(weaponKinds, static_cast<int>(hero) - 1);
    return kind ? std::optional(*kind) : std::nullopt;
}

// With `normal` 70 and `rare` 20, rolls up to 70 are Normal, 71 to 90 Rare, and 91 upward
// Legendary.
TypeItemDetail RarityOfRoll(int roll, int normal, int rare) {
    if (roll <= normal) return TypeItemDetail::Normal;
    return roll <= normal + rare ? TypeItemDetail::Rare : TypeItemDetail::Legendary;
}

const ItemInfo* DataItem::FindItem(int id, TypeItem typeItem, TypeItemDetail typeItemDetail) const {
    // Potions live in `listExps`, not in `list`, and the rarity asked for plays no part.
    if (typeItem == TypeItem::Potion) return FindExp(id);
    return FirstVariant(list, typeItemDetail, [&](const DataItemInfo& item) {
        return item.id == id && item.typeItem == typeItem;
    });
}

const ItemInfo* DataItem::FindItem(int id, TypeItemDetail typeItemDetail) const {
    return FirstVariant(list, typeItemDetail,
                        [&](const DataItemInfo& item) { return item.id == id; });
}

const DataItemInfo* DataItem::FindListItem(int id, TypeItem typeItem) const {
    return FindIf(
        list, [&](const DataItemInfo& item) { return item.id == id && item.typeItem == typeItem; });
}

const DataItemInfo* DataItem::FindItem(std::string_view nameItem) const {
    return FindIf(list, [&](const DataItemInfo& item) { return IsCalled(item, nameItem); });
}

const ItemInfo* DataItem::FindItemByName(TypeItem typeItem, std::string_view name,
                                         int typeDetail) const {
    // `None` holds 0 in the enum, so 0 must become 1 to mean Normal, and 2 becomes Legendary.
    const auto rarity = static_cast<TypeItemDetail>(typeDetail + 1);
    const ItemInfo* variant = FirstVariant(list, rarity, [&](const DataItemInfo& item) {
        return item.typeItem == typeItem && IsCalled(item, name);
    });
    // The fallback may be of another kind, set or rarity than was asked for.
    return variant ? variant : FallBack(list);
}

const ItemInfo* DataItem::FindExp(int id) const {
    return FindBy(listExps, &ItemInfo::id, id);
}

const DataSkillInfo* DataItem::FindBoster(int id) const {
    return FindBy(listSkillItem, &DataSkillInfo::id, id);
}

Picture DataItem::FindIconItem(TypeItemIAP type) const {
    const IconItem* row = FindBy(listIcon, &IconItem::type, type);
    return row ? row->icon : Picture();
}

std::vector<const DataItemInfo*> DataItem::FindItemMap(int map, HeroType heroType) const {
    const std::optional<TypeItem> weapon = WeaponKindOf(heroType);
    // Without a weapon kind the result is empty, even of armour and amulets.
    if (!weapon) return {};
    std::vector<const DataItemInfo*> wearable;
    for (const DataItemInfo& item : list) {
        const bool fits = item.typeItem == *weapon || !IsWeapon(item.typeItem);
        if (item.map == map && fits) wearable.push_back(&item);
    }
    return wearable;
}

const ItemInfo* DataItem::FindItemByCoin(int coinMin, int coinMax,
                                         const std::vector<TypeItem>& kinds) const {
    // The kind is read from the variant, not from its item. An empty `kinds` matches nothing and
    // gives null.
    return PickByCoin(list, coinMin, coinMax, [&](const ItemInfo& variant) {
        return std::ranges::count(kinds, variant.typeItem) > 0;
    });
}

const ItemInfo* DataItem::FindItemAllByCoin(int coinMin, int coinMax, TypeItemDetail rarity) const {
    return PickByCoin(list, coinMin, coinMax,
                      [&](const ItemInfo& variant) { return variant.typeItemDetail == rarity; });
}

const ItemInfo* DataItem::FindWeaponByCoin(int coinMin, int coinMax, TypeItemDetail rarity) const {
    return PickByCoin(list, coinMin, coinMax, [&](const ItemInfo& variant) {
        return variant.typeItemDetail == rarity && IsWeapon(variant.typeItem);
    });
}

std::vector<const ItemInfo*> DataItem::FindItem(TypeItem typeItem, int normal, int rare) const {
    std::vector<const ItemInfo*> rolled;
    for (const DataItemInfo& item : list) {
        if (item.typeItem != typeItem) continue;
        // Rolled anew for each item, so one result can mix rarities. An item that lacks the rolled
        // rarity adds nothing.
        const TypeItemDetail rarity = RarityOfRoll(Random::Range(1, 101), normal, rare);
        for (const ItemInfo& variant : item.list) {
            if (variant.typeItemDetail == rarity) rolled.push_back(&variant);
        }
    }
    return rolled;
}

const ItemInfo* DataItem::FindItem(int id, int normal, int rare) const {
    for (const DataItemInfo& item : list) {
        if (item.id == id) {
            // Picks by position rather than by `typeItemDetail`, so `list` must run Normal, Rare,
            // Legendary. A list too short for the roll gives null, not the fallback.
            return AtOrNull(item.list,
                            RarityIndex(RarityOfRoll(Random::Range(0, 101), normal, rare)));
        }
        Log::Debug("item drop nullllllllllllllllllllllllllll {}", item.mName);
    }
    return FallBack(list);
}

// `AddExp` adds to stacks that exist, so a second run on a saved bag doubles what the first one
// gave: 6, 10 and 14 potions.
void DataItem::AddPostion() {
    DataItem2 bag = DataItem2::Load();
    bag.AddExp(1, 3);
    bag.AddExp(2, 5);
    bag.AddExp(3, 7);
    bag.Save();
}

}  // namespace korvel
