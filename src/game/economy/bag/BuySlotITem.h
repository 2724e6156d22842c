#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Text;

/// Sells another row of slots for the bag's current tab.
class BuySlotITem : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;

    void OnClickYes();

    int gem = 29;
    int slotInRow = 5;
    Ref<Text> txtBuy;
};

}  // namespace korvel
