/*
 * Reads and changes the equipment slots in the heroes' records and saves a record after each
 * change; a slot refers to its entry by id, so Worn has to look that entry up in the bag.
 */
#include "game/economy/bag/Loadout.h"

#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/economy/bag/Bag.h"

namespace korvel::Loadout {

HeroInfo& SelectedHero() {
    HeroInfo& hero = *DataControl::Ins->FindHero(MapControl::Ins->heroType);
    hero.LoadRecord();
    return hero;
}

bool CanWear(const HeroInfo& hero, TypeItem kind) {
    // A weapon must be of the hero's own kind; the other kinds suit every hero, except potions,
    // which nobody wears.
    return IsWeapon(kind) ? WeaponKindOf(hero.heroType) == kind : kind != TypeItem::Potion;
}

std::optional<DataItemInfo2> Worn(HeroInfo& hero, int slot) {
    SlotItem& held = hero.LoadRecord().slotItems.at(slot);
    if (!held.isSet) return {};
    const DataItem2 bag = DataItem2::Load();
    const DataItemInfo2* entry = bag.FindItem(held.id);
    if (entry && Bag::ItemOf(*entry)) return *entry;
    // An id that the bag lacks, or whose item Bag::ItemOf does not know, clears the slot, so this
    // lookup can write to the record.
    held.isSet = false;
    hero.SaveRecord();
    return {};
}

void SetWorn(HeroInfo& hero, const DataItemInfo2& entry, bool isWorn) {
    hero.LoadRecord().SetSlot(Bag::TabOf(entry.typeItem), isWorn, entry.id);
    hero.SaveRecord();
}

void TakeOffEveryHero(int id) {
    for (HeroInfo& hero : DataControl::Ins->dataHero.listHeroes) {
        for (SlotItem& slot : hero.LoadRecord().slotItems) {
            if (!slot.isSet || slot.id != id) continue;
            slot.isSet = false;
            hero.SaveRecord();
        }
    }
}

}  // namespace korvel::Loadout
