#include <httplib.h>

#include <set>

#include "engine/io/Json.h"
#include "engine/io/http/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "game/online/publisher/MoregameItemUi.h"
#include "game/online/publisher/MoregameManager.h"
#include "game/online/publisher/MoregameSheet.h"
#include "support/GameTest.h"
#include "support/Listening.h"

namespace korvel {
namespace {

class Moregame : public GameTest {
protected:
    void Publish(const std::vector<MoregameInfor>& games) {
        LocalPlatform::Ins->remote->published[MoregameManager::GetKey()] =
            ToJson(MoregameInfors{{}, games});
        Step(10);
    }
    static MoregameItemUi& AddTile() {
        return *Scene::Instantiate({"online/publisher/MoregameTile"}).Get<MoregameItemUi>();
    }
    static bool HasIcon(const MoregameItemUi& tile) {
        return tile.node().Find("Icon")->Get<Image>()->visible;
    }
    void FinishDownloads() {
        Http::WaitForTransfers();
        Step(2);
    }
};

TEST_F(Moregame, EveryOtherGameShowsBeforeTheFirstComesBack) {
    Publish({{"A", "", "a"},
             {"Own", "", "https://store.example/store/apps/details?id=korvel"},
             {"B", "", "b"},
             {"C", "", "c"}});
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(AddTile().Infor.GameName);
    // The entry whose link names korvel is left out, so three games rotate. Their order is not
    // promised, hence the set, and the fourth tile starts the round again.
    EXPECT_EQ(std::set(names.begin(), names.begin() + 3), (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(names[3], names[0]);
}

TEST_F(Moregame, AnIconIsTriedAgainAfterAFailureAndKeptEvenIfItsTileHasGone) {
    std::atomic<int> downloads = 0;
    const std::string png = Bitmap(8, 8).EncodePng();
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Get("/a", [&](const httplib::Request&, httplib::Response& response) {
        // The first download brings a page that is no image and counts as a failure, and later
        // ones bring the PNG.
        response.body = ++downloads == 1 ? "<html>" : png;
    });
    Listening site(server);
    Publish({{"A", site.Url("/a"), "a"}});

    MoregameItemUi& tile = AddTile();
    FinishDownloads();
    EXPECT_FALSE(HasIcon(tile));
    // The restarted tile asks again, then its scene goes before the transfer is collected. The
    // icon must therefore outlive the tile that wanted it.
    tile.node().Restart();
    Define("scenes/Empty", "<scene/>");
    Scene::Load("Empty");
    Step();
    FinishDownloads();
    EXPECT_TRUE(HasIcon(AddTile()));
    EXPECT_EQ(downloads, 2);
}

TEST_F(Moregame, ATileWithoutAGameOpensNothing) {
    Publish({});
    MoregameManager::Instance->OnClick(AddTile());
    EXPECT_TRUE(LocalPlatform::Ins->links->opened.empty());
}

TEST(MoregameSheet, SkipsTheHeaderAndShortRowsAndEndsAtAnEmptyName) {
    const MoregameInfors list = MoregameSheet::Parse(
        "Name,Link,Icon,Feature\r\nA,a,http://a\r\nShort,s\nB,b,http://b.png,TRUE\n,,\nC,c,c,true");
    ASSERT_EQ(list.Moregames.size(), 2u);
    // An address without an ending gains .png, while B's stays as it is. The row with an empty
    // name stops the parse, so C cannot replace B as the feature.
    EXPECT_EQ(list.Moregames[0].IconLink, "http://a.png");
    EXPECT_EQ(list.Feature.GameLink, "b");
    EXPECT_EQ(list.Feature.IconLink, "http://b.png");
}

}  // namespace
}  // namespace korvel
