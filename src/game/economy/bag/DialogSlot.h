#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Text;

/// Says that the bag is full, and offers the way to it.
class DialogSlot : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// With `play`, declining starts the level that is chosen on the map all the same.
    void Open(bool play);

private:
    void OnClickNo();

    Ref<Text> txtNo;
    bool isPlay = false;
};

}  // namespace korvel
