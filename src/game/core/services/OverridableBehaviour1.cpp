/*
 * Passes the component itself to the current `ManagerUpdate`, if there is one; nothing here tries
 * again later.
 */
#include "game/core/services/OverridableBehaviour1.h"

#include "game/core/services/ManagerUpdate.h"

namespace korvel {

void OverridableBehaviour1::Register() {
    if (ManagerUpdate::Ins) ManagerUpdate::Ins->AddScript(*this);
}

void OverridableBehaviour1::UnRegister() {
    if (ManagerUpdate::Ins) ManagerUpdate::Ins->RemoveScript(*this);
}

}  // namespace korvel
