/*
 * Opens the pause screen over a running fight and keeps pausing out of the arena, where the button
 * is hidden and the back key ignored.
 */
#include "game/frontend/battle/PopupControl.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneCall.h"
#include "game/battle/hub/GameManager.h"
#include "game/frontend/endings/Pause.h"

namespace korvel {

REGISTER_COMPONENT(PopupControl);

void PopupControl::Fields(FieldVisitor& field) {
    field("win", win);
    field("gameover", gameover);
    field("goMoreLive", goMoreLive);
    field("pause", pause);
    field("btnPause", btnPause);
}

void PopupControl::Operations(OperationVisitor& operation) {
    operation("OnClickBtnPause", [this] { OnClickBtnPause(); });
}

void PopupControl::Start() {
    btnPause->SetActive(BattleMode() != ModeGame::Arena);
}

void PopupControl::Update() {
    if (BattleMode() == ModeGame::Arena || !Input::WentDown(Input::back)) return;
    // The back key works as a toggle: it resumes from an open pause screen and otherwise takes the
    // button's path, which includes its check that the fight is being played.
    if (pause->IsLive()) {
        pause->Resume();
    } else {
        OnClickBtnPause();
    }
}

void PopupControl::OnClickBtnPause() {
    if (GameManager::Ins->gameState == GameState::playing) pause->node().SetActive(true);
}

}  // namespace korvel
