/*
 * Shows an entry through its cell, a title and a line for its class. The shorter `Show` supplies
 * the translated catalogue name and leaves the drawing to the other, where potions and equipment
 * part ways.
 */
#include "game/economy/bag/ItemCard.h"

#include <array>

#include "engine/ui/Text.h"
#include "game/core/items/ItemInfo.h"
#include "game/economy/bag/Bag.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {

// The terms follow the order of `RarityIndex`, and an index above 2 throws. The result is a
// literal, so callers may keep the pointer.
const char* GradeTerm(TypeItemDetail rarity) {
    constexpr std::array terms = {"Normal", "Rare", "Legendary"};
    return terms.at(RarityIndex(rarity));
}

void ItemCard::Fields(FieldVisitor& field) {
    field("cell", cell);
    field("txtName", txtName);
    field("txtGrade", txtGrade);
}

void ItemCard::Show(const DataItemInfo2& entry) {
    Show(entry, Tr(Bag::ItemOf(entry)->nameItem));
}

void ItemCard::Show(const DataItemInfo2& entry, std::string name) {
    cell->ShowEntry(entry);
    txtName->SetText(std::move(name));
    const bool isPotion = entry.typeItem == TypeItem::Potion;
    // A potion goes by a number, and the title face has no digits fit for one.
    txtName->style.font = isPotion ? Font::number : Font::title;
    // Equipment has its grade here, while a potion has its catalogue name, which leaves the title
    // free for its number.
    txtGrade->SetTerm(isPotion ? Bag::ItemOf(entry)->nameItem : GradeTerm(entry.typeItemDetail));
}

REGISTER_COMPONENT(ItemCard);

}  // namespace korvel
