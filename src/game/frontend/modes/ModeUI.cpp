/*
 * Leads from the mode chooser to the campaign map, the arena or the tournament. The campaign opens
 * at once, while the other two pass through Enter, which tests the network first and the login
 * second. A player who is not logged in gets the login screen, and what should follow is handed to
 * it as an action.
 */
#include "game/frontend/modes/ModeUI.h"

#include "game/core/progress/MapControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

void ModeUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("selectLevelGo", selectLevelGo);
    field("showArena", showArena);
    field("showArenaShop", showArenaShop);
    field("showTournament", showTournament);
}

void ModeUI::Operations(OperationVisitor& operation) {
    operation("OnClickModeCampaign", [this] { OnClickModeCampaign(); });
    // Scene calls pass a number here, and anything but 0 asks for the shop.
    operation("OnClickModePVP", [this](int isShowShop) { OnClickModePVP(isShowShop != 0); });
    operation("OnClickModeTouranment", [this] { OnClickModeTouranment(); });
    operation("CheckLogin", [this] { CheckLogin(); });
}

void ModeUI::OnClickModeCampaign() {
    SoundManager::PlayClip(TypeClip::click);
    Hide();
    selectLevelGo->SetActive(true);
}

void ModeUI::OnClickModePVP(bool isShowShop) {
    SoundManager::PlayClip(TypeClip::pvpOpen);
    const SceneCall& showLobby = isShowShop ? showArenaShop : showArena;
    // Captured as a copy, because the login may finish after this method has returned.
    Enter(showLobby, [showLobby] {
        ServerManager::Instance->GetLeaderBoardArena();
        showLobby();
    });
}

void ModeUI::OnClickModeTouranment() {
    SoundManager::PlayClip(TypeClip::click);
    CheckLogin();
}

void ModeUI::CheckLogin() {
    // Nothing extra is needed after a login, so one call serves both cases.
    Enter(showTournament, showTournament);
}

void ModeUI::Enter(const SceneCall& showScreen, Action afterLogin) {
    if (!CanvasMenu::RequireNetwork()) return;
    if (!Account::IsLogin()) {
        CanvasMenu::Screen<LoginUI>().Show({*this, std::move(afterLogin)});
        return;
    }
    // The arena's lobby changes this when a fight starts.
    MapControl::Ins->modeGame = ModeGame::Servival;
    showScreen();
}

REGISTER_COMPONENT(ModeUI);

}  // namespace korvel
