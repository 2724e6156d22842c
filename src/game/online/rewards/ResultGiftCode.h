#pragma once

#include "game/menu/popups/PopupBase.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

class GiftStrip;

/// Shows what a gift code has paid.
class ResultGiftCode : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Init(const GiftCells& cells);
    void Close();

private:
    Ref<GiftStrip> parent;
};

}  // namespace korvel
