/*
 * Binds the tournament screen's named operations: going back hides the screen, while the rewards
 * and the hall of fame open as popups of their own and leave it as it is. The result chest reads
 * the two picture lists through CanvasMenu::Screen.
 */
#include "game/modes/tournament/TournamentUI.h"

#include "engine/scene/SceneCall.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

REGISTER_COMPONENT(TournamentUI);

void TournamentUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("iconGift", iconGift);
    field("iconGiftReward", iconGiftReward);
    field("hallOfFame", hallOfFame);
    field("tournamentRewardUI", tournamentRewardUI);
}

void TournamentUI::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClickBack", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
    operation("OnClickTournamentReward", [this] {
        SoundManager::PlayClip(TypeClip::click);
        tournamentRewardUI->Show();
    });
    operation("OnClickHallOfFame", [this] {
        SoundManager::PlayClip(TypeClip::click);
        hallOfFame->Show();
    });
}

}  // namespace korvel
