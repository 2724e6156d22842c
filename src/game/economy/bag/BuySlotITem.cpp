/*
 * Asks whether to buy more slots for gems and, on yes, takes the payment, unlocks the slots and
 * redraws the equipment page. The question is put together anew each time the popup opens.
 */
#include "game/economy/bag/BuySlotITem.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

void BuySlotITem::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("gem", gem);
    field("slotInRow", slotInRow);
    field("txtBuy", txtBuy);
}

void BuySlotITem::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] { OnClickYes(); });
}

void BuySlotITem::OnEnable() {
    PopupBase::OnEnable();
    // In the translated text `@` stands for the number of slots and `*` for the whole price
    // phrase, here 5 and the one for 29 gems unless the fields are set otherwise.
    const std::string question = ReplaceAll(Tr("AskBuySlot"), "@", std::to_string(slotInRow));
    txtBuy->SetText(ReplaceAll(question, "*", Tr("{[N]} gems", {{"N", std::to_string(gem)}})));
}

void BuySlotITem::OnClickYes() {
    Hide();
    // Payment comes before the unlocking, so a refusal leaves the tab as it was.
    if (!CanvasMenu::Pay(Currency::gem, gem)) return;
    EquipStatic& screen = CanvasMenu::Screen<EquipStatic>();
    Bag::UnlockSlots(screen.CurrentTab(), slotInRow);
    // Has to follow the unlocking, since the grid reads the slot count again here.
    screen.LoadData();
}

REGISTER_COMPONENT(BuySlotITem);

}  // namespace korvel
