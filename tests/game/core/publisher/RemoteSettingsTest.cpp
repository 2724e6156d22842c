/*
 * Drives the publisher service through its public calls against the local platform and reads the
 * effects back from opened links, the ads object, preferences and button labels. Settings travel
 * as JSON text: a test publishes it under the service's key, frames are stepped, and the service
 * acts on what it fetched. The text therefore has to be in place before those frames run.
 * RemoteStart works on the game as it starts, while RemoteSwitchedOff builds the service by itself
 * with its fetch turned off.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/publisher/MobileAdsManager.h"
#include "platform/local/LocalAnalytics.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class RemoteStart : public GameTest {
protected:
    static LocalPlatform& Local() { return *LocalPlatform::Ins; }

    // Publishes under the key the running service reports, then gives the fetch ten frames to
    // finish. The link test relaunches before each call, so that every row meets a service that
    // has not fetched yet.
    void StartWith(const std::string& settings) {
        Local().remote->published[API::Instance->GetKey()] = settings;
        Step(10);
    }
};

TEST_F(RemoteStart, TheStoreLinksTakeIdsOrWholeLinks) {
    const std::string apps = "https://store.example/store/apps/";
    struct Case {
        const char* field;
        std::string given;
        std::string opened;
    };
    // The rows fix how a link is chosen. A store value with a space becomes a developer?id= link
    // with the space as %20, one without becomes dev?id=, and a whole link is opened as given. The
    // second row holds a backslash and an r, which JSON reads as a carriage return; it must not
    // reach the link.
    const Case cases[] = {
        {"StoreLink", "12345", apps + "dev?id=12345"},
        {"StoreLink", "12345\\r", apps + "dev?id=12345"},
        {"StoreLink", "Studio9", apps + "dev?id=Studio9"},
        {"StoreLink", "Lantern Works", apps + "developer?id=Lantern%20Works"},
        {"StoreLink", apps + "developer?id=LanternWorks", apps + "developer?id=LanternWorks"},
        {"StoreLink", apps + "dev?id=12345", apps + "dev?id=12345"},
        {"BundleId", "com.lantern.korvel", apps + "details?id=com.lantern.korvel"},
        {"BundleId", apps + "details?id=com.lantern.korvel",
         apps + "details?id=com.lantern.korvel"},
    };
    for (const auto& [field, given, opened] : cases) {
        SCOPED_TRACE(given);
        Relaunch();
        StartWith(fmt::format(R"({{"{}":"{}"}})", field, given));
        Local().links->opened.clear();
        // Lowered first, so that the check below shows that this very call raised it.
        API::Instance->IsShowingAdsReturn = false;
        std::string_view(field) == "StoreLink" ? API::GotoStore() : API::GotoGame();
        EXPECT_THAT(Local().links->opened, ElementsAre(opened));
        EXPECT_TRUE(API::Instance->IsShowingAdsReturn);
    }
}

TEST_F(RemoteStart, TheFetchIsAnnouncedOnceAndBeforeThereAreAds) {
    int announced = 0;
    // Starts as true, so the check fails if the callback does not run at all.
    bool hadAds = true;
    Object owner;
    API::OnFetchCompleted->Connect(owner, [&] {
        ++announced;
        hadAds = static_cast<bool>(API::Instance->MainAds);
    });
    Step(20);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(hadAds);
    EXPECT_TRUE(API::Instance->MainAds);
}

TEST_F(RemoteStart, ALaterCopyOfTheServiceRemovesItselfAndTheFirstKeepsItsState) {
    StartWith(R"({"IsUseReward":true})");
    API* first = API::Instance.get();
    MobileAdsManager* ads = API::Instance->MainAds.get();
    Scene::Instantiate({"core/services"});
    Step(10);
    EXPECT_EQ(API::Instance.get(), first);
    EXPECT_EQ(API::Instance->MainAds.get(), ads);
    EXPECT_TRUE(API::IsRemoteFetchCompleted());
    // Counted over the whole tree, because Instance would still point to the first service even if
    // a second one had stayed.
    int services = 0;
    Scene::Root().ForEach([&](Node& node) { services += node.Get<API>() != nullptr; });
    EXPECT_EQ(services, 1);
}

TEST_F(RemoteStart, TheRemoveAdsFlagIsOnePreference) {
    EXPECT_FALSE(API::IsRemoveAds());
    API::SetRemoveAds(true);
    EXPECT_EQ(Prefs::GetInt("IsRemoveAds"), 1);
    API::SetRemoveAds(false);
    EXPECT_EQ(Prefs::GetInt("IsRemoveAds"), 0);
    // Being nonzero is not enough to count as set: 2 reads as false.
    Prefs::SetInt("IsRemoveAds", 2);
    EXPECT_FALSE(API::IsRemoveAds());
}

/// The service alone, with the fetch switched off on its object.
class RemoteSwitchedOff : public EngineTest {
protected:
    // The reward settings stand on the object itself, so the negative answers in the test come
    // from the fetch that did not happen and not from absent settings.
    RemoteSwitchedOff() {
        LocalPlatform::Launch();
        Build(R"(<node><API Prefix="korvel_" IsUseRemoteData="false">
                   <AndroidApiInfor IsUseReward="true" RewardId="reward"/>
                 </API></node>)");
    }
};

TEST_F(RemoteSwitchedOff, NothingThatWaitsForTheFetchGoesOn) {
    Advance(2);
    EXPECT_FALSE(API::IsRemoteFetchCompleted());
    EXPECT_FALSE(API::Instance->MainAds);
    EXPECT_FALSE(API::IsRewardLoaded());
    int closings = 0;
    Object owner;
    API::ShowFull({owner, [&] { ++closings; }});
    // With no ads the closing callback still has to run, once and within the call, since no frame
    // is stepped before this check. A caller that continues in that callback would otherwise be
    // stuck.
    EXPECT_EQ(closings, 1);
}

TEST_F(RemoteStart, TheDeveloperPanelSaysWhatItCalls) {
    StartWith(R"({"IsUseInterstitial":true,"IsUseReward":true})");
    // The outer node is left open here; the loop adds one button for each call, and its closing
    // tag is added at Build.
    std::string xml =
        R"(<node name="TestAPI"><Canvas/><TestAPI TxtStatus="Status"/><node name="Status"><Text/></node>)";
    for (const char* call :
         {"ShowBanner", "HideBanner", "ShowFull", "ShowReward", "GotoGame", "GotoStore"})
        xml += fmt::format(
            R"(<node name="{0}"><Button onClick="TestAPI.{0}" immediate="true"/></node>)", call);
    Node& panel = Build(xml + "</node>");
    // Reads the label right after the click, so the text has to be set by the click itself and not
    // by a later frame.
    const auto press = [&](const char* call) {
        panel.Find(call)->Get<Button>()->Click();
        return panel.Find("Status")->Get<Text>()->PlainText();
    };
    const auto status = [&] { return panel.Find("Status")->Get<Text>()->PlainText(); };
    EXPECT_EQ(press("ShowBanner"), "Call show banner!");
    EXPECT_EQ(press("HideBanner"), "Call hide banner!");
    EXPECT_EQ(press("ShowFull"), "Call show full!");
    // Gives the ad time to appear before its Leave button is looked up. The closing text is
    // expected only after two more frames.
    Advance(1);
    Scene::Root().Find("InterstitialAd")->Find("Leave")->Get<Button>()->Click();
    Step(2);
    EXPECT_EQ(status(), "Show full closed!");
    EXPECT_EQ(press("ShowReward"), "Call show reward!");
    Advance(1);
    Scene::Root().Find("VideoAd")->Find("Leave")->Get<Button>()->Click();
    Step(2);
    EXPECT_EQ(status(), "Show reward finish & closed!");
    EXPECT_EQ(press("GotoGame"), "Call go to game!");
    EXPECT_EQ(press("GotoStore"), "Call go to store!");
}

}  // namespace
}  // namespace korvel
