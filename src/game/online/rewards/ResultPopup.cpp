#include "game/online/rewards/ResultPopup.h"

#include <utility>

#include "game/core/sound/SoundManager.h"
#include "game/online/rewards/GiftStrip.h"

namespace korvel {

void ResultPopup::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("parent", parent);
}

void ResultPopup::Init(const GiftCells& cells, Action onClosed) {
    // A reward that is still on show must not go unpaid.
    Hide();
    callback = std::move(onClosed);
    parent->Show(cells);
    Show();
}

void ResultPopup::OnDisable() {
    PopupBase::OnDisable();
    SoundManager::PlayClip(TypeClip::popupclame);
    if (const Action onClosed = std::exchange(callback, {})) onClosed();
}

REGISTER_COMPONENT(ResultPopup);

}  // namespace korvel
