/*
 * Packs the progress into a local file and unpacks it again, by button or by operation. Save and
 * Load are static and use the one file name, so they work without an instance of the panel.
 */
#include "game/devtools/TestBackUpData.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "game/core/saves/SaveFiles.h"
#include "game/online/backup/BackupDataInfo.h"

namespace korvel {

void TestBackUpData::Fields(FieldVisitor& field) {
    field("btnSave", btnSave);
    field("btnLoad", btnLoad);
}

void TestBackUpData::Operations(OperationVisitor& operation) {
    operation("Save", [] { Save(); });
    operation("Load", [] { Load(); });
}

void TestBackUpData::Start() {
    btnSave->clicked.Connect(*this, [] { Save(); });
    btnLoad->clicked.Connect(*this, [] { Load(); });
}

bool TestBackUpData::Save() {
    return MyUtils::SaveData(fileName, MyDataBackup{BackupDataInfo::Pack()}, MyUtils::plainText);
}

bool TestBackUpData::Load() {
    MyDataBackup backup;
    // Two failures are told apart: here the file cannot be read, below its content cannot be
    // unpacked.
    if (!MyUtils::text::LoadSaved(fileName, MyUtils::plainText, MyUtils::text::Into(backup))) {
        Log::Warning("There is no backup in {} to load", fileName);
        return false;
    }
    // This is the step that replaces the player's progress, so it comes after the file has been
    // read.
    if (!BackupDataInfo::Unpack(backup.data)) {
        Log::Warning("{} holds no backup that can be loaded", fileName);
        return false;
    }
    // So that every screen shows what was loaded.
    if (Scene::Name() == "Menu") Scene::Load("Menu");
    return true;
}

REGISTER_COMPONENT(TestBackUpData);

}  // namespace korvel
