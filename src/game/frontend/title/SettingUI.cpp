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
#include "game/online/client/Account.h"

namespace korvel {
namespace {

constexpr const char* backupKey = "BackupData";
constexpr const char* restoreKey = "RestoreData";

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
    operation("OnclickSave", [] { CanvasMenu::RequireNetwork(); });
    operation("OnClickLoad", [] { CanvasMenu::RequireNetwork(); });
    operation("OnClickChangePass", [] { CanvasMenu::RequireNetwork(); });
}

bool SettingUI::IsBackupData() {
    return Prefs::GetInt(backupKey) == 1;
}

bool SettingUI::IsRestoreData() {
    return Prefs::GetInt(restoreKey) == 1;
}

void SettingUI::OnEnable() {
    PopupBase::OnEnable();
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
    Offer(*btnLoad, isLogin && !IsRestoreData());
    if (isLogin) {
        txtUser->SetPlainText(Account::User_Name());
    } else {
        txtUser->SetTerm("You have not logged in");
    }
}

void SettingUI::OnClickSound() {
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::Ins->isMuteSound = !SoundManager::Ins->isMuteSound;
    ShowSwitches();
}

void SettingUI::OnClickMusic() {
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::Ins->isMuteMusic = !SoundManager::Ins->isMuteMusic;
    SoundManager::MuteMusic(SoundManager::Ins->isMuteMusic);
    ShowSwitches();
}

void SettingUI::ShowSwitches() {
    btnSound->node().Get<Image>()->image = iconSound.at(SoundManager::Ins->isMuteSound ? 1 : 0);
    btnMusic->node().Get<Image>()->image = iconSound.at(SoundManager::Ins->isMuteMusic ? 1 : 0);
}

void SettingUI::OnBackUpComplete(bool ok) {
    if (ok) {
        Prefs::SetInt(backupKey, 1);
        Offer(*btnSave, false);
    }
    CanvasMenu::LogMessage(ok ? Tr("SUCCESS!") : Tr("ERROR!"));
}

void SettingUI::FinishRestore() {
    Prefs::SetInt(restoreKey, 1);
    btnLoad->node().SetActive(false);
    CanvasMenu::LoadScene(Config::SCENE_MENU);
}

REGISTER_COMPONENT(SettingUI);

}  // namespace korvel
