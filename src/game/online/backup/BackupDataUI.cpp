/*
 * Lets the player upload the device's progress or replace it with the copy on the server. Saving
 * packs the progress at the moment of the click and shows one of two result nodes. Loading passes
 * the downloaded text to `BackupDataInfo`, and only a full success leads on to the menu scene.
 */
#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/popups/PopupBase.h"
#include "game/online/backup/BackupDataInfo.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

/// The map's way to the cloud backup. Unlike the settings it asks for no login: the server does.
class BackupDataUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("btnLoad", btnLoad);
        field("successObj", successObj);
        field("errObj", errObj);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickSave", [this] { OnClickSave(); });
        operation("OnClickLoad", [this] { OnClickLoad(); });
    }

private:
    // A device has one restore, so the button stays hidden once it is spent.
    void OnCreate() override { btnLoad->SetActive(!BackupDataInfo::IsRestoreData()); }

    void OnClickSave() {
        if (!CanvasMenu::RequireNetwork()) return;
        ServerManager::Instance->BackupData(
            BackupDataInfo::Pack(),
            {*this, [this](bool ok) { (ok ? successObj : errObj)->SetActive(true); }});
    }

    void OnClickLoad() {
        if (!CanvasMenu::RequireNetwork()) return;
        ServerManager::Instance->RestoreData(
            {*this, [this](bool ok, const std::string& text) { OnRestoreComplete(ok, text); }});
    }

    void OnRestoreComplete(bool ok, const std::string& text) {
        // A text that arrives but cannot be restored is shown like a failed download, and the
        // button stays for another try.
        if (!ok || !BackupDataInfo::Restore(text)) return errObj->SetActive(true);
        btnLoad->SetActive(false);
        // The progress in storage has just been replaced, so the player is taken to the menu scene
        // instead of staying on this one.
        CanvasMenu::LoadScene(Config::SCENE_MENU);
    }

    Ref<Node> btnLoad;
    Ref<Node> successObj;
    Ref<Node> errObj;
};

REGISTER_COMPONENT(BackupDataUI);

}  // namespace korvel
