#pragma once

#include "game/menu/popups/PopupBase.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

class GiftStrip;

/// Shows what the player has claimed:
///     CanvasMenu::Screen<ResultPopup>().Init({ItemGiftCodeData{IconOf(Currency::gem), 5}});
class ResultPopup : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;

    /// `onClosed` runs however the popup is hidden, also when the scene goes: by then what it
    /// captures may be gone, so it should hold `Ref`s.
    void Init(const GiftCells& cells, Action onClosed = {});

private:
    void OnDisable() override;

    Ref<GiftStrip> parent;
    Action callback;
};

}  // namespace korvel
