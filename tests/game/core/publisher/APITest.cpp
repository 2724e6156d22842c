/*
 * Drives the ad and link functions of API against the local ad networks. A test starts the game
 * with a set of remote settings, chooses how the networks will behave, asks for an ad and lets
 * frames or seconds pass. It then looks at the answers collected in rewards and closings, at the
 * cards on screen and at the event log.
 */
#include "game/core/publisher/API.h"

#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "game/core/publisher/AppStore.h"
#include "support/PublisherTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Publisher = PublisherTest;

TEST_F(Publisher, ThereAreNoAdsBeforeTheFetchOrWithoutTheService) {
    Local().remote->outcome = Outcome::none;
    // Tried both at once and after ten frames, as a fetch that never answers must not hold up the
    // caller for good.
    for (const int frames : {0, 10}) {
        Step(frames);
        closings = 0;
        ShowFull();
        ShowReward();
        // An interstitial that cannot be shown still reports its closing right away, so the game
        // can carry on. The video request gets no answer.
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(API::IsRewardLoaded() || API::IsRemoteFetchCompleted() || IsUp("VideoAd"));
    }
}

TEST_F(Publisher, AFailedFetchOrUnreadableSettingsLeaveTheDefaults) {
    StartWith("{ not JSON");
    EXPECT_TRUE(API::IsRewardLoaded());
    EXPECT_THAT(API::RemoteValue("GiftCode_Korvel_1"), HasSubstr(R"([{"Key":"KORVEL","Values":[)"));

    Relaunch();
    Local().remote->outcome = Outcome::fail;
    StartWith("{}");
    // A failed fetch counts as completed too, which lets the ads start with their defaults.
    EXPECT_TRUE(API::IsRemoteFetchCompleted() && API::IsRewardLoaded());
    EXPECT_EQ(API::RemoteValue("GiftCode_Korvel_1"), "");
}

TEST_F(Publisher, EitherNetworkPaysOnlyForAWatchedVideoAndAnswersOnce) {
    for (const char* settings : {R"({"IsUseReward":true})", R"({"VideoAdsId":"id"})"}) {
        Relaunch();
        rewards.clear();
        StartWith(settings);
        for (const Outcome outcome :
             {Outcome::accept, Outcome::cancel, Outcome::fail, Outcome::none}) {
            Local().SetAds(outcome);
            ShowReward();
            Step(10);
        }
        // Four outcomes give three answers: with none there is no video to show, so nobody is
        // called.
        EXPECT_THAT(rewards, ElementsAre(true, false, false)) << settings;
    }
}

TEST_F(Publisher, AVideoHoldsGameTimeAndRunsWhileTheGameIsPaused) {
    Step(10);
    for (const float scale : {0.0f, 1.0f}) {
        Time::SetScale(scale);
        const double before = Time::PreciseNow();
        ShowReward();
        // The second request arrives while the first video is up and is dropped, which is why each
        // round adds a single reward.
        ShowReward();
        Advance(4.5f);
        EXPECT_TRUE(IsUp("VideoAd"));
        // The game clock stands still during the video, yet the video itself runs on even at scale
        // 0. Afterwards the scale is what it was before.
        EXPECT_EQ(Time::PreciseNow(), before);
        Advance(1);
        EXPECT_EQ(Time::Scale(), scale);
    }
    EXPECT_THAT(rewards, ElementsAre(true, true));
    EXPECT_THAT(Events(), HasSubstr("reward=finish\nAds reward=closed\nAds reward=request\n"));
}

TEST_F(Publisher, InterstitialsKeepTheirIntervalInGameTime) {
    StartWith(R"({"IsUseInterstitial":true,"InterstitialInterval":5})");
    ShowFull();
    EXPECT_EQ(closings, 0);
    Advance(7);
    ShowFull();
    // Seven seconds have passed, but those under the card are not counted, leaving less than the
    // interval of 5. The refused request answers at once, and 1.5 seconds more are enough.
    EXPECT_EQ(closings, 2) << "the card's own seconds do not count";
    Advance(1.5f);
    ShowFull();
    EXPECT_TRUE(IsUp("InterstitialAd"));
}

TEST_F(Publisher, AReturnShowsAnInterstitialUnlessItFollowsTheStore) {
    Step(10);
    API::Instance->IsShowFullOnPause = true;
    // Opening the store makes the next return free of ads. That return uses up the exception, so
    // the second one shows a card.
    API::GotoGame();
    engine->SetBackground(false);
    EXPECT_FALSE(IsUp("InterstitialAd"));
    engine->SetBackground(false);
    EXPECT_TRUE(IsUp("InterstitialAd"));
}

TEST_F(Publisher, ALateBannerStaysHiddenAndRemovingAdsLeavesOnlyVideos) {
    // Hidden before the banner has loaded, so the wish has to be remembered until it arrives.
    API::HideBanner();
    Step(10);
    EXPECT_FALSE(Local().ads->IsBannerShown());
    API::ShowBanner();
    EXPECT_TRUE(Local().ads->IsBannerShown());

    API::SetRemoveAds(true);
    API::HideBanner();
    // After ads are removed, even an explicit request leaves the banner hidden.
    API::ShowBanner();
    ShowFull();
    EXPECT_FALSE(Local().ads->IsBannerShown());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(API::IsRewardLoaded());
}

TEST_F(Publisher, AFailedLoadIsRetriedAsOftenAsTheSettingsSay) {
    Local().SetAds(Outcome::none);
    // One retry means two requests in all. The settings are cleaned on the way: the carriage
    // return is cut from the id, the blank keyword is dropped, and rating 2 is sent as PG.
    StartWith(R"({"IsUseBanner":true,"NumTryLoad":1,"BannerId":"b\r","KeyWords":["","rpg"],
                  "MaxAdContentRating":2})");
    EXPECT_EQ(Events(),
              "Ads banner=request\nAds banner=failed\nAds banner=try_load1\n"
              "Ads banner=request\nAds banner=failed\n");
    const AdRequest& request = Local().ads->lastRequest;
    EXPECT_EQ(request.unitId, "b");
    EXPECT_THAT(request.keywords, ElementsAre("rpg"));
    EXPECT_EQ(request.extras.at("max_ad_content_rating"), "PG");
}

TEST_F(Publisher, OnlyWebAddressesAreOpened) {
    // The last address passes once its trailing carriage return is cut; a space inside an address
    // is not forgiven.
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://a b", "http://a/\r"})
        API::OpenURL(address);
    EXPECT_THAT(Local().links->opened, ElementsAre("http://a/"));
}

TEST(AppStore, TakesIdsOrWholeLinks) {
    const AppStore store{"https://s"};
    const std::string apps = "https://s/store/apps/";
    EXPECT_EQ(store.PublisherPage("12345"), apps + "dev?id=12345");
    // A numeric id and a name lead to different pages, and the ampersand is escaped so that it
    // does not begin a new query parameter.
    EXPECT_EQ(store.PublisherPage("A&B"), apps + "developer?id=A%26B");
    for (const char* page : {"dev?id=12345", "developer?id=Studio9"})
        EXPECT_EQ(store.PublisherPage(apps + page), apps + page);
    EXPECT_EQ(store.DetailsPage(apps + "details?id=a.b"), apps + "details?id=a.b");
}

}  // namespace
}  // namespace korvel
