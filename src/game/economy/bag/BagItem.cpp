/*
 * Draws a grid cell as filled, empty or locked, and joins taps on its button and on its tick into
 * one signal. `Init` and `Lock` both start from `SetEmty`, so nothing of the former content
 * lingers when a cell is reused. Whether the item can be sold is read from the `imgEquip` node,
 * which is therefore state and not just decoration.
 */
#include "game/economy/bag/BagItem.h"

#include "engine/base/Numbers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/items/ItemInfo.h"
#include "game/economy/bag/Bag.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {

void BagItem::Fields(FieldVisitor& field) {
    field("toggleTick", toggleTick);
    field("imgEquip", imgEquip);
    field("txtName", txtName);
}

void BagItem::OnCreate() {
    node().Get<Button>()->clicked.Connect(*this, [this] { tapped.Emit(); });
    toggleTick->clicked.Connect(*this, [this] { tapped.Emit(); });
}

void BagItem::Init(const DataItemInfo2& shown, bool isWorn) {
    // The label is written below for potions only, so without this a piece of equipment would keep
    // the EXP text of a potion shown here before.
    SetEmty();
    entry = shown;
    node().Get<ItemCell>()->ShowEntry(shown);
    imgEquip->SetActive(isWorn);
    if (shown.typeItem == TypeItem::Potion)
        txtName->SetText(Numbers::General(Bag::ItemOf(shown)->exp) + " EXP");
}

void BagItem::SetEmty() {
    entry.reset();
    isLocked = false;
    node().Get<ItemCell>()->ShowEmpty();
    imgEquip->SetActive(false);
    txtName->SetText({});
    ShowTick(false);
}

void BagItem::Lock() {
    SetEmty();
    isLocked = true;
    node().Get<ItemCell>()->ShowLocked();
}

void BagItem::SetSelected(bool selected) {
    node().Get<ItemCell>()->SetSelected(selected);
}

void BagItem::ShowTick(bool ticked) {
    toggleTick->node().SetActive(IsSellable());
    // The toggle is switched off as well as hidden, because `IsTicked` asks the toggle alone.
    toggleTick->SetOn(ticked && IsSellable());
}

bool BagItem::IsTicked() const {
    return toggleTick->IsOn();
}

REGISTER_COMPONENT(BagItem);

}  // namespace korvel
