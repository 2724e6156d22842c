/*
 * Shows one won item and sends out its cell's index when the player sells it. `SetData` fills the
 * panel and remembers the index; `Sell` hides the panel and emits that index, leaving the payment
 * and the removal of the item to whoever listens to `sold`.
 */
#include "game/frontend/endings/DetailItemWin.h"

#include "engine/base/Numbers.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/menu/widgets/ItemCell.h"
#include "game/modes/campaign/Victory.h"

namespace korvel {

REGISTER_COMPONENT(DetailItemWin);

void DetailItemWin::Fields(FieldVisitor& field) {
    field("imgIcon", imgIcon);
    field("txtName", txtName);
    field("txtDamage", txtDamage);
    field("txtHp", txtHp);
    field("txtHit", txtHit);
    field("txtRate", txtRate);
    field("txtCoin", txtCoin);
}

void DetailItemWin::Operations(OperationVisitor& operation) {
    operation("Sell", [this] { Sell(); });
}

void DetailItemWin::SetData(const ItemInfo& itemInfo, int cellIndex) {
    id = cellIndex;
    node().SetActive(true);
    imgIcon->ShowItem(itemInfo);
    txtName->SetTerm("Name:  <color=#00FF34FF>{[NAME]}</color>", {{"NAME", Tr(itemInfo.nameItem)}});
    txtDamage->SetText(Numbers::F0(itemInfo.minDamage));
    txtHp->SetText(Numbers::F0(itemInfo.minHp));
    txtHit->SetText(Numbers::F1(itemInfo.minCritHit) + "%");
    txtRate->SetText(Numbers::F1(itemInfo.minCritRate) + "%");
    txtCoin->SetText("+" + std::to_string(PriceOfWonItem(itemInfo)));
}

void DetailItemWin::Sell() {
    if (!IsLive()) return;
    // Hidden before the signal goes out, so a listener that opens the panel on another item is not
    // undone.
    node().SetActive(false);
    sold.Emit(id);
}

}  // namespace korvel
