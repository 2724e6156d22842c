#pragma once

#include <optional>

#include "game/core/items/DataItem2.h"

namespace korvel {
struct ItemInfo;
}

/// The bag's store. It keeps no copy: every call goes to the save file. An entry is named by its
/// own id together with that of its item. To put things in, see `Stock`.
namespace korvel::Bag {

inline constexpr int weaponTab = 0;
inline constexpr int armourTab = 1;
inline constexpr int amuletTab = 2;
inline constexpr int potionTab = 3;
inline constexpr int tabCount = 4;

inline constexpr int countSlotDefault = 15;
inline constexpr int cellsPerPage = 15;
inline constexpr int pageCount = 3;
inline constexpr int cellCount = cellsPerPage * pageCount;

/// For equipment this is also the hero's slot.
int TabOf(TypeItem kind);
/// Null for an entry that the catalogue does not know.
const ItemInfo* ItemOf(const DataItemInfo2& entry);
std::optional<DataItemInfo2> Find(int id, int id2);

int CountSlotUnlock(int tab);
void UnlockSlots(int tab, int count);
/// The free slots of a tab. Below zero when grants have overfilled it.
int FindEmtySlot(int tab);
/// Of the three equipment tabs together.
int CountFreeSlots();
/// Whether any of the three equipment tabs is full.
bool IsFullSlot();

/// Takes out one piece, or one potion of a stack, and says whether the entry is gone. What is gone
/// comes off every hero, because its id may be given out again.
bool RemoveItem(int id, int id2);
// One level and one star more, up to the item's highest. Paying is the caller's business.
void UpdateDataItem(int id, int id2);
void UpdateForge(int id, int id2);

}  // namespace korvel::Bag
