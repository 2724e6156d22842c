#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace korvel {

class ItemCell;
class Text;
struct ItemInfo;

/// A won item's stats, and the offer to sell it on the spot.
class DetailItemWin : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Opens the panel on the item of a cell.
    void SetData(const ItemInfo& itemInfo, int cellIndex);

    /// The index of the cell whose item is to be sold.
    Signal<int> sold;

private:
    void Sell();

    Ref<ItemCell> imgIcon;
    Ref<Text> txtName;
    Ref<Text> txtDamage;
    Ref<Text> txtHp;
    Ref<Text> txtHit;
    Ref<Text> txtRate;
    Ref<Text> txtCoin;

    int id = 0;
};

}  // namespace korvel
