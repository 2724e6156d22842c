#pragma once

#include <vector>

#include "engine/base/Fields.h"
#include "game/core/items/TypeItem.h"

namespace korvel {

/// An entry of the bag: one owned piece of equipment, or a stack of potions.
struct DataItemInfo2 {
    void Fields(FieldVisitor& field);
    bool operator==(const DataItemInfo2&) const = default;

    /// The entry's own id, by which a hero's slot names it.
    int id = 0;
    /// The item's id in the catalogue.
    int id2 = 0;
    TypeItem typeItem = TypeItem::WeaponSwood;
    TypeItemDetail typeItemDetail = TypeItemDetail::None;
    int level = 0;
    int star = 0;
    /// How many potions the stack holds.
    int countEXP = 0;
};

/// The row of an upgrade table that an item of this level reads: items start at level 1, on the
/// first row, so that the last level reads the last row.
constexpr int UpgradeRow(int level) {
    return level - 1;
}

/// The bag, saved as `Config::DATA_ITEM` by whoever changes it.
struct DataItem2 {
    using Entries = std::vector<DataItemInfo2>;

    void Fields(FieldVisitor& field) { field("listData", listData); }

    static DataItem2 Load();
    bool Save() const;

    DataItemInfo2* FindItem(int id);
    const DataItemInfo2* FindItem(int id) const;

    // These give copies; change an entry through `FindItem`.
    /// Tab 0 holds weapons, 1 armour, 2 amulets, and any other potions.
    Entries FindItemByTab(int tab) const;
    Entries FindWeapon() const;
    Entries FindArmor() const;
    Entries FindAmulet() const;
    Entries FindExp() const;

    int CountArmor() const;
    int CountNec() const;
    /// Potion stacks count too.
    int CountWeapon() const;

    /// One above the largest id, so the id of a sold entry can come back.
    int GetNextId() const;
    /// Copies, numbered on from `GetNextId`.
    void Add(int id2, TypeItem typeItem, TypeItemDetail typeItemDetail, int level, int star,
             int count = 1);
    /// Adds to the stack of that potion, or starts one.
    void AddExp(int id2, int countExp);

    Entries listData;
};

}  // namespace korvel
