#include <set>

#include "engine/audio/Audio.h"
#include "engine/render/Canvas.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/Onboarding.h"
#include "platform/local/LocalPlatform.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Title : public MenuTest {
protected:
    void Launch(Onboarding state) {
        Relaunch();
        SetOnboarding(state);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
    }
};

TEST_F(Title, PlayWakesAfterASecondAndTheStoryLeadsIntoBattleByItself) {
    Launch(Onboarding::freshInstall);
    Advance(0.9f);
    EXPECT_FALSE(IsTappable("HomeUI/Play"));
    Advance(0.2f);
    Tap("HomeUI/Play");
    Advance(5);
    EXPECT_TRUE(IsTappable("IntroStory/Begin"));
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == Config::SCENE_GAMEPLAY; }, 10));
}

TEST_F(Title, TheStoryIsToldOnlyOnAFreshInstall) {
    Launch(Onboarding::done);
    Advance(1.1f);
    Tap("HomeUI/Play");
    EXPECT_FALSE(IsShown("IntroStory"));
}

TEST_F(Title, TheLogoAndTheButtonsComeInAtTheirMoments) {
    Launch(Onboarding::done);
    const float& rateAlpha = At("HomeUI/Rate").Get<Group>()->alpha;
    const float& moreAlpha = At("HomeUI/More").Get<Group>()->alpha;
    const float& rowHeight = At("HomeUI/BottomRow").position.y;
    const auto sideShown = [&] { return IsShown("HomeUI/Rate") ? rateAlpha : 0.f; };
    Advance(0.45f);
    EXPECT_FALSE(IsShown("HomeUI/Logo"));
    EXPECT_EQ(sideShown(), 0);
    const float rowBefore = rowHeight;

    Advance(0.3f);
    EXPECT_TRUE(IsShown("HomeUI/Logo") && IsShown("HomeUI/More"));
    EXPECT_GT(sideShown(), 0.2f);
    EXPECT_LT(sideShown(), 0.99f);
    EXPECT_EQ(moreAlpha, rateAlpha);
    EXPECT_NE(rowHeight, rowBefore);
    Advance(0.2f);
    const float rowAfter = rowHeight;
    EXPECT_FALSE(IsShown("HomeUI/LogoGleam"));
    EXPECT_FALSE(IsTappable("HomeUI/Play"));

    EXPECT_FALSE(Audio::IsPlaying("sounds/musicMenu"));

    Advance(0.1f);
    EXPECT_TRUE(Audio::IsPlaying("sounds/musicMenu"));
    EXPECT_EQ(sideShown(), 1);
    EXPECT_EQ(rowHeight, rowAfter);
    EXPECT_TRUE(IsShown("HomeUI/LogoGleam"));
    EXPECT_TRUE(IsTappable("HomeUI/Play"));
}

TEST_F(Title, PlayOpensTheMapOnceTheFirstBattleIsOver) {
    for (const Onboarding state :
         {Onboarding::firstBattleOver, Onboarding::menuTutorial, Onboarding::done}) {
        Launch(state);
        Advance(1.1f);
        Tap("HomeUI/Play");
        EXPECT_TRUE(IsShown("SelectLevel")) << static_cast<int>(state);
        EXPECT_FALSE(IsShown("IntroStory"));
    }
}

TEST_F(Title, TheSideButtonsAndTheRateDialogOpenTheStorePages) {
    Launch(Onboarding::done);
    const std::vector<std::string>& opened = LocalPlatform::Ins->links->opened;
    Advance(1.1f);
    Tap("HomeUI/Rate");
    Tap("HomeUI/More");
    Scene::Instantiate({"frontend/title/AskRate"}, &At("CanvasMenu"));
    Open("RateQuestion");
    Tap("RateQuestion/Yes");
    Tap("RateInStore/Yes");
    EXPECT_EQ(opened,
              std::vector<std::string>({"https://store.example/store/apps/details?id=korvel",
                                        "https://store.example/store/apps/dev?id=korvel",
                                        "https://store.example/store/apps/details?id=korvel"}));
}

TEST_F(Title, OnlyTwoYesesCountAsARating) {
    Node& prompt = Scene::Instantiate({"frontend/title/AskRate"}, &At("CanvasMenu"));
    int ratings = 0;
    EventDispatcher::RegisterListener(EventID::Quest, prompt, [&] { ++ratings; });

    Open("RateQuestion");
    Tap("RateQuestion/No");
    EXPECT_FALSE(IsShown("RateInStore"));
    for (const std::string answer : {"No", "Yes"}) {
        EXPECT_EQ(Prefs::GetInt("Rate"), 0);
        Open("RateQuestion");
        Tap("RateQuestion/Yes");
        Tap("RateInStore/" + answer);
        EXPECT_FALSE(IsShown("RateQuestion") || IsShown("RateInStore"));
    }
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
    EXPECT_EQ(ratings, 1);
}

TEST_F(Title, TheSecondOverlayRepeatsTheTipOnceAndThenPicksItsOwn) {
    At("Loading").SetActive(true);
    const std::string first = TextOf("Loading/Tip");
    Node& second = Build(R"(<node name="Second"><Text/><LoadingUI isLoading2="true"/></node>)");
    EXPECT_EQ(TextOf("Second"), first);

    std::set<std::string> tips;
    for (int i = 0; i < 20; ++i) {
        second.Restart();
        tips.insert(TextOf("Second"));
    }
    EXPECT_GT(tips.size(), 5);
}

TEST_F(Title, ATipIndexBeyondTheListShowsTheFirstTip) {
    Prefs::SetInt("indexTextTip", 99);
    Build(R"(<node name="Second"><Text/><LoadingUI1 isLoading2="true"/></node>)");
    EXPECT_TRUE(TextOf("Second").starts_with("TIP: Keep pressing attack"));
}

}  // namespace
}  // namespace korvel
