/*
 * Makes, deletes and edits the coin and campaign saves in the data folder, and copies them into
 * the project as defaults. The operations are the way in: create a save, open it fully if wanted,
 * then copy it. Creating needs the old file deleted first, since an existing save is left alone.
 * Outcomes are reported in the log, and creating or deleting also shows the data folder.
 */
#include "game/devtools/DataMapControl.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileBrowser.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/saves/SaveFiles.h"

namespace korvel {

namespace {

void ShowDataFolder() {
    ShowInFileBrowser(DataFolder::PathOf(""));
}

void AnnounceCreated(std::string_view file) {
    ShowDataFolder();
    Log::Info("File created {}", file);
}

void Delete(std::string_view file) {
    if (!DataFolder::Has(file)) {
        Log::Info("File Not Found :{}", file);
        return;
    }
    ShowDataFolder();
    MyUtils::DeletFile(file);
    Log::Info("Deleted file {}", file);
}

// Serves for stages and levels alike: index 0 is open, the rest are locked.
int OpenIfFirst(int index) {
    return index == 0 ? MapStatus::open : MapStatus::locked;
}

}  // namespace

REGISTER_COMPONENT(DataMapControl);

void DataMapControl::Fields(FieldVisitor& field) {
    field("numOfLevel", numOfLevel);
    field("numOfMap", numOfMap);
    field("coinStart", coinStart);
    field("defaultsFolder", defaultsFolder);
}

void DataMapControl::Operations(OperationVisitor& operation) {
    operation("CreateDataCoin", [this] { CreateDataCoin(); });
    operation("DeleteDataCoin", [] { Delete(Config::DATA_COIN); });
    operation("CreateDataMap", [this] { CreateDataMap(); });
    operation("DeleteDataMap", [] { Delete(Config::DATA_MAP); });
    operation("OpenFullMap", [this] { OpenFullMap(); });
    operation("CopyFileCoinToResource", [this] { CopyToResource(Config::DATA_COIN); });
    operation("CopyFileMapToResource", [this] { CopyToResource(Config::DATA_MAP); });
}

void DataMapControl::CreateDataCoin() {
    if (DataFolder::Has(Config::DATA_COIN)) {
        Log::Info("File exited{}", Config::DATA_COIN);
        return;
    }
    // Announced only once the save has succeeded.
    if (DataCoin{.coin = coinStart}.Save()) AnnounceCreated(Config::DATA_COIN);
}

void DataMapControl::CreateDataMap() {
    if (DataFolder::Has(Config::DATA_MAP)) {
        Log::Info("File exited");
        return;
    }
    std::vector<DataLevel> levels;
    levels.reserve(numOfLevel);
    // Levels are numbered from 0, while the stage names below start at Map1.
    for (int i = 0; i < numOfLevel; ++i) levels.push_back({i, OpenIfFirst(i)});
    DataListMap campaign{.currentMapPlaying = 1};
    for (int i = 0; i < numOfMap; ++i) {
        // Each stage gets its own copy of the list, so level 0 is open even in a locked stage. The
        // defaults give 4 stages of 7 levels, 28 in all.
        campaign.listStage.push_back({fmt::format("Map{}", i + 1), OpenIfFirst(i), levels});
    }
    if (campaign.Save()) AnnounceCreated(Config::DATA_MAP);
}

void DataMapControl::OpenFullMap() {
    DataListMap campaign = DataListMap::Load();
    campaign.OpenFullMap();
    // Sets the status of the stages themselves, which is kept apart from that of their levels.
    for (DataMap& stage : campaign.listStage) stage.status = MapStatus::open;
    campaign.Save();
}

void DataMapControl::CopyToResource(const std::string& nameFile) {
    const std::optional<std::string> text = ReadFile(DataFolder::PathOf(nameFile));
    const std::string target = defaultsFolder + "/" + nameFile;
    // Without a source text the target is never opened, so the old default survives. The flush
    // makes a failed write show in the stream's state while it can still be tested.
    if (!text || !(std::ofstream(target) << *text << std::flush)) {
        Log::Warning("Cannot copy {} to {}", nameFile, target);
    }
}

}  // namespace korvel
