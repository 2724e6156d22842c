/*
 * Checks which game a tile takes, what a press opens and how icons are shared between tiles. A
 * list goes in through the platform's published values, frames run until the manager has it, and
 * tiles added afterwards draw from it. Featured tiles read a separate entry, and the last test
 * looks only at the address built for a sheet.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <set>

#include "engine/io/Json.h"
#include "engine/io/http/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/online/publisher/MoregameItemUi.h"
#include "game/online/publisher/MoregameManager.h"
#include "game/online/publisher/MoregameSheet.h"
#include "support/GameTest.h"
#include "support/Listening.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class MoregameTiles : public GameTest {
protected:
    void Publish(const MoregameInfors& list) {
        LocalPlatform::Ins->remote->published[MoregameManager::GetKey()] = ToJson(list);
        Step(10);
    }
    MoregameItemUi& AddTile(bool feature = false) {
        Node& node = Scene::Instantiate({"online/publisher/MoregameTile"});
        MoregameItemUi& tile = *node.Get<MoregameItemUi>();
        if (feature) {
            // As a screen marks its featured tile: before the tile first starts.
            node.SetActive(false);
            tile.IsFeature = true;
            node.SetActive(true);
            Step();
        }
        return tile;
    }
    static bool HasIcon(const MoregameItemUi& tile) {
        return tile.node().Find("Icon")->Get<Image>()->visible;
    }
};

TEST_F(MoregameTiles, TheFeaturedTileAlwaysShowsTheFeatureAndTakesNoTurnFromTheOthers) {
    Publish({{"Feature", "", "feature"}, {{"A", "", "a"}, {"B", "", "b"}}});
    EXPECT_EQ(AddTile(true).Infor.GameName, "Feature");
    EXPECT_EQ(AddTile(true).Infor.GameName, "Feature");
    std::set<std::string> names;
    for (int i = 0; i < 2; ++i) names.insert(AddTile().Infor.GameName);
    // Two ordinary tiles cover A and B, so the feature is no part of their rotation.
    EXPECT_EQ(names, (std::set<std::string>{"A", "B"}));
}

TEST_F(MoregameTiles, APressOpensTheStorePageOfTheGamesPackage) {
    const std::string details = "https://store.example/store/apps/details?id=";
    // A bare package, a full address and a full address with a stray carriage return must all open
    // the same page. The return is what a row ending in \r\n can leave behind.
    for (const std::string& link : {std::string("com.lantern.bell"), details + "com.lantern.bell",
                                    details + "com.lantern.bell\r"}) {
        SCOPED_TRACE(link);
        // Each round starts the game anew, so that the list of the round before does not answer
        // for this one.
        Relaunch();
        Publish({{}, {{"Bell", "", link}}});
        LocalPlatform::Ins->links->opened.clear();
        MoregameManager::Instance->OnClick(AddTile());
        EXPECT_THAT(LocalPlatform::Ins->links->opened, ElementsAre(details + "com.lantern.bell"));
    }
}

TEST_F(MoregameTiles, WithoutTheFetchTilesWaitAndShowNothing) {
    LocalPlatform::Ins->remote->outcome = Outcome::none;
    MoregameItemUi& tile = AddTile();
    // Three seconds without any outcome bring no substitute list: the tile keeps its empty name
    // and hidden icon.
    Advance(3);
    EXPECT_EQ(tile.Infor.GameName, "");
    EXPECT_FALSE(HasIcon(tile));
}

TEST_F(MoregameTiles, WithNothingPublishedTheListOnTheServiceServes) {
    Step(10);
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) names.insert(AddTile().Infor.GameName);
    // Four tiles with four different names show that the list holds at least four ordinary games,
    // and its feature is not among them.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_FALSE(names.contains("Moth & Moon"));
    EXPECT_EQ(AddTile(true).Infor.GameName, "Moth & Moon");
}

TEST_F(MoregameTiles, AnIconIsDownloadedOnceAndHiddenUntilATileHasIt) {
    std::atomic<int> downloads = 0;
    const std::string png = Bitmap(8, 8).EncodePng();
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Get("/bell", [&](const httplib::Request&, httplib::Response& response) {
        ++downloads;
        response.body = png;
    });
    Listening site(server);
    Publish({{}, {{"Bell", site.Url("/bell"), "bell"}}});

    MoregameItemUi& first = AddTile();
    EXPECT_FALSE(HasIcon(first));
    Http::WaitForTransfers();
    Step(2);
    EXPECT_TRUE(HasIcon(first));
    // No frame runs between adding this tile and reading it, so the icon must come from memory.
    EXPECT_TRUE(HasIcon(AddTile())) << "at once, from what the first brought";
    // Switching the tile off and on must neither hide the icon nor fetch it again, which the count
    // of one download confirms.
    first.node().SetActive(false);
    first.node().SetActive(true);
    EXPECT_TRUE(HasIcon(first));
    EXPECT_EQ(downloads, 1);
}

TEST(MoregameSheetAddress, AsksForTheGridAsCsv) {
    const MoregameSheet sheet{
        .sheetHost = "https://sheets.example", .sheetId = "abc", .gridId = "7"};
    // The sheet id fills key and the grid id fills gid, while the id=KEY part takes neither.
    EXPECT_EQ(sheet.ExportAddress(),
              "https://sheets.example/spreadsheet/ccc?key=abc&usp=sharing&output=csv&id=KEY&gid=7");
}

}  // namespace
}  // namespace korvel
