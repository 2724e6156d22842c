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

    void OnBackUpComplete(bool ok);
    /// Starts the menu again, from the progress that a restore has written.
    void FinishRestore();

    static bool IsBackupData();
    static bool IsRestoreData();

private:
    void OnEnable() override;

    void OnClickSound();
    void OnClickMusic();
    void ShowSwitches();

    Ref<Button> btnSound;
    Ref<Button> btnMusic;
    /// On, then muted.
    std::vector<Picture> iconSound;
    Ref<Button> btnSave;
    Ref<Button> btnLoad;
    Ref<Text> txtUser;
};

}  // namespace korvel
