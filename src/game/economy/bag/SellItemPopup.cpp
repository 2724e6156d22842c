/*
 * Each time it is enabled, shows how many bag entries are ticked and what they fetch together; a
 * click on sell passes the ticked entries to EquipStatic and hides the popup.
 */
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/ItemStats.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// Confirms the sale of what is ticked in the bag.
class SellItemPopup : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("txtQuestion", txtQuestion);
        field("txtCoin", txtCoin);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickSell", [this] { OnClickSell(); });
    }

private:
    void OnEnable() override {
        PopupBase::OnEnable();
        const DataItem2::Entries ticked = CanvasMenu::Screen<EquipStatic>().Ticked();
        txtQuestion->SetParameter("N", std::to_string(ticked.size()));
        txtCoin->SetText("+" + std::to_string(ItemStats::SalePrice(ticked)));
    }

    void OnClickSell() {
        EquipStatic& screen = CanvasMenu::Screen<EquipStatic>();
        // The ticks are asked for again rather than kept from OnEnable, so what is sold is what
        // EquipStatic reports at the click.
        screen.Sell(screen.Ticked());
        Hide();
    }

    Ref<Text> txtQuestion;
    Ref<Text> txtCoin;
};

REGISTER_COMPONENT(SellItemPopup);

}  // namespace korvel
