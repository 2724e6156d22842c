#include <fmt/core.h>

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
        OperationVisitor operation(name);
        tool.Operations(operation);
        operation.found(0);
    }

    TemporaryFolder defaults;
    DataMapControl& tool =
        *Build(
             fmt::format(R"(<node><DataMapControl defaultsFolder="{}"/></node>)", defaults.Path()))
             .Get<DataMapControl>();
};

TEST_F(DataMapControlTest, CreatesAWalletOnlyWhereThereIsNoneAndShipsIt) {
    const std::string shipped = defaults.Path() + "/DataCoin.json";
    Call("CopyFileCoinToResource");
    EXPECT_FALSE(ReadFile(shipped));

    DataCoin{.coin = 7}.Save();
    Call("CreateDataCoin");
    EXPECT_EQ(DataCoin::Load().coin, 7);

    Call("DeleteDataCoin");
    Call("CreateDataCoin");
    Call("CopyFileCoinToResource");
    EXPECT_EQ(ReadFile(shipped), R"({"coin":1000,"gem":0,"war":0,"ticket":0,"meat":0,"stone":0})");
}

TEST_F(DataMapControlTest, CreatesACampaignAndOpensAllOfIt) {
    Call("CreateDataMap");
    const DataListMap created = DataListMap::Load();
    ASSERT_EQ(created.listStage.size(), 4u);
    EXPECT_EQ(created.listStage[3].nameMap, "Map4");
    EXPECT_EQ(created.listStage[3].status, MapStatus::locked);
    EXPECT_EQ(created.CountPass(), 4);

    Call("OpenFullMap");
    EXPECT_EQ(DataListMap::Load().listStage[3].status, MapStatus::open);
    EXPECT_EQ(DataListMap::Load().CountPass(), 28);
}

}  // namespace

}  // namespace korvel
