/*
 * Polls the back key each frame and passes it to the popup stack of CanvasMenu, or to the dialog
 * in go when that stack is empty.
 */
#include "game/menu/popups/QuitGame.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneCall.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/Onboarding.h"

namespace korvel {

void QuitGame::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] { OnClickYes(); });
    operation("OnClickNo", [this] { OnClickNo(); });
}

void QuitGame::Update() {
    // Until onboarding reaches done, its last state, the key is ignored, so the tutorials cannot
    // be backed out of.
    if (*isLock || !Input::WentDown(Input::back) || CurrentOnboarding() < Onboarding::done) return;
    if (CanvasMenu::Ins->HasPopup()) {
        CanvasMenu::Ins->Pop();
    } else {
        // A second press closes the dialog again.
        go->SetActive(!go->IsActive());
    }
}

void QuitGame::OnClickYes() {
    SoundManager::PlayClip(TypeClip::click);
    Engine::RequestQuit();
}

void QuitGame::OnClickNo() {
    SoundManager::PlayClip(TypeClip::click);
    go->SetActive(false);
}

REGISTER_COMPONENT(QuitGame);

}  // namespace korvel
