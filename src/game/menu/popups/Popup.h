#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// A popup that needs no code of its own.
class Popup : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Locks the back key while it is shown.
    bool isLock = false;
};

}  // namespace korvel
