/*
 * Runs the settings popup: the sound and music switches, and the account with its backup, restore
 * and password change. Each opening first clears a backup mark left from an earlier day, then
 * redraws the switches and the account buttons. The three account actions pass through
 * RequireAccount before they do anything, and the server's answers to a backup or restore arrive
 * later in the two OnComplete methods. The backup mark is kept in Prefs, so it outlasts the popup.
 */
#include "game/frontend/title/SettingUI.h"

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Dates.h"
#include "game/core/toolbox/Buttons.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/accounts/ChangePassUI.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/backup/BackupDataInfo.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

// Names both the day stamp kept through MyUtils and the Prefs flag that is 1 once a backup has
// succeeded.
constexpr const char* backupKey = "BackupData";

void Offer(Button& button, bool offered) {
    Extension::HideButton(button, offered, 0.5f);
}

}  // namespace

void SettingUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("btnSound", btnSound);
    field("btnMusic", btnMusic);
    field("iconSound", iconSound);
    field("btnSave", btnSave);
    field("btnLoad", btnLoad);
    field("txtUser", txtUser);
}

void SettingUI::Operations(OperationVisitor& operation) {
    operation("OnClickSound", [this] { OnClickSound(); });
    operation("OnClickMusic", [this] { OnClickMusic(); });
    operation("OnclickSave", [this] { OnclickSave(); });
    operation("OnClickLoad", [this] { OnClickLoad(); });
    operation("OnClickChangePass", [this] { OnClickChangePass(); });
}

bool SettingUI::IsBackupData() {
    return Prefs::GetInt(backupKey) == 1;
}

void SettingUI::OnEnable() {
    PopupBase::OnEnable();
    // The flag has to be cleared before LoadData reads it, or the first opening of a new day would
    // still withhold the save button.
    if (MyUtils::IsNewDay(backupKey)) {
        MyUtils::SetCurrentDay(backupKey);
        Prefs::SetInt(backupKey, 0);
    }
    ShowSwitches();
    LoadData();
}

void SettingUI::LoadData() {
    const bool isLogin = Account::IsLogin();
    Offer(*btnSave, isLogin && !IsBackupData());
    Offer(*btnLoad, isLogin && !BackupDataInfo::IsRestoreData());
    if (isLogin) {
        txtUser->SetPlainText(Account::User_Name());
    } else {
        txtUser->SetTerm("You have not logged in");
    }
}

void SettingUI::OnClickSound() {
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::ToggleSound();
    ShowSwitches();
}

void SettingUI::OnClickMusic() {
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::ToggleMusic();
    ShowSwitches();
}

void SettingUI::ShowSwitches() {
    // Both switches share the same two pictures, and at() throws if the list holds fewer than two.
    btnSound->node().Get<Image>()->image = iconSound.at(SoundManager::Ins->isMuteSound ? 1 : 0);
    btnMusic->node().Get<Image>()->image = iconSound.at(SoundManager::Ins->isMuteMusic ? 1 : 0);
}

bool SettingUI::RequireAccount() {
    if (!CanvasMenu::RequireNetwork()) return false;
    if (Account::IsLogin()) return true;
    // Logging in only refreshes the popup. The action that asked for the account is dropped, so
    // the player has to tap its button again.
    CanvasMenu::Screen<LoginUI>().Show({*this, [this] { LoadData(); }});
    return false;
}

void SettingUI::OnClickChangePass() {
    if (RequireAccount()) CanvasMenu::Screen<ChangePassUI>().Show();
}

void SettingUI::OnclickSave() {
    if (!RequireAccount()) return;
    ServerManager::Instance->BackupData(BackupDataInfo::Pack(),
                                        {*this, [this](bool ok) { OnBackUpComplete(ok); }});
}

void SettingUI::OnBackUpComplete(bool ok) {
    // The day's backup is used up only when the server confirms it; after a failure the button
    // stays and the player can try again.
    if (ok) {
        Prefs::SetInt(backupKey, 1);
        Offer(*btnSave, false);
    }
    CanvasMenu::LogMessage(ok ? Tr("SUCCESS!") : Tr("ERROR!"));
}

void SettingUI::OnClickLoad() {
    if (!RequireAccount()) return;
    ServerManager::Instance->RestoreData(
        {*this, [this](bool ok, const std::string& data) { OnRestoreComplete(ok, data); }});
}

void SettingUI::OnRestoreComplete(bool ok, const std::string& data) {
    // Success with empty data means that nothing was ever saved, so it is told apart before
    // Restore is tried.
    if (ok && data.empty()) return CanvasMenu::LogMessage(Tr("You have not saved data"));
    // Restore runs only if the server call succeeded, and data that it rejects ends in the same
    // message as a failed call.
    if (!ok || !BackupDataInfo::Restore(data)) return CanvasMenu::LogMessage(Tr("Restore Error"));
    btnLoad->node().SetActive(false);
    CanvasMenu::LoadScene(Config::SCENE_MENU);
}

REGISTER_COMPONENT(SettingUI);

}  // namespace korvel
