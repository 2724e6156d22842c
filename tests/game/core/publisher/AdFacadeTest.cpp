/*
 * Follows ads frame by frame, checking the order of their log events and the moment the caller is
 * answered. The fixture adds three helpers: one closes a card by its button, one returns the log
 * text added since it was last asked, and one steps until a close is logged. Videos come from two
 * networks, chosen by the settings, while interstitials and banners have their own intervals and
 * retries. Many expectations depend on the exact number of steps between them.
 */
#include <gmock/gmock.h>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/publisher/API.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalVideoNetwork.h"
#include "support/PublisherTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdFacade : public PublisherTest {
protected:
    static void Leave(std::string_view card) {
        // The card has to be on screen already, as the results of both lookups are used unchecked.
        Scene::Root().Find(card)->Find("Leave")->Get<Button>()->Click();
    }
    /// The events since the last call.
    std::string NewEvents() {
        const std::string all = Events();
        // The log may have become shorter than the remembered position, and substr throws when it
        // starts past the end.
        std::string fresh = all.substr(std::min(seen, all.size()));
        seen = all.size();
        return fresh;
    }

    /// Steps until the network has told of the close, and says whether anyone was called back in
    /// that frame.
    bool CalledBackAsItCloses(const std::string& closed, const std::function<size_t()>& calls) {
        const size_t before = calls();
        // The search starts here so that the closing of an earlier ad is not taken for this one.
        const size_t from = Events().size();
        // Stops after the very frame that logs the close, so the comparison below covers that
        // frame but not the next. The limit of 600 frames ends the wait if no close ever comes.
        for (int frame = 0; frame < 600 && Events().find(closed, from) == std::string::npos;
             ++frame)
            Step();
        EXPECT_NE(Events().find(closed, from), std::string::npos) << closed;
        return calls() != before;
    }

    size_t seen = 0;
};

TEST_F(AdFacade, AVideoAnswersAFrameAfterItClosesAndReportsEachStepInOrder) {
    StartWith(R"({"IsUseReward":true})");
    for (const Outcome outcome : {Outcome::cancel, Outcome::accept}) {
        Local().SetAds(outcome);
        rewards.clear();
        // Throws away what was logged so far, so that the comparison below begins with this
        // round's opening.
        NewEvents();
        ShowReward();
        EXPECT_FALSE(CalledBackAsItCloses("reward=closed", [this] { return rewards.size(); }));
        Step();
        EXPECT_THAT(rewards, ElementsAre(outcome == Outcome::accept));
        Step(3);
        const std::string watched = outcome == Outcome::accept ? "Ads reward=finish\n" : "";
        EXPECT_THAT(NewEvents(), testing::StartsWith("Ads reward=opening\n" + watched +
                                                     "Ads reward=closed\nAds reward=request\n"));
        const std::string events = Events();
        EXPECT_GT(events.rfind("Ads reward=rewarded\n"), events.rfind("Ads reward=request\n"));
    }
}

TEST_F(AdFacade, WithoutAnyVideoNobodyIsCalledAndTheFirstNetworkLoadsAgain) {
    StartWith(R"({"IsUseReward":true,"VideoAdsId":"id"})");
    Local().SetAds(Outcome::none);
    // Lets the loads already under way fail first, so the request found below can be put down to
    // ShowReward.
    Step(5);
    NewEvents();
    EXPECT_FALSE(API::IsRewardLoaded());
    ShowReward();
    Advance(2);
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_FALSE(IsUp("VideoAd"));
    // Asking in vain is not wasted: it makes the first network load again.
    EXPECT_THAT(NewEvents(), testing::StartsWith("Ads reward=request\n"));
}

