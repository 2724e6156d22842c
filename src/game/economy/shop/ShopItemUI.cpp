/*
 * Fills a recycling list with the item variants of one kind and keeps a detail panel on the one
 * that is picked. UpdateData rebuilds listItem when an UpdateUiShop event arrives, and the list
 * then has BindRow map each row's cells back to entries. The pick is stored only as the detail
 * panel's item, and cells compare pointers with it to show their selection.
 */
#include "game/economy/shop/ShopItemUI.h"

#include "engine/ui/RecyclingList.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem.h"
#include "game/core/services/EventDispatcher.h"
#include "game/economy/shop/Shop.h"
#include "game/economy/shop/ShopItemInfo.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

void ShopItemUI::Fields(FieldVisitor& field) {
    field("list", list);
    field("detailItem", detailItem);
}

void ShopItemUI::OnCreate() {
    EventDispatcher::RegisterListener<int>(EventID::UpdateUiShop, *this,
                                           [this](int id) { UpdateData(id); });
}

void ShopItemUI::UpdateData(int id) {
    std::optional<TypeItem> kind;
    // The hero is read at this moment, so weapons for another hero appear only after a further
    // update.
    if (id == 0) kind = WeaponKindOf(CanvasMenu::Screen<Shop>().heroTypeSelect);
    if (id == 1) kind = TypeItem::Skin;
    if (id == 2) kind = TypeItem::Crytal;

    listItem.clear();
    if (kind) {
        for (const DataItemInfo& entry : DataControl::Ins->dataItem.list) {
            if (entry.typeItem != *kind) continue;
            for (const ItemInfo& variant : entry.list) listItem.push_back(&variant);
        }
    }
    // Cleared before Fill, so that the next binding of a first cell moves the detail panel to the
    // new list, while later bindings leave the pick alone.
    isInit = false;
    detailItem->node().SetActive(!listItem.empty());
    // Rounds up: 7 items give (7 + 2) / 3 = 3 rows, and none give 0.
    const size_t rows = (listItem.size() + mItemCountPerRow - 1) / mItemCountPerRow;
    list->Fill<ShopItemRowUI>(rows, [this](ShopItemRowUI& row, int index) { BindRow(row, index); });
    list->ScrollToItem(0);
}

void ShopItemUI::BindRow(ShopItemRowUI& row, int rowIndex) {
    if (rowIndex < 0) return;
    for (int c = 0; c < static_cast<int>(row.mItemList.size()); ++c) {
        ShopItemInfo& cell = *row.mItemList[static_cast<size_t>(c)];
        // Row 2, cell 1 is entry 2 * 3 + 1 = 7, which with 7 items is past the end, so that cell
        // is hidden.
        const size_t k = static_cast<size_t>(rowIndex * mItemCountPerRow + c);
        cell.node().SetActive(k < listItem.size());
        if (k >= listItem.size()) continue;
        cell.SetItemData(*listItem[k]);
        // Comes before SetSelected, so that the first cell already shows as selected.
        if (c == 0 && !isInit) {
            isInit = true;
            detailItem->SetItemData(*listItem[k]);
        }
        cell.SetSelected(listItem[k] == detailItem->Item());
    }
}

void ShopItemUI::ShowDetailItem(const ShopItemInfo& cell) {
    if (!cell.Item()) return;
    detailItem->SetItemData(*cell.Item());
    // The selection marks are set in BindRow, so a new pick needs the list refreshed.
    list->Refresh();
}

REGISTER_COMPONENT(ShopItemUI);
REGISTER_COMPONENT(ShopItemRowUI);

}  // namespace korvel
