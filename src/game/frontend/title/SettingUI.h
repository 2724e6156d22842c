#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class Text;

/// The settings: sound, music, and the account with its backup, allowed once a day, and its
/// restore, allowed once.
class SettingUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Shows the account's name, and what it may still do.
    void LoadData();

    static bool IsBackupData();

private:
    void OnEnable() override;

    void OnClickSound();
    void OnClickMusic();
    void ShowSwitches();

    /// Whether there is a network and a login. If not, it says so or asks for one.
    bool RequireAccount();
    void OnClickChangePass();
    void OnclickSave();
    void OnBackUpComplete(bool ok);
    void OnClickLoad();
    void OnRestoreComplete(bool ok, const std::string& data);

    Ref<Button> btnSound;
    Ref<Button> btnMusic;
    /// On, then muted.
    std::vector<Picture> iconSound;
    Ref<Button> btnSave;
    Ref<Button> btnLoad;
    Ref<Text> txtUser;
};

}  // namespace korvel
