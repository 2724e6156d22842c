/*
 * Shows how a season ended: its dates, the player's rank and a chest with the prizes. ShowPending
 * takes the result held by RewardIntake to Load, which opens the popup and hands rank and reward
 * to the chest. The chest starts closed, shows its prizes on a tap and turns to its opened picture
 * as the popup is closed. Nothing here adds the reward to the player's goods.
 */
#include "game/modes/tournament/TournamentResultUI.h"

#include <algorithm>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/menu/CanvasMenu.h"
#include "game/modes/tournament/TournamentUI.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/client/SeasonClock.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/GiftStrip.h"

namespace korvel {

REGISTER_COMPONENT(TournamentReward);
REGISTER_COMPONENT(TournamentResultUI);

void TournamentReward::Fields(FieldVisitor& field) {
    field("goOpen", goOpen);
    field("goClame", goClame);
    field("goClose", goClose);
    field("hint", hint);
    field("imgBoxClose", imgBoxClose);
    field("imageBoxOpen", imageBoxOpen);
    field("gridItem", gridItem);
}

void TournamentReward::Operations(OperationVisitor& operation) {
    operation("OnClickOpen", [this] {
        // The prizes show over the closed chest, which opens only as the popup closes.
        Extension::AnimateBtn(*goClose, [this] {
            if (hint) hint->SetActive(false);
            goClame->SetActive(true);
        });
    });
}

// Enabling returns the chest to its closed state, since the last closing left the opened one
// showing.
void TournamentReward::OnEnable() {
    if (hint) hint->SetActive(true);
    goClose->SetActive(true);
    goOpen->SetActive(false);
    goClame->SetActive(false);
}

void TournamentReward::Show(int rank, const GiftCodeInfor& reward) {
    rewardData = reward;
    const TournamentUI& screen = CanvasMenu::Screen<TournamentUI>();
    if (!screen.iconGift.empty()) {
        const int last = static_cast<int>(screen.iconGift.size()) - 1;
        // A rank beyond the pictures takes the last one: with four pictures, rank 20 takes index
        // 3.
        const int index = std::clamp(rank, 0, last);
        imgBoxClose->image = screen.iconGift[index];
        // A shorter list of opened chests repeats its last picture; it must hold at least one.
        imageBoxOpen->image =
            screen.iconGiftReward.at(std::min<size_t>(index, screen.iconGiftReward.size() - 1));
    }
    gridItem->Show(GiftControl::GetGift(rewardData));
}

void TournamentReward::OnClickClame() {
    SoundManager::PlayClip(TypeClip::popupclame);
    Clame();
    // Clame switches goClame on, so it has to be hidden after that call, not before.
    goClame->SetActive(false);
}

void TournamentReward::Clame() {
    goClame->SetActive(true);
    goOpen->SetActive(true);
    goClose->SetActive(false);
}

void TournamentResultUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtTime", txtTime);
    field("txtRank", txtRank);
    field("uiTournamentReward", uiTournamentReward);
}

void TournamentResultUI::Operations(OperationVisitor& operation) {
    operation("ShowPending", [this] {
        // Without a pending result the popup stays shut. The result is only read here, so it can
        // be shown again.
        if (const auto& result = RewardIntake::Ins->tournamentResult)
            Load(result->rank, result->reward);
    });
    operation("OnClose", [this] {
        // The chest turns to its opened state even if the player never tapped it, and before the
        // popup hides.
        uiTournamentReward->OnClickClame();
        Hide();
    });
}

// This overload only writes the season's text; it does not open the popup.
void TournamentResultUI::Show(const SeasonClock& time) {
    // The short date of the language: the month first in English, the day first in Spanish.
    const bool monthFirst = Terms::CurrentLanguage() == Language::English;
    const auto date = [monthFirst](const ServerTime& day) {
        return monthFirst ? day.MonthFirst() : day.DayFirst();
    };
    txtTime->SetTerm("SEASON {[N]}: {[FROM]} - {[TO]}", {{"N", std::to_string(time.session)},
                                                         {"FROM", date(time.timeStart)},
                                                         {"TO", date(time.timeEnd)}});
}

void TournamentResultUI::Load(int rank, const GiftCodeInfor& rewardData) {
    // With no argument this is the popup's own Show, the one that opens it.
    Show();
    txtRank->SetParameter("N", std::to_string(rank));
    uiTournamentReward->Show(rank, rewardData);
}

}  // namespace korvel
