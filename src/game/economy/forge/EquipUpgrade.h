#pragma once

#include "game/core/items/DataItem2.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class ItemCard;
class StatTable;
class Text;

/// Raises a piece of equipment by one level for coins. In the menu tutorial it is free.
class EquipUpgrade : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Open(const DataItemInfo2& equipment);

private:
    void Init();
    void OnClickBtnUpgrade();
    void Celebrate();

    Ref<ItemCard> card;
    Ref<StatTable> stats;
    Ref<Text> txtLevel;
    Ref<Text> txtCost;
    Ref<Button> btnUprade;
    /// Takes the place of the price at the highest level.
    Ref<Node> txtMax;
    Ref<Node> effSuccess;
    Ref<Node> introUpgrade;
    DataItemInfo2 entry;
};

}  // namespace korvel
