/*
 * Shows the daily free rewards as a list of rows and pays a row once its video has been watched.
 * On enabling, the panel resets the claims if the day has changed, builds the rows the first time
 * and lets each work out its state from the preferences. A press travels from the row through the
 * video to the panel's CallbackFree, which claims, refreshes the rows and opens the result popup.
 * On disabling, a running countdown is saved for the next showing. A separate dialog pays coins
 * after a video of its own.
 */
#include "game/modes/daily/FreeRewardUI.h"

#include <cctype>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/time/Countdown.h"
#include "game/core/time/Dates.h"
#include "game/core/toolbox/Buttons.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Wallet.h"
#include "game/online/rewards/ResultPopup.h"

namespace korvel {

REGISTER_COMPONENT(FreeRewardItemUI);
REGISTER_COMPONENT(FreeRewardRowUI);
REGISTER_COMPONENT(FreeRewardUI);
REGISTER_COMPONENT(DialogWatchVideo);

void FreeRewardItemUI::Fields(FieldVisitor& field) {
    field("iconReward", iconReward);
    field("txtReward", txtReward);
}

void FreeRewardItemUI::SetData(const Picture& icon, int value, TypeDailyGift typeDaily) {
    iconReward->image = icon;
    // A booster shows its icon without a number, since it is paid one at a time.
    txtReward->node().SetActive(typeDaily != TypeDailyGift::bosster);
    txtReward->SetText(std::to_string(value));
}

void FreeRewardRowUI::Fields(FieldVisitor& field) {
    field("btnFree", btnFree);
    field("txtTitle", txtTitle);
    field("content", content);
    field("txtTime", txtTime);
}

// Runs at each showing of the panel, on rows that are kept between showings, so it must be
// repeatable.
void FreeRewardRowUI::SetData(int rowId, std::function<void(int)> onClaim, float time) {
    id = rowId;
    callback = std::move(onClaim);
    timeDelay = time;
    timer = 0;
    txtTime->node().Parent()->SetActive(false);
    // Without the disconnect, each new showing would add another handler and one press would ask
    // for several videos.
    btnFree->clicked.Disconnect(*this);
    btnFree->clicked.Connect(*this, [this] { OnclickFree(); });
    CheckNext();
}

// Row 0 has no row before it and never counts. Row 2 counts once row 1 is claimed and until row 2
// itself is.
bool FreeRewardRowUI::IsCounting() const {
    return id > 0 && FreeRewards::IsClaimed(id - 1) && !FreeRewards::IsClaimed(id);
}

void FreeRewardRowUI::CheckNext() {
    Node& box = *txtTime->node().Parent();
    if (id == 0) {
        btnFree->node().SetActive(true);
        Extension::HideButton(*btnFree, !FreeRewards::IsClaimed(0), 0.5f);
        box.SetActive(false);
        return;
    }
    // Locked and claimed rows look alike here: the button is visible but switched off, and the
    // clock is hidden.
    if (!IsCounting()) {
        btnFree->node().SetActive(true);
        Extension::HideButton(*btnFree, false, 0.5f);
        box.SetActive(false);
        return;
    }
    timer = FreeRewards::TimeLeft(id, timeDelay);
    const bool ready = timer <= 0;
    btnFree->node().SetActive(ready);
    box.SetActive(!ready);
    if (ready) FreeRewards::EndCountdown(id);
    txtTime->SetText(FreeRewards::CountdownText(timer));
    Extension::HideButton(*btnFree, true, 0.5f);
}

void FreeRewardRowUI::SaveCountdown() const {
    // A row that isn't counting writes nothing, so it leaves no stamp that a later TimeLeft would
    // take for its own countdown.
    if (IsCounting() && timer > 0) FreeRewards::SaveCountdown(id, timer);
}

void FreeRewardRowUI::Update() {
    Node& box = *txtTime->node().Parent();
    // The hidden box also stops the clock for rows that are locked, claimed or ready.
    if (timer <= 0 || !box.IsActive()) return;
    txtTime->SetText(FreeRewards::CountdownText(timer));
    timer -= Time::Delta();
    if (timer > 0) return;
    btnFree->node().SetActive(true);
    box.SetActive(false);
    FreeRewards::EndCountdown(id);
}

void FreeRewardRowUI::OnclickFree() {
    if (FreeRewards::IsClaimed(id)) return;
    API::ShowReward({*this, [this](bool watched) {
                         // The callback gets the row number only after a watched video; an aborted
                         // one leaves the row as it was.
                         if (watched && callback) callback(id);
                     }});
}

void FreeRewardUI::Fields(FieldVisitor& field) {
    field("itemChild", itemChild);
    field("itemParent", itemParent);
    field("content", contentRows);
    field("maxChild", maxChild);
}

void FreeRewardUI::Operations(OperationVisitor& operation) {
    operation("ReSetData", [] { FreeRewards::ReSetData(); });
}

void FreeRewardUI::OnEnable() {
    if (rewardData.listData.empty()) rewardData = FreeRewardData::Load();
    // Must come before LoadData, whose rows read the claim flags as they are set up.
    FreeRewards::CheckReset();
    LoadData();
}

void FreeRewardUI::OnDisable() {
    for (const Ref<FreeRewardRowUI>& row : rows) {
        if (row) row->SaveCountdown();
    }
}

void FreeRewardUI::LoadData() {
    const auto& table = rewardData.listData;
    for (int i = 0; i < FreeRewardData::maxTime; ++i) {
        // Rows are created once. Later showings skip this block and only call SetData below, so
        // the titles and reward cells stay as first built.
        if (i >= std::ssize(rows)) {
            FreeRewardRowUI& row =
                *Scene::Instantiate(itemParent, &*contentRows).Get<FreeRewardRowUI>();
            rows.emplace_back(row);
            std::string title = std::to_string(i + 1) + MyUtils::GetSuffix(i + 1);
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            for (char& letter : title)
                letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            row.txtTitle->SetText(title);
            int shown = 0;
            for (const RewardInfo& reward : table[i].listData) {
                // Limits the display only: with maxChild at 5 a sixth reward gets no cell, yet
                // Claim still pays it.
                if (shown++ >= maxChild) break;
                Scene::Instantiate(itemChild, &*row.content)
                    .Get<FreeRewardItemUI>()
                    ->SetData(reward.icon, reward.reward, reward.typeReward);
            }
        }
        rows[i]->SetData(
            i, [this](int row) { CallbackFree(row); }, table[i].timeDelay);
    }
}

void FreeRewardUI::CallbackFree(int row) {
    // Claiming comes first, so that CheckNext below sees the new flag: claiming row 1 turns its
    // button off and starts the countdown of row 2.
    if (!FreeRewards::Claim(rewardData, row)) return;
    GiftCells cells;
    // These cells are for display. The rewards have been paid by Claim already, so the popup gets
    // no callback that pays.
    for (const RewardInfo& reward : rewardData.listData.at(row).listData)
        cells.push_back(ItemGiftCodeData{
            reward.icon, reward.typeReward == TypeDailyGift::bosster ? 1 : reward.reward});
    for (const Ref<FreeRewardRowUI>& each : rows) each->CheckNext();
    CanvasMenu::Screen<ResultPopup>().Init(cells);
}

void DialogWatchVideo::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("gem", gem);
}

void DialogWatchVideo::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] {
        EventDispatcher::PostEvent(EventID::countVideo);
        Wallet::Change(Currency::coin, gem);
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::GetCoinFree);
        Hide();
    });
}

}  // namespace korvel
