/*
 * Turns reward codes into cells to show and into payments. GetGift and SaveGift both read entries
 * through Gift::Parse, so they agree on what an entry means. SaveGift pays other gifts at once but
 * puts coins and gems in the pending list of the live instance, which PayNextFrame or OnDisable
 * empties, whichever comes first.
 */
#include "game/online/rewards/GiftControl.h"

#include <utility>

#include "game/core/DataControl.h"
#include "game/menu/store/Stock.h"

namespace korvel {
namespace {

std::optional<ItemGiftCodeData> CellOf(const Gift& gift) {
    const DataItem& catalogue = DataControl::Ins->dataItem;
    switch (gift.kind) {
        case Gift::Kind::currency: return ItemGiftCodeData{IconOf(gift.currency), gift.amount};
        case Gift::Kind::item:
            if (const ItemInfo* item = catalogue.FindItem(gift.id, gift.rarity))
                return ItemGiftCodeData{item->icon, 1, gift.rarity};
            break;
        case Gift::Kind::potion:
            if (const ItemInfo* potion = catalogue.FindExp(gift.id))
                return ItemGiftCodeData{potion->icon, gift.amount};
            break;
        case Gift::Kind::booster:
            if (const DataSkillInfo* booster = catalogue.FindBoster(gift.id))
                return ItemGiftCodeData{booster->icon, gift.amount};
            break;
    }
    return std::nullopt;
}

void Pay(const Gift& gift) {
    const int count = static_cast<int>(gift.amount);
    switch (gift.kind) {
        case Gift::Kind::currency: Wallet::Change(gift.currency, gift.amount); break;
        case Gift::Kind::item: Stock::AddItem(gift.id, gift.rarity, count, 0); break;
        case Gift::Kind::potion: Stock::SaveExp(gift.id, count); break;
        case Gift::Kind::booster: Stock::SaveBosster(gift.id, count); break;
    }
}

bool IsDeferred(const Gift& gift) {
    return gift.kind == Gift::Kind::currency &&
           (gift.currency == Currency::coin || gift.currency == Currency::gem);
}

}  // namespace

GiftCells GiftControl::GetGift(const GiftCodeInfor& code) {
    GiftCells cells;
    for (const GiftCodeType& entry : code.Values) {
        const std::optional<Gift> gift = Gift::Parse(entry);
        // An unknown entry still takes a place, so a cell has the same index as its entry in the
        // code.
        cells.push_back(gift ? CellOf(*gift) : std::nullopt);
    }
    return cells;
}

void GiftControl::SaveGift(const GiftCodeInfor& code) {
    // Without a live instance there is nothing to run the routine, so coins and gems are then paid
    // at once as well.
    const bool canWait = Ins && Ins->IsLive();
    for (const GiftCodeType& entry : code.Values) {
        const std::optional<Gift> gift = Gift::Parse(entry);
        if (!gift) continue;
        if (canWait && IsDeferred(*gift)) {
            Ins->pending.push_back(*gift);
        } else {
            Pay(*gift);
        }
    }
    // Two codes saved in the same frame start two routines. The first pays everything pending and
    // the second finds the list empty.
    if (canWait) Ins->Run(Ins->PayNextFrame());
}

Routine GiftControl::PayNextFrame() {
    co_await NextFrame();
    PayPending();
}

void GiftControl::PayPending() {
    // The list is emptied before the first payment, so no gift is paid twice when both the routine
    // and OnDisable get here, and one added during the loop waits for the next call.
    for (const Gift& gift : std::exchange(pending, {})) Pay(gift);
}

REGISTER_COMPONENT(GiftControl);

}  // namespace korvel
