/*
 * Shows the daily quests as rows and lets the player claim them. Opening the popup fills the rows
 * from the table held by QuestCounters, then applies the all-done quest and fills them again if
 * that changed anything. A claim goes from the row's button straight to DailyQuests and redraws
 * that row alone. The badge is brought up to date when the popup closes.
 */
#include "game/modes/quests/DailyQuestUI.h"

#include <fmt/format.h>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/modes/quests/QuestCounters.h"

namespace korvel {

REGISTER_COMPONENT(DailyQuestUI);
REGISTER_COMPONENT(DailyQuestInfo);

void DailyQuestInfo::Fields(FieldVisitor& field) {
    field("txtDes", txtDes);
    field("btnClame", btnClame);
    field("imgIcon", imgIcon);
    field("imgReward", imgReward);
    field("rewarded", rewarded);
    field("txtReward", txtReward);
}

void DailyQuestInfo::SetData(const DailyQuestDataInfo& quest,
                             const std::vector<Picture>& iconReward) {
    const bool paid = DailyQuests::IsPaid(quest.id);
    rewarded->SetActive(paid);
    btnClame->node().SetActive(!paid);
    Extension::HideButton(*btnClame, DailyQuests::IsFinished(quest), 0.5f);
    // The order of iconReward is fixed, coin first and gem second; at() throws if the list is too
    // short.
    imgReward->image = iconReward.at(quest.typeQuest == TypeDailyGift::coin ? 0 : 1);
    imgIcon->image = quest.icon;

    std::string text = Tr(quest.des);
    // The mark is looked for after translation, so each translated text needs its own "@" to show
    // progress. At 2 of 5 the 2 is red and the 5 green; at 5 of 5 both are green.
    const size_t at = text.find('@');
    if (quest.isShowDetail && at != std::string::npos) {
        const int progress = DailyQuests::Progress(quest.id);
        text.replace(at, 1,
                     fmt::format(" <color={}>{}</color>/ <color=#00ff00ff>{}</color>",
                                 progress < quest.maxValue ? "#ff0000ff" : "#00ff00ff", progress,
                                 quest.maxValue));
    }
    txtDes->SetText(text);
    txtReward->SetText(std::to_string(quest.reward));

    // SetData runs again on the same row after a claim, so the old handler goes first; otherwise
    // one click would run several.
    btnClame->clicked.Disconnect(*this);
    // The quest and the icons are captured by value because the click comes after SetData has
    // returned and its reference parameters may be gone.
    btnClame->clicked.Connect(*this, [this, quest, iconReward] {
        Extension::AnimateBtn(*btnClame, [this, quest, iconReward] {
            SoundManager::PlayClip(TypeClip::popupclame);
            DailyQuests::Claim(quest);
            SetData(quest, iconReward);
        });
    });
}

void DailyQuestUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("content1", content1);
    field("iconReward", iconReward);
}

void DailyQuestUI::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
    operation("RegisterQuest", [] {
        QuestCounters& counters = QuestCounters::Get();
        // The old day is settled before listening starts, so that new deeds count towards the new
        // day.
        DailyQuests::CheckResetTime(counters.dailyQuests);
        counters.ListenDailyQuests();
    });
    operation("CheckNotice", [] { DailyQuests::CheckNotice(QuestCounters::Get().dailyQuests); });
    operation("ResetPlayerpref", [] { DailyQuests::ResetPlayerpref(); });
}

void DailyQuestUI::OnEnable() {
    PopupBase::OnEnable();
    API::ShowBanner();
    Fill();
    if (DailyQuests::ApplyAllDone(QuestCounters::Get().dailyQuests)) Fill();
}

void DailyQuestUI::Fill() {
    const DailyQuestData& data = QuestCounters::Get().dailyQuests;
    // Capturing data by reference works because the table belongs to QuestCounters and not to this
    // popup.
    content1->Fill<DailyQuestInfo>(data.listDaily.size(),
                                   [this, &data](DailyQuestInfo& row, int i) {
                                       row.SetData(data.listDaily.at(i), iconReward);
                                   });
}

void DailyQuestUI::OnDisable() {
    API::HideBanner();
    PopupBase::OnDisable();
    // Claiming in a row posts no notice, so the badge is recomputed here.
    DailyQuests::CheckNotice(QuestCounters::Get().dailyQuests);
}

}  // namespace korvel
