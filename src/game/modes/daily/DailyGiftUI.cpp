/*
 * Draws the gifts popup with its tabs and the login calendar. `DailyGiftContent` gathers the day
 * cells from the scene, fills them from the reward table and the saved statuses, and handles the
 * claim. A claim is marked in the preferences at the click, while the rewards are paid by a
 * callback handed to the result popup. `DailyGiftUI` switches the tabs and shows a banner while it
 * is open.
 */
#include "game/modes/daily/DailyGiftUI.h"

#include <algorithm>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/DialogSlot.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/rewards/ResultPopup.h"

namespace korvel {

REGISTER_COMPONENT(DailyGiftItemUI);
REGISTER_COMPONENT(DailyGiftContent);
REGISTER_COMPONENT(DailyGiftUI);

void DailyGiftItemUI::Fields(FieldVisitor& field) {
    field("imgBG", imgBG);
    field("content", content);
    field("txtDay", txtDay);
    field("tick", tick);
    field("eff", eff);
}

void DailyGiftItemUI::SetData(int day, int statusClame,
                              const std::vector<DataDailyGiftInfo>& dailyGiftInfo) {
    idDay = day;
    // Days count from 0 in the code and from 1 on the label, so day 0 reads DAY1.
    txtDay->SetText("DAY" + std::to_string(day + 1));
    // Goes over the cell's places, not the rewards: spare places are hidden, and rewards beyond
    // the last place are not drawn.
    for (size_t i = 0; i < content.size(); ++i) {
        const bool shown = i < dailyGiftInfo.size();
        content[i]->SetActive(shown);
        if (!shown) continue;
        content[i]->GetInChildren<Image>()->image = dailyGiftInfo[i].icon;
        content[i]->GetInChildren<Text>()->SetText(std::to_string(dailyGiftInfo[i].reward));
    }
    // Status 2 shows the tick and 1 the effect. A locked day, 0, shows neither.
    tick->SetActive(statusClame == 2);
    eff->SetActive(statusClame == 1);
}

void DailyGiftContent::Fields(FieldVisitor& field) {
    field("content", content);
    field("btnClame", btnClame);
}

void DailyGiftContent::Operations(OperationVisitor& operation) {
    operation("OnClickBtnRecieve", [this] { OnClickBtnRecieve(); });
    operation("Close", [this] { node().SetActive(false); });
}

// A cell's position in this list is its day number, so the order of the groups and of their
// children in the scene decides which day it shows. Children without a day component are passed
// over.
std::vector<DailyGiftItemUI*> DailyGiftContent::Days() const {
    std::vector<DailyGiftItemUI*> days;
    for (const Ref<Node>& group : content) {
        for (Node* child : group->Children()) {
            if (auto* day = child->Get<DailyGiftItemUI>()) days.push_back(day);
        }
    }
    return days;
}

void DailyGiftContent::LoadData() {
    // The flag is set on the first call, and later calls return here.
    if (std::exchange(isInIt, true)) return;
    DailyGiftCalendar::FirstLoad();
    SetData();
}

void DailyGiftContent::SetData() {
    // Runs before the statuses are read, so that a day opened just now is already drawn as open.
    DailyGiftCalendar::CheckUnlock();
    const DataDailyGift data = DataDailyGift::Load();
    const std::vector<DailyGiftItemUI*> days = Days();
    // Stops at the shorter of the two lists, whether cells or table days run out first.
    for (int d = 0; d < std::ssize(days) && d < std::ssize(data.days); ++d)
        days[d]->SetData(d, DailyGiftCalendar::StatusOf(d), data.days[d].list);
    DailyGiftCalendar::CheckNotice();
    Extension::HideButton(*btnClame, DailyGiftCalendar::IsClaimPending(), 0.5f);
}

void DailyGiftContent::OnClickBtnRecieve() {
    SoundManager::PlayClip(TypeClip::click);
    const std::vector<DailyGiftItemUI*> days = Days();
    // `DataDay` counts from 1 and the cells from 0, so the third day is cell 2. The range is
    // checked before `Claim`, which would otherwise mark a day that has no cell to pay from.
    const int day = DailyGiftCalendar::DataDay() - 1;
    if (day < 0 || day >= std::ssize(days)) return;
    DataDailyGift data = DataDailyGift::Load();
    std::vector<DataDailyGiftInfo> rewards = DailyGiftCalendar::Claim(data);
    // Empty when no claim is pending, which makes a second click do nothing.
    if (rewards.empty()) return;
    // A day pays what its cell shows.
    if (std::ssize(rewards) > days[day]->Room()) rewards.resize(days[day]->Room());
    // An item that finds its bag tab full still comes, and then the way to the bag is offered.
    const auto isItem = [](const DataDailyGiftInfo& reward) {
        return reward.dailyGift == TypeDailyGift::item ||
               reward.dailyGift == TypeDailyGift::itemAll;
    };
    // Looked up before anything is paid, because an item that takes the last free slot would make
    // its own tab look full afterwards.
    const bool bagFull = std::ranges::any_of(rewards, [&isItem](const DataDailyGiftInfo& reward) {
        return isItem(reward) && Bag::FindEmtySlot(Bag::TabOf(reward.typeItem)) <= 0;
    });
    GiftCells cells;
    for (const DataDailyGiftInfo& reward : rewards)
        cells.push_back(ItemGiftCodeData{reward.icon, reward.reward});
    // Redraws this one cell as claimed, with the rewards already cut to its room.
    days[day]->SetData(day, 2, rewards);
    DailyGiftCalendar::CheckNotice();
    Extension::HideButton(*btnClame, false, 0.5f);
    // The callback holds copies, since the local rewards are gone once this method returns. It
    // pays first, and only then opens the slot dialog.
    CanvasMenu::Screen<ResultPopup>().Init(cells, [rewards, bagFull] {
        for (const DataDailyGiftInfo& reward : rewards) DailyGiftCalendar::Pay(reward);
        if (bagFull) CanvasMenu::Screen<DialogSlot>().Open(false);
    });
}

void DailyGiftUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("tabs", tabs);
    field("contents", contents);
    field("calendar", calendar);
}

void DailyGiftUI::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClickTab", [this](int i) {
        SoundManager::PlayClip(TypeClip::click);
        OnClickTab(i);
    });
    operation("OnClickClose", [this] { Hide(); });
    operation("LoadDataGift", [this] { calendar->LoadData(); });
}

void DailyGiftUI::OnClickTab(int i) {
    // Tabs and contents are paired by index, so `contents` needs at least as many entries as
    // `tabs`.
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab]->SetOn(tab == i);
        contents[tab]->SetActive(tab == i);
    }
}

void DailyGiftUI::OnEnable() {
    API::ShowBanner();
    PopupBase::OnEnable();
    // The first opening picks the tab at index 1. Later ones keep the tab that was left open.
    if (!std::exchange(isShown, true)) OnClickTab(1);
}

void DailyGiftUI::OnDisable() {
    API::HideBanner();
    PopupBase::OnDisable();
}

}  // namespace korvel
