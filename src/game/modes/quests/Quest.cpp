/*
 * Shows the achievements and handles their claims through an event. A row's button posts
 * EventID::Reward with its kind; the popup listens for it, claims the step, redraws the list and
 * updates the badge. Rows therefore change no progress themselves and are rebuilt from the
 * preferences on each Refesh. The very first opening also posts two deeds of its own.
 */
#include "game/modes/quests/Quest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/modes/quests/QuestCounters.h"

namespace korvel {
namespace {

constexpr const char* firstOpeningKey = "FisrtPlayerHero";

// Replaces the first placeholder only; a text without one comes back unchanged.
std::string Replace(std::string text, char placeholder, const std::string& with) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, 1, with);
    return text;
}

}  // namespace

REGISTER_COMPONENT(Quest);
REGISTER_COMPONENT(QuestInfo);

void QuestInfo::Fields(FieldVisitor& field) {
    field("txtDes", txtDes);
    field("txtCost", txtCost);
    field("btnClame", btnClame);
    field("imgValue", imgValue);
    field("slider", slider);
    field("txtRatio", txtRatio);
    field("done", done);
}

void QuestInfo::SetData(const Achievement& achievement, const Picture& iconValue) {
    typeQuest = achievement.typeQuest;
    const AchievementDetail& step = Achievements::CurrentStep(achievement);
    const bool completed = Achievements::IsComplete(typeQuest);
    btnClame->node().SetActive(!completed);
    done->SetActive(completed);
    Extension::HideButton(*btnClame, Achievements::IsReward(typeQuest), 0.5f);

    // A count may run past the target, so it is cut for display: 25 of 10 shows as 10 of 10 with a
    // full bar.
    const int reached = std::clamp(Achievements::GetCurrent(typeQuest), 0, step.max);
    const std::string progress =
        fmt::format(" <color={}>{}</color>/ <color=#00ff00ff>{}</color>",
                    reached == step.max ? "#00ff00ff" : "#ff0000ff", reached, step.max);
    txtDes->SetText(Replace(Tr(achievement.descript), '*', progress));
    txtCost->SetText(std::to_string(step.cost));
    imgValue->image = iconValue;
    const float fill = static_cast<float>(reached) / static_cast<float>(step.max);
    slider->fill = fill;
    // At 3 of 8 the fill is 0.375, and 37.5 rounds to 38%.
    txtRatio->SetText(fmt::format(" <color=#00ff00ff>{}%</color>", std::lround(fill * 100)));

    // A row is filled again on each Refesh, so its earlier handler is dropped to keep one click to
    // one claim event.
    btnClame->clicked.Disconnect(*this);
    // The kind is copied into the handler, which then does not depend on the row's later contents.
    btnClame->clicked.Connect(*this, [kind = typeQuest] {
        SoundManager::PlayClip(TypeClip::popupclame);
        EventDispatcher::PostEvent(EventID::Reward, kind);
    });
}

void Quest::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("contentList", contentList);
    field("iconGem", iconGem);
    field("iconCoin", iconCoin);
}

void Quest::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
    operation("RegisterAchievement", [] { QuestCounters::Get().ListenAchievements(); });
    operation("CheckNotice", [] { Achievements::CheckNotice(QuestCounters::Get().achievements); });
    operation("ResetPlayerPref", [] { Achievements::ResetPlayerPref(); });
}

void Quest::OnEnable() {
    PopupBase::OnEnable();
    API::ShowBanner();
    // The exchange returns the old value, so the listener is registered on the first opening only.
    // Registering on each opening could claim twice for one click when the next step is already
    // reached.
    if (!std::exchange(isCanRefesh, true)) {
        EventDispatcher::RegisterListener<TypeQuest>(
            EventID::Reward, *this, [this](TypeQuest kind) {
                const AchievementData& data = QuestCounters::Get().achievements;
                // The claim comes first because both the rows and the badge read the preferences
                // that it changes.
                Achievements::Claim(data, kind);
                Refesh();
                Achievements::CheckNotice(data);
            });
    }
    Refesh();
    if (Prefs::GetInt(firstOpeningKey) == 0) {
        // The flag is stored before the deeds are posted, so they go out once per set of
        // preferences. They count only if QuestCounters is already listening for achievements.
        Prefs::SetInt(firstOpeningKey, 1);
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::SohuuHero);
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::morePower1);
        // The rows were filled before these deeds, so they are filled again to show them.
        Refesh();
    }
}

void Quest::Refesh() {
    const AchievementData& data = QuestCounters::Get().achievements;
    contentList->Fill<QuestInfo>(data.listAchievement.size(), [this, &data](QuestInfo& row, int i) {
        const Achievement& achievement = data.listAchievement.at(i);
        // Steps of one ladder may pay in different currencies, so the icon follows the current
        // step and not the achievement.
        const bool coin = Achievements::CurrentStep(achievement).typeReward == TypeReward::Coin;
        row.SetData(achievement, coin ? iconCoin : iconGem);
    });
}

void Quest::OnDisable() {
    API::HideBanner();
    PopupBase::OnDisable();
}

}  // namespace korvel
