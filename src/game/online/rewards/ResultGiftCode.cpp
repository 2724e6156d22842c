/*
 * Fills its strip with the given cells and opens; closing plays a sound and hides it. It pays
 * nothing itself.
 */
#include "game/online/rewards/ResultGiftCode.h"

#include "engine/scene/SceneCall.h"
#include "game/core/sound/SoundManager.h"
#include "game/online/rewards/GiftStrip.h"

namespace korvel {

void ResultGiftCode::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("parent", parent);
}

void ResultGiftCode::Operations(OperationVisitor& operation) {
    operation("Close", [this] { Close(); });
}

void ResultGiftCode::Init(const GiftCells& cells) {
    // The row is filled first, so the popup does not open with the last code's cells.
    parent->Show(cells);
    Show();
}

void ResultGiftCode::Close() {
    SoundManager::PlayClip(TypeClip::popupclame);
    Hide();
}

REGISTER_COMPONENT(ResultGiftCode);

}  // namespace korvel
