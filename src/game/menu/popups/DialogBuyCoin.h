#pragma once

#include "game/menu/popups/PopupBase.h"
#include "game/menu/store/Wallet.h"

namespace korvel {

class Image;
class Text;

/// Offers the way to the shop when a balance does not cover a price; see `CanvasMenu::Pay`.
class DialogBuyCoin : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Shows the dialog. Whatever is neither coins nor gems counts as tickets.
    void SetText(Currency lacking);

private:
    void OnClickYes();

    Ref<Text> txtContent;
    Ref<Image> icon;
    Currency id = Currency::coin;
};

}  // namespace korvel
