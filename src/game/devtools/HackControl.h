#pragma once

#include "engine/ui/Button.h"

namespace korvel {

/// The developers' cheat panel in the menu: currencies, campaign levels and hero levels at a tap.
class HackControl : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Opens the first locked level, as if the one before it had been won without stars.
    static void OnClickOpenMap();
    static void OnClickOpenFullMap();
    /// One level more for the hero chosen for the next battle, up to the hero's highest.
    static void OnClickLevelUp();

private:
    void Start() override;

    Ref<Button> btnHAck;
    Ref<Node> popupHack;
    Ref<Button> btnClose;
    Ref<Button> btnGem;
    Ref<Button> btnCoin;
    Ref<Button> btnLvUp;
    Ref<Button> btnOpenMap;
    Ref<Button> btnFullMap;
    Ref<Button> btnResetCoin;
    Ref<Button> btnResetGem;
};

}  // namespace korvel
