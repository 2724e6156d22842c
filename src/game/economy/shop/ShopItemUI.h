#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/shop/ShopItemInfo.h"

namespace korvel {

class RecyclingList;
class ShopItemInfo;
class ShopItemRowUI;
struct ItemInfo;

/// A row of the list.
class ShopItemRowUI : public Component {
public:
    void Fields(FieldVisitor& field) override { field("mItemList", mItemList); }

    std::vector<Ref<ShopItemInfo>> mItemList;
};

/// The weapons of the hero picked on the roster, the armour or the amulets, three to a row, beside
/// the detail of the one that is picked.
class ShopItemUI : public Component {
public:
    static constexpr int mItemCountPerRow = 3;

    void Fields(FieldVisitor& field) override;

    /// 0 weapons, 1 armour, 2 amulets; anything else empties the list.
    void UpdateData(int id);
    void ShowDetailItem(const ShopItemInfo& cell);
    const std::vector<const ItemInfo*>& Offers() const { return listItem; }

private:
    void OnCreate() override;
    void BindRow(ShopItemRowUI& row, int rowIndex);

    Ref<RecyclingList> list;
    Ref<ShopItemInfo> detailItem;
    std::vector<const ItemInfo*> listItem;
    /// Whether a cell has been picked since the list was filled.
    bool isInit = false;
};

}  // namespace korvel
