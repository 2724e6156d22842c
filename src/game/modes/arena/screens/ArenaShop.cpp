/*
 * Sells goods for the war currency in three steps: a row checks the balance, a popup asks for
 * confirmation, and the row then pays and hands over the good. The popup knows nothing of prices
 * or gifts; it shows the texts it is given and runs a stored action on yes. CellsOf decides what a
 * good looks like and also whether it can be granted, so display and purchase rest on the same
 * answer.
 */
#include "game/modes/arena/screens/ArenaShop.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Wallet.h"
#include "game/menu/widgets/ItemCell.h"
#include "game/online/rewards/GiftControl.h"

namespace korvel {
namespace {

/// What the good's cell shows; nothing for a good that cannot be granted.
GiftCells CellsOf(const ArenaShopData& good) {
    const std::optional<Gift> gift = good.Grant();
    // One empty cell, not an empty list: all_of is true for an empty list, so OnCompleteBuy would
    // take payment and then dereference a missing grant.
    if (!gift) return {std::nullopt};
    // Meat is built from the grant itself, with no gift code lookup; OnCompleteBuy makes the same
    // split when it pays out, so both have to change together.
    if (gift->kind == Gift::Kind::currency && gift->currency == Currency::meat)
        return {ItemGiftCodeData{IconOf(Currency::meat), gift->amount}};
    return GiftControl::GetGift(good.Code());
}

void ShowGood(ItemCell& cell, const GiftCells& good) {
    // Only the first cell is drawn, even when a good holds several gifts.
    if (good.empty() || !good.front()) return cell.ShowEmpty();
    cell.ShowReward(good.front()->icon, {}, good.front()->rarity);
}

}  // namespace

REGISTER_COMPONENT(ArenaShop);
REGISTER_COMPONENT(ArenaShopUIInfo);
REGISTER_COMPONENT(ArenaAskBuy);

void ArenaShop::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("parent", parent);
    field("cell", cell);
    field("arenaAsk", arenaAsk);
}

void ArenaShop::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void ArenaShop::OnEnable() {
    PopupBase::OnEnable();
    // The rows are created on the first enabling and kept, so opening the shop again does not add
    // them twice.
    if (std::exchange(isBuilt, true)) return;
    for (const ArenaShopData& good : ArenaShopDatas::Load().arenaData)
        Scene::Instantiate(cell, &*parent).Get<ArenaShopUIInfo>()->Init(good, arenaAsk);
}

void ArenaShopUIInfo::Fields(FieldVisitor& field) {
    field("imgItem", imgItem);
    field("txtCost", txtCost);
    field("txtCount", txtCount);
    field("btnBuy", btnBuy);
}

void ArenaShopUIInfo::Init(const ArenaShopData& good, Ref<ArenaAskBuy> ask) {
    data = good;
    arenaAsk = std::move(ask);
    ShowGood(*imgItem, CellsOf(good));
    txtCost->SetText(Wallet::Format(good.cost));
    txtCount->SetText("X" + std::to_string(good.count));
    btnBuy->clicked.Disconnect(*this);
    btnBuy->clicked.Connect(*this, [this] { OnClickBuy(); });
}

void ArenaShopUIInfo::OnClickBuy() {
    SoundManager::PlayClip(TypeClip::click);
    // An early check that spares the player the question; the payment itself is tested again in
    // OnCompleteBuy.
    if (!Wallet::Covers(Currency::war, data.cost)) {
        CanvasMenu::LogMessage(Tr("Not Enough WarCoin"));
        return;
    }
    arenaAsk->Show(CellsOf(data), txtCount->Markup(), txtCost->Markup(),
                   [cell = Ref<ArenaShopUIInfo>(this)] {
                       // The answer may come after the row is gone, so the reference is tested
                       // before use.
                       if (cell) cell->OnCompleteBuy();
                   });
}

void ArenaShopUIInfo::OnCompleteBuy() {
    const GiftCells cells = CellsOf(data);
    // Nothing is taken for a good that could not be handed over.
    if (!std::ranges::all_of(cells, [](const auto& cell) { return cell.has_value(); })) return;
    // The balance can have changed while the popup was open. Payment comes before the grant, and a
    // refused payment ends the purchase with nothing handed over.
    if (!Wallet::Change(Currency::war, -data.cost)) {
        CanvasMenu::LogMessage(Tr("Not Enough WarCoin"));
        return;
    }
    SoundManager::PlayClip(TypeClip::popupclame);
    // Dereferenced without a test because CellsOf would have given an empty cell for a missing
    // grant, and the check above would have returned.
    const Gift gift = *data.Grant();
    if (gift.kind == Gift::Kind::currency && gift.currency == Currency::meat) {
        Wallet::SaveDataMeat(gift.amount);
    } else {
        GiftControl::SaveGift(data.Code());
    }
}

void ArenaAskBuy::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("imgItem", imgItem);
    field("txtCost", txtCost);
    field("txtCount", txtCount);
}

void ArenaAskBuy::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] {
        SoundManager::PlayClip(TypeClip::click);
        // The action is taken out before it runs, so a second click on yes finds nothing left and
        // the good is bought once.
        if (Action pending = std::exchange(buy, {})) pending();
        Hide();
    });
    operation("OnClickNo", [this] {
        SoundManager::PlayClip(TypeClip::click);
        // Dropped on refusal so that no later yes can run this purchase.
        buy = {};
        Hide();
    });
}

void ArenaAskBuy::Show(const GiftCells& good, const std::string& count, const std::string& cost,
                       Action onBuy) {
    ShowGood(*imgItem, good);
    txtCount->SetText(count);
    txtCost->SetText(cost);
    // Replaces any action left from an earlier question, and is stored before the popup opens so
    // that yes belongs to the good on display.
    buy = std::move(onBuy);
    PopupBase::Show();
}

}  // namespace korvel
