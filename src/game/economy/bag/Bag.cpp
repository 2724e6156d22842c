/*
 * Reads and changes the stored bag. A change loads the whole bag, finds one entry by both its ids,
 * edits it in place and saves, so an entry that a caller copied earlier goes stale. Slot counts
 * live apart from the bag, in preferences under one key per tab, and the free slots are the
 * difference between the two.
 */
#include "game/economy/bag/Bag.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/Loadout.h"

namespace korvel::Bag {
namespace {

std::string SlotKey(int tab) {
    return Config::DATA_SLOT + std::to_string(tab);
}

// The result points into `bag.listData`, so it holds only while that bag lives and its list keeps
// its size.
DataItemInfo2* EntryIn(DataItem2& bag, int id, int id2) {
    const auto found = std::ranges::find_if(bag.listData, [=](const DataItemInfo2& entry) {
        return entry.id == id && entry.id2 == id2;
    });
    return found == bag.listData.end() ? nullptr : &*found;
}

}  // namespace

int TabOf(TypeItem kind) {
    if (IsWeapon(kind)) return weaponTab;
    if (kind == TypeItem::Skin) return armourTab;
    return kind == TypeItem::Crytal ? amuletTab : potionTab;
}

const ItemInfo* ItemOf(const DataItemInfo2& entry) {
    return DataControl::Ins->dataItem.FindItem(entry.id2, entry.typeItem, entry.typeItemDetail);
}

std::optional<DataItemInfo2> Find(int id, int id2) {
    DataItem2 bag = DataItem2::Load();
    const DataItemInfo2* entry = EntryIn(bag, id, id2);
    return entry ? std::optional(*entry) : std::nullopt;
}

int CountSlotUnlock(int tab) {
    return std::clamp(Prefs::GetInt(SlotKey(tab), countSlotDefault), 0, cellCount);
}

// The sum is stored unclamped and cut on reading: 43 and 5 store 48, which `CountSlotUnlock` gives
// back as 45.
void UnlockSlots(int tab, int count) {
    Prefs::SetInt(SlotKey(tab), CountSlotUnlock(tab) + count);
}

// Counts entries, not pieces, so a stack takes one slot. With 15 slots unlocked and 17 entries the
// result is -2.
int FindEmtySlot(int tab) {
    return CountSlotUnlock(tab) - static_cast<int>(DataItem2::Load().FindItemByTab(tab).size());
}

int CountFreeSlots() {
    return FindEmtySlot(weaponTab) + FindEmtySlot(armourTab) + FindEmtySlot(amuletTab);
}

bool IsFullSlot() {
    return std::min({FindEmtySlot(weaponTab), FindEmtySlot(armourTab), FindEmtySlot(amuletTab)}) <=
           0;
}

bool RemoveItem(int id, int id2) {
    DataItem2 bag = DataItem2::Load();
    DataItemInfo2* entry = EntryIn(bag, id, id2);
    if (!entry) return false;
    // Anything below 2 counts as the last piece, so a count of 0 removes the entry too instead of
    // falling to -1.
    const bool isLast = entry->countEXP < 2;
    if (isLast) {
        // The distance from the start of the list gives the iterator that `erase` needs. `entry`
        // is invalid afterwards, which is why the next line uses the `id` argument.
        bag.listData.erase(bag.listData.begin() + (entry - bag.listData.data()));
        Loadout::TakeOffEveryHero(id);
    } else {
        --entry->countEXP;
    }
    bag.Save();
    return isLast;
}

void UpdateDataItem(int id, int id2) {
    DataItem2 bag = DataItem2::Load();
    DataItemInfo2* entry = EntryIn(bag, id, id2);
    // The cap is tested on the entry just loaded, so a caller's stale copy cannot lift the level
    // past it.
    if (!entry || entry->level >= ItemStats::MaxLevel(*entry)) return;
    ++entry->level;
    bag.Save();
}

void UpdateForge(int id, int id2) {
    DataItem2 bag = DataItem2::Load();
    DataItemInfo2* entry = EntryIn(bag, id, id2);
    if (!entry || entry->star >= MaxStars(entry->typeItemDetail)) return;
    ++entry->star;
    bag.Save();
}

}  // namespace korvel::Bag
