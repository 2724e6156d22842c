/*
 * Shows one item with its gem and coin prices, as a list cell or as the detail panel, and starts
 * its purchase. SetItemData keeps a pointer to the item rather than a copy, and the click handlers
 * read it later, so the item has to outlive its display. A click on the cell is passed up to the
 * enclosing ShopItemUI. A buy click goes through the Shop's confirmation, whose callback takes the
 * payment before it hands anything out.
 */
#include "game/economy/shop/ShopItemInfo.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemInfo.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/DialogSlot.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/StatTable.h"
#include "game/economy/shop/Shop.h"
#include "game/economy/shop/ShopItemUI.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {

void ShopItemInfo::Fields(FieldVisitor& field) {
    field("isDetail", isDetail);
    field("cell", cell);
    field("txtName", txtName);
    field("stats", stats);
    field("btnGem", btnGem);
    field("txtCost", txtCost);
}

void ShopItemInfo::Operations(OperationVisitor& operation) {
    operation("OnClickItem", [this] { OnClickItem(); });
    operation("OnClickBuy", [this](int i) { OnClickBuy(i); });
}

// txtName and stats may be left unset, but both price indices must exist in txtCost, and coinPrice
// in btnGem, because at() throws otherwise.
void ShopItemInfo::SetItemData(const ItemInfo& shown) {
    item = &shown;
    cell->ShowItem(shown);
    if (txtName) txtName->SetTerm(shown.nameItem);
    // The critical figures are shown as they are, up to a hundred.
    if (stats)
        stats->Show({shown.minDamage, shown.minHp, std::min(shown.minCritHit, 100.0f),
                     std::min(shown.minCritRate, 100.0f)},
                    StatTable::Crit::general);
    txtCost.at(gemPrice)->SetPlainText(Numbers::N0(shown.gem));
    txtCost.at(coinPrice)->SetPlainText(Numbers::N0(shown.coin));
    // Legendary pieces are sold for gems alone, although their cells show both prices.
    btnGem.at(coinPrice)->SetActive(!isDetail || shown.typeItemDetail != TypeItemDetail::Legendary);
}

void ShopItemInfo::SetSelected(bool selected) {
    cell->SetSelected(selected);
}

void ShopItemInfo::OnClickItem() {
    SoundManager::PlayClip(TypeClip::click);
    // Without a ShopItemUI among its parents, a click only makes its sound.
    if (ShopItemUI* list = node().GetInParents<ShopItemUI>()) list->ShowDetailItem(*this);
}

void ShopItemInfo::OnClickBuy(int i) {
    if (!item) return;
    const int tab = Bag::TabOf(item->typeItem);
    // A result of zero or less opens DialogSlot in place of the confirmation, so nothing is paid.
    if (Bag::FindEmtySlot(tab) <= 0) return CanvasMenu::Screen<DialogSlot>().Open(false);

    // Any index other than gemPrice counts as coins, here and for the price.
    const Currency currency = i == gemPrice ? Currency::gem : Currency::coin;
    const int price = i == gemPrice ? item->gem : item->coin;
    // The callback holds this pointer and not the cell, so it buys the item that was asked about
    // even if the cell has been given another one meanwhile.
    const ItemInfo* bought = item;
    CanvasMenu::Screen<Shop>().Confirm(Tr(item->nameItem), currency, price,
                                       [bought, currency, price] {
                                           // A failed payment ends the purchase before the item is
                                           // added.
                                           if (!CanvasMenu::Pay(currency, price)) return;
                                           Stock::AddItem(bought->id, bought->typeItemDetail, 1, 0);
                                           CanvasMenu::Screen<EquipStatic>().LoadData();
                                           SoundManager::PlayClip(TypeClip::popupclame);
                                           CanvasMenu::LogMessage(Tr("Success !!"));
                                           EventDispatcher::PostEvent(EventID::notification, 10);
                                       });
}

REGISTER_COMPONENT(ShopItemInfo);

}  // namespace korvel
