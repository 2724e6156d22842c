/*
 * Runs a login calendar with one reward a day, and the marker that circles a frame. The calendar's
 * state lives in DailyGiftCalendar; the cells only display it and hold what their day gives.
 * Claiming has two steps: OnClickClame marks the day and shows the reward, and PayClaimed hands it
 * over when the player takes it or the popup is disabled. Between the two, claimedDay remembers
 * the debt, with -1 for none.
 */
#include "game/modes/daily/Gift.h"

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/DialogSlot.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"
#include "game/modes/daily/DataDailyGift.h"

namespace korvel {
namespace {

// The highest result of Bag::FindEmtySlot at which a claim of an item also opens DialogSlot. The
// claim goes on either way.
constexpr int fewFreeSlots = 3;

}  // namespace

REGISTER_COMPONENT(GiftMove);
REGISTER_COMPONENT(GiftInfo);
REGISTER_COMPONENT(Gift);

void GiftMove::Fields(FieldVisitor& field) {
    field("time", time);
    field("imgBound", imgBound);
}

Routine GiftMove::Round() {
    // Measured once per run, so a frame that changes size is followed only after the marker is
    // enabled again.
    const Vec2 size = imgBound->Size();
    Vec2 corner{-size.x / 2, size.y / 2};
    for (;;) {
        // The four steps add up to zero, so the round closes. For a 200 by 100 frame it goes from
        // (-100, 50) to (100, 50), (100, -50), (-100, -50) and back.
        for (const Vec2 step :
             {Vec2{size.x, 0}, Vec2{0, -size.y}, Vec2{-size.x, 0}, Vec2{0, size.y}}) {
            // Each side starts from its corner: a move still ending as the next begins would
            // otherwise bend the corner and shift the whole round a little each time.
            Tween::Kill(node());
            node().position = corner;
            corner = corner + step;
            Tween::LocalMove(node(), corner, time).Easing(Ease::linear);
            co_await Seconds(time);
        }
    }
}

void GiftInfo::Fields(FieldVisitor& field) {
    field("imgValue", imgValue);
    field("txtValue", txtValue);
    field("txtDay", txtDay);
    field("value", value);
    field("imgTick", imgTick);
    field("typeDailyGift", typeDailyGift);
    field("currentPath", currentPath);
    field("typeItem", typeItem);
    field("ratioNormal", ratioNormal);
    field("ratioRare", ratioRare);
}

void GiftInfo::SetData(int status, int day, const std::vector<Picture>& iconReward) {
    // The position in iconReward is fixed by type: 0 for coins, 1 for gems, 2 for the rest. The
    // list needs an entry for each, since at throws beyond its end.
    const int index = typeDailyGift == TypeDailyGift::coin  ? 0
                      : typeDailyGift == TypeDailyGift::gem ? 1
                                                            : 2;
    imgValue->image = iconReward.at(index);
    txtDay->SetText("Day " + std::to_string(day));
    txtValue->SetText(std::to_string(value));
    // Status 2 ticks the day as claimed and 1 marks it as the current one; another value shows
    // neither.
    imgTick->SetActive(status == 2);
    currentPath->SetActive(status == 1);
}

const ItemInfo* GiftInfo::DrawItem() {
    const std::vector<const ItemInfo*> candidates =
        DataControl::Ins->dataItem.FindItem(typeItem, ratioNormal, ratioRare);
    // The draw is kept in the cell, so that PayClaimed gives the very item that the claim panel
    // showed. Drawing again would replace it.
    itemInfo = candidates.empty()
                   ? nullptr
                   : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    return itemInfo;
}

void Gift::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("totalDay", totalDay);
    field("timeReset", timeReset);
    field("giftInfo", giftInfo);
    field("iconReward", iconReward);
    field("btnClame", btnClame);
    field("popupClame", popupClame);
    field("imgItem", imgItem);
    field("txtValue2", txtValue2);
}

void Gift::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClickClame",
              [this] { Extension::AnimateBtn(*btnClame, [this] { OnClickClame(); }); });
    operation("OnClickGet", [this] { OnClickGet(); });
    operation("OnClickBack", [this] { Hide(); });
}

void Gift::OnEnable() {
    PopupBase::OnEnable();
    API::ShowBanner();
    // The exchange returns the old value, so the calendar is set up at the first enabling only,
    // while the banner is asked for each time.
    if (std::exchange(isInIt, true)) return;
    DailyGiftCalendar::FirstLoad();
    DailyGiftCalendar::CheckUnlock(totalDay, timeReset);
    Refill();
}

void Gift::OnDisable() {
    // Does nothing after OnClickGet, which has paid and cleared claimedDay by then.
    PayClaimed();
    API::HideBanner();
    PopupBase::OnDisable();
}

void Gift::Refill() {
    // Days count from 0 in the calendar calls and from 1 on the labels.
    for (int day = 0; day < std::ssize(giftInfo); ++day)
        giftInfo[day]->SetData(DailyGiftCalendar::StatusOf(day), day + 1, iconReward);
    DailyGiftCalendar::CheckNotice();
    Extension::HideButton(*btnClame, DailyGiftCalendar::IsClaimPending(), 0.5f);
}

void Gift::OnClickClame() {
    const int day = DailyGiftCalendar::DataDay() - 1;
    // The range is tested before MarkClaimed, so a day without a cell is never marked. With
    // DataDay at 3 the cell is number 2.
    if (day < 0 || day >= std::ssize(giftInfo) || !DailyGiftCalendar::MarkClaimed()) return;
    DailyGiftCalendar::CheckNotice();
    Extension::HideButton(*btnClame, false, 0.5f);
    // From here the reward is owed: closing the popup now pays it through OnDisable.
    claimedDay = day;
    GiftInfo& cell = *giftInfo[day];
    txtValue2->SetText("+" + cell.txtValue->PlainText());
    imgItem->image = cell.imgValue->image;
    if (cell.typeDailyGift == TypeDailyGift::item) {
        if (Bag::FindEmtySlot(Bag::TabOf(cell.typeItem)) <= fewFreeSlots)
            CanvasMenu::Screen<DialogSlot>().Open(false);
        if (const ItemInfo* item = cell.DrawItem()) imgItem->image = item->icon;
    }
    popupClame->SetActive(true);
}

void Gift::OnClickGet() {
    PayClaimed();
    popupClame->SetActive(false);
    Hide();
}

void Gift::PayClaimed() {
    // Cleared before paying, so that a second call finds -1 and pays nothing.
    const int day = std::exchange(claimedDay, -1);
    if (day >= 0) {
        GiftInfo& cell = *giftInfo[day];
        switch (cell.typeDailyGift) {
            case TypeDailyGift::item:
                // Null when the draw found no candidates.
                if (cell.itemInfo)
                    Stock::AddItem(cell.itemInfo->id, cell.itemInfo->typeItemDetail, 1, 0);
                break;
            case TypeDailyGift::gem: Wallet::Change(Currency::gem, cell.value); break;
            case TypeDailyGift::coin: Wallet::Change(Currency::coin, cell.value); break;
            default: break;
        }
        // Ticks this cell directly, since Refill runs only at the first enabling.
        cell.SetData(2, day + 1, iconReward);
    }
}

}  // namespace korvel
