/*
 * Adds an optional lock to PopupBase: with isLock set, enabling sets the shared QuitGame flag and
 * disabling clears it.
 */
#include "game/menu/popups/Popup.h"

#include "game/menu/popups/QuitGame.h"

namespace korvel {

void Popup::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("isLock", isLock);
}

void Popup::OnEnable() {
    PopupBase::OnEnable();
    if (isLock) *QuitGame::isLock = true;
}

void Popup::OnDisable() {
    PopupBase::OnDisable();
    if (isLock) *QuitGame::isLock = false;
}

REGISTER_COMPONENT(Popup);

}  // namespace korvel