TEST_F(AdFacade, TheSecondNetworkReportsFinishSkipAndFailureUnderItsName) {
    StartWith(R"({"VideoAdsId":"id"})");
    for (const Outcome outcome : {Outcome::accept, Outcome::cancel, Outcome::fail}) {
        Local().videos->outcome = outcome;
        ShowReward();
        Advance(8);
    }
    // A video that cannot be shown answers "not watched", so that whoever waits for it is let go.
    EXPECT_THAT(rewards, ElementsAre(true, false, false));
    const std::string events = Events();
    const size_t finish = events.find("Ads video=Finish\n");
    const size_t skip = events.find("Ads video=Skip\n");
    const size_t failed = events.find("Ads video=Failed\n");
    // A missing entry yields npos, the largest size_t, which would satisfy a less-than check on
    // its right. The chain closes all the same: a missing skip fails against failed, and failed
    // itself is checked last.
    EXPECT_NE(finish, std::string::npos);
    EXPECT_LT(finish, skip);
    EXPECT_LT(skip, failed);
    EXPECT_NE(failed, std::string::npos);
}

TEST_F(AdFacade, AnInterstitialWaitsItsDefaultIntervalInGameTimeAndAnswersAFrameAfterClosing) {
    StartWith(R"({"IsUseInterstitial":true})");
    ShowFull();
    Step();
    EXPECT_TRUE(IsUp("InterstitialAd")) << "the first may show at once";
    Leave("InterstitialAd");
    EXPECT_NE(Events().find("interstitial=closed"), std::string::npos);
    // The close is logged at once, but the caller hears of it in the following frame.
    EXPECT_EQ(closings, 0);
    Step();
    EXPECT_EQ(closings, 1);

    const double shown = Time::PreciseNow();
    Time::SetScale(0);
    // At scale 0 these 200 seconds add nothing to the game clock, so the interval has not moved
    // on.
    Advance(200);
    EXPECT_EQ(Time::PreciseNow(), shown);
    ShowFull();
    EXPECT_EQ(closings, 2) << "a paused game does not bring the next one nearer";
    Time::SetScale(1);
    Advance(110);
    EXPECT_NEAR(Time::PreciseNow() - shown, 110, 0.1);
    ShowFull();
    // The request 110 seconds after the close is refused and answered at once, while the one at
    // 121 shows a card, so the default interval lies between the two. The count then stays at 3
    // because that card is still open.
    EXPECT_EQ(closings, 3);
    Advance(11);
    ShowFull();
    Step();
    EXPECT_TRUE(IsUp("InterstitialAd"));
    EXPECT_EQ(closings, 3);
}

TEST_F(AdFacade, AFailedBannerIsReloadedThreeTimesAndThenWaitsToBeAskedAgain) {
    Local().SetAds(Outcome::none);
    StartWith(R"({"IsUseBanner":true,"NumTryLoad":3})");
    std::string once = "Ads banner=request\nAds banner=failed\n";
    // Three retries follow the first request, making four failed loads, each retry logged with its
    // number.
    for (int n = 1; n <= 3; ++n)
        once +=
            "Ads banner=try_load" + std::to_string(n) + "\nAds banner=request\nAds banner=failed\n";
    EXPECT_EQ(NewEvents(), once);
    Step(10);
    EXPECT_EQ(NewEvents(), "");
    API::ShowBanner();
    Step(10);
    // A new request starts the count of retries afresh, so the same sequence appears in full.
    EXPECT_EQ(NewEvents(), once);
}

TEST_F(AdFacade, AReturnAfterAVideoShowsNoInterstitialButTheNextReturnDoes) {
    StartWith(R"({"IsUseInterstitial":true,"IsUseReward":true})");
    Local().SetAds(Outcome::cancel);
    API::Instance->IsShowFullOnPause = true;
    ShowReward();
    // Gives the cancelled video time to close and answer before the trip to the background is
    // played.
    Advance(1);
    ASSERT_THAT(rewards, ElementsAre(false));
    NewEvents();
    engine->SetBackground(true);
    engine->SetBackground(false);
    Step(2);
    // The return that follows a video is let off once. Reading the log here also empties it, so
    // the last check sees the second return alone.
    EXPECT_EQ(NewEvents().find("interstitial=opening"), std::string::npos);
    engine->SetBackground(true);
    engine->SetBackground(false);
    Step(2);
    EXPECT_NE(NewEvents().find("interstitial=opening"), std::string::npos);
}

}  // namespace
}  // namespace korvel
