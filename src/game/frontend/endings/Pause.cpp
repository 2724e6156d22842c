/*
 * Freezes game time while the popup is enabled and lets the player switch the sound, resume,
 * restart or quit. OnEnable sets the time scale to 0 and OnDisable sets it back to 1, so time runs
 * again however the node gets hidden. The exit buttons act through AfterInterstitial. Resume and
 * Restart undo the onboarding step that OnEnable recorded, while Quit leaves it standing.
 */
#include "game/frontend/endings/Pause.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/Onboarding.h"
#include "game/modes/survival/SurvivalRecords.h"

namespace korvel {

REGISTER_COMPONENT(Pause);

void Pause::Fields(FieldVisitor& field) {
    BattlePopup::Fields(field);
    field("btnSound", btnSound);
    field("btnMusic", btnMusic);
    field("iconSound", iconSound);
    field("txtRecord", txtRecord);
    field("txtHighRecord", txtHighRecord);
}

void Pause::Operations(OperationVisitor& operation) {
    operation("OnClickSound", [this] { OnClickSound(); });
    operation("OnClickMusic", [this] { OnClickMusic(); });
    operation("OnClickResume", [this] { AfterInterstitial([this] { Resume(); }); });
    operation("OnClickQuit", [this] { AfterInterstitial([this] { Quit(); }); });
    operation("OnClickRestart", [this] { AfterInterstitial([this] { Restart(); }); });
}

void Pause::OnEnable() {
    Time::SetScale(0);
    interruptsTutorial = IsTutorialBattle();
    // Written on opening and not on quitting, so the step stands even if none of the buttons is
    // ever pressed.
    if (interruptsTutorial) SetOnboarding(Onboarding::firstBattleOver);
    ShowProgress();
    ShowSwitches();
    ScaleIn();
}

void Pause::OnDisable() {
    Time::SetScale(1);
}

void Pause::ShowProgress() {
    const bool isSurvival = BattleMode() == ModeGame::Servival;
    txtLevel->node().SetActive(!isSurvival);
    txtRecord->node().SetActive(isSurvival);
    txtHighRecord->node().SetActive(isSurvival);
    ShowLevel();
    txtRecord->SetParameter("N", " " + std::to_string(Wave()));
    txtHighRecord->SetParameter("N", " " + std::to_string(SurvivalRecords::BestWave()));
}

void Pause::ShowSwitches() {
    // Index 0 is the picture for on, index 1 the one for muted.
    btnSound->image = iconSound.at(SoundManager::Ins->isMuteSound ? 1 : 0);
    btnMusic->image = iconSound.at(SoundManager::Ins->isMuteMusic ? 1 : 0);
}

void Pause::OnClickSound() {
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::ToggleSound();
    ShowSwitches();
}

void Pause::OnClickMusic() {
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::ToggleMusic();
    ShowSwitches();
}

void Pause::Resume() {
    // A battle that is already being left must not be set back to playing.
    if (IsLeaving()) return;
    ReturnToTutorial();
    GameManager::Ins->gameState = GameState::playing;
    node().SetActive(false);
}

void Pause::Quit() {
    if (BattleMode() == ModeGame::Servival) SurvivalRecords::RecordScore(Hero(), Wave());
    LeaveForMenu();
}

void Pause::Restart() {
    ReturnToTutorial();
    RestartBattle();
}

void Pause::ReturnToTutorial() {
    // The exchange clears the flag as it reads it, so a second call changes nothing, and a pause
    // outside the tutorial battle never touches the onboarding.
    if (std::exchange(interruptsTutorial, false)) SetOnboarding(Onboarding::freshInstall);
}

}  // namespace korvel
