#pragma once

#include <array>

#include "engine/base/Fields.h"
#include "game/core/items/TypeItem.h"

namespace korvel {

struct SlotItem {
    void Fields(FieldVisitor& field) {
        field("typeItem", typeItem);
        field("isSet", isSet);
        field("id", id);
    }

    /// The slot's own kind; `WeaponSwood` stands for every weapon.
    TypeItem typeItem = TypeItem::WeaponSwood;
    bool isSet = false;
    /// The bag entry. It stays when the slot is emptied.
    int id = 0;
};

/// A hero's save file.
struct HeroInfo2 {
    void Fields(FieldVisitor& field) {
        field("isUnlock", isUnlock);
        field("currentLevel", currentLevel);
        field("exp", exp);
        field("slotItems", slotItems);
    }

    void SetSlot(int i, bool set, int id) {
        slotItems.at(i).isSet = set;
        slotItems.at(i).id = id;
    }

    bool isUnlock = false;
    /// The player is shown this plus one.
    int currentLevel = 1;
    float exp = 0;
    /// Weapon, armour, amulet.
    std::array<SlotItem, 3> slotItems{
        {{TypeItem::WeaponSwood}, {TypeItem::Skin}, {TypeItem::Crytal}}};
};

}  // namespace korvel
