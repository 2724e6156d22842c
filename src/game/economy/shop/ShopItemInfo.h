#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

class ItemCell;
class StatTable;
class Text;
struct ItemInfo;

/// An item on offer, in a cell of the list or on the detail panel, with its two prices: in gems,
/// and in coins.
class ShopItemInfo : public Component {
public:
    static constexpr int gemPrice = 0;
    static constexpr int coinPrice = 1;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void SetItemData(const ItemInfo& shown);
    void SetSelected(bool selected);
    const ItemInfo* Item() const { return item; }
    /// Asks whether to buy it in gems or coins.
    void OnClickBuy(int i);

private:
    void OnClickItem();

    bool isDetail = false;
    Ref<ItemCell> cell;
    Ref<Text> txtName;
    Ref<StatTable> stats;
    std::vector<Ref<Node>> btnGem;
    std::vector<Ref<Text>> txtCost;
    const ItemInfo* item = nullptr;
};

}  // namespace korvel
