/*
 * Runs the developer tool's operations by name and reads the wallet and campaign files they leave
 * behind. Each test starts without those files and builds its state through the operations, so
 * their order matters: creating does nothing over an existing file, and copying needs one to copy.
 * Shipped files go to a temporary folder named in the tool's markup.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneCall.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/devtools/DataMapControl.h"
#include "support/EngineTest.h"

namespace korvel {

namespace {

class DataMapControlTest : public EngineTest {
protected:
    void Call(std::string_view name) {
        // The visitor keeps the operation whose name matches while the tool lists its own, so
        // Operations has to run before `found` is called.
        OperationVisitor operation(name);
        tool.Operations(operation);
        operation.found(0);
    }

    // Declared before the tool, whose markup needs this path.
    TemporaryFolder defaults;
    DataMapControl& tool =
        *Build(
             fmt::format(R"(<node><DataMapControl defaultsFolder="{}"/></node>)", defaults.Path()))
             .Get<DataMapControl>();
};

TEST_F(DataMapControlTest, CreatesAWalletOnlyWhereThereIsNoneAndShipsIt) {
    const std::string shipped = defaults.Path() + "/DataCoin.json";
    Call("CopyFileCoinToResource");
    // Without a wallet to copy, no shipped file appears, not even an empty one.
    EXPECT_FALSE(ReadFile(shipped));

    DataCoin{.coin = 7}.Save();
    Call("CreateDataCoin");
    // The 7 coins survive, so creating did not put the default of 1000 over them.
    EXPECT_EQ(DataCoin::Load().coin, 7);

    Call("DeleteDataCoin");
    Call("CreateDataCoin");
    Call("CopyFileCoinToResource");
    EXPECT_EQ(ReadFile(shipped), R"({"coin":1000,"gem":0,"war":0,"ticket":0,"meat":0,"stone":0})");
}

TEST_F(DataMapControlTest, CreatesACampaignAndOpensAllOfIt) {
    Call("CreateDataMap");
    const DataListMap created = DataListMap::Load();
    // Stops the test here if maps are missing, because index 3 would then be out of range.
    ASSERT_EQ(created.listStage.size(), 4u);
    EXPECT_EQ(created.listStage[3].nameMap, "Map4");
    EXPECT_EQ(created.listStage[3].status, MapStatus::locked);
    EXPECT_EQ(created.CountPass(), 4);

    Call("OpenFullMap");
    EXPECT_EQ(DataListMap::Load().listStage[3].status, MapStatus::open);
    // Four maps of seven levels make 28. A fresh campaign already counts 4, although three of its
    // maps are locked.
    EXPECT_EQ(DataListMap::Load().CountPass(), 28);
}

TEST_F(DataMapControlTest, ACreatedCampaignOpensOnlyTheFirstMapAndItsFirstLevel) {
    Call("CreateDataMap");
    const DataListMap created = DataListMap::Load();
    EXPECT_EQ(created.currentMapPlaying, 1);
    ASSERT_EQ(created.listStage.size(), 4u);
    for (int map = 0; map < 4; ++map) {
        const DataMap& stage = created.listStage[map];
        EXPECT_EQ(stage.nameMap, fmt::format("Map{}", map + 1));
        EXPECT_EQ(stage.status, map == 0 ? MapStatus::open : MapStatus::locked);
        ASSERT_EQ(stage.listLevel.size(), 7u);
        for (int level = 0; level < 7; ++level) {
            // Level ids start at 0, while map names and currentMapPlaying start at 1.
            EXPECT_EQ(stage.listLevel[level].id, level);
            if (map == 0) {
                EXPECT_EQ(stage.listLevel[level].status,
                          level == 0 ? MapStatus::open : MapStatus::locked);
            }
        }
    }
}

TEST_F(DataMapControlTest, SaysWhatItDidToEachFile) {
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info) lines.emplace_back(line);
    });
    // Each step depends on the one before: the same operation reports something else once the file
    // exists or is gone. The messages are matched in the tool's own spelling.
    const std::vector<std::pair<std::string_view, std::string_view>> steps = {
        {"DeleteDataCoin", "File Not Found :DataCoin.json"},
        {"CreateDataCoin", "File created DataCoin.json"},
        {"CreateDataCoin", "File exitedDataCoin.json"},
        {"DeleteDataCoin", "Deleted file DataCoin.json"},
        {"DeleteDataMap", "File Not Found :DataMap.json"},
        {"CreateDataMap", "File created DataMap.json"},
        {"CreateDataMap", "File exited"},
        {"DeleteDataMap", "Deleted file DataMap.json"},
    };
    for (const auto& [operation, said] : steps) {
        // Drops the lines of earlier steps, so that an old message cannot satisfy a later one.
        lines.clear();
        Call(operation);
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(said))) << operation;
    }
}

}  // namespace

}  // namespace korvel
