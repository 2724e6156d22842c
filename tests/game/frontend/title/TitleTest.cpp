/*
 * Follows the title screen from launch to the map or the first battle, with its timed entrance,
 * store links, rating dialogs, story and loading overlays. Launch starts the menu in a chosen
 * onboarding state, and the tests then advance time in small amounts to look just before and just
 * after a moment. The loading overlays share the tip index kept in prefs, so the tip tests read or
 * preset it to know which line must show.
 */
#include <set>

#include "engine/animation/AnimatedFigure.h"
#include "engine/audio/Audio.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Terms.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/Onboarding.h"
#include "platform/local/LocalPlatform.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Title : public MenuTest {
protected:
    // The state is set after the relaunch and before the scene loads, so that the menu is built
    // from it; three steps then let the scene start.
    void Launch(Onboarding state) {
        Relaunch();
        SetOnboarding(state);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
    }
};

TEST_F(Title, PlayWakesAfterASecondAndTheStoryLeadsIntoBattleByItself) {
    Launch(Onboarding::freshInstall);
    // The button is looked at on both sides of the one-second mark, at 0.9 and at 1.1 seconds.
    Advance(0.9f);
    EXPECT_FALSE(IsTappable("HomeUI/Play"));
    Advance(0.2f);
    Tap("HomeUI/Play");
    // Nothing is tapped after Play: the story has to load the battle without help.
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == Config::SCENE_GAMEPLAY; }, 2));
}

TEST_F(Title, TheStoryIsToldOnlyOnAFreshInstall) {
    Launch(Onboarding::done);
    Advance(1.1f);
    Tap("HomeUI/Play");
    EXPECT_FALSE(IsShown("IntroStory"));
}

TEST_F(Title, TheLogoAndTheButtonsComeInAtTheirMoments) {
    Launch(Onboarding::done);
    // References follow the live values, so the same names read differently after each Advance.
    const float& rateAlpha = At("HomeUI/Rate").Get<Group>()->alpha;
    const float& moreAlpha = At("HomeUI/More").Get<Group>()->alpha;
    const float& rowHeight = At("HomeUI/BottomRow").position.y;
    // A hidden group may hold any alpha, so hidden is counted as 0.
    const auto sideShown = [&] { return IsShown("HomeUI/Rate") ? rateAlpha : 0.f; };
    Advance(0.45f);
    EXPECT_FALSE(IsShown("HomeUI/Logo"));
    EXPECT_EQ(sideShown(), 0);
    const float rowBefore = rowHeight;

    // The looks fall at 0.45, 0.75, 0.95 and 1.05 seconds after launch. At 0.75 the side buttons
    // must be part way through their fade, hence the bounds on both sides.
    Advance(0.3f);
    EXPECT_TRUE(IsShown("HomeUI/Logo") && IsShown("HomeUI/More"));
    EXPECT_GT(sideShown(), 0.2f);
    EXPECT_LT(sideShown(), 0.99f);
    EXPECT_EQ(moreAlpha, rateAlpha);
    EXPECT_NE(rowHeight, rowBefore);
    Advance(0.2f);
    // The row has reached its place by 0.95 seconds, as the equal height at 1.05 confirms below.
    const float rowAfter = rowHeight;
    EXPECT_FALSE(IsShown("HomeUI/LogoGleam"));
    EXPECT_FALSE(IsTappable("HomeUI/Play"));

    // Music, gleam and Play all wait for the last tenth of a second before 1.05.
    EXPECT_FALSE(Audio::IsPlaying("sounds/musicMenu"));

    Advance(0.1f);
    EXPECT_TRUE(Audio::IsPlaying("sounds/musicMenu"));
    EXPECT_EQ(sideShown(), 1);
    EXPECT_EQ(rowHeight, rowAfter);
    EXPECT_TRUE(IsShown("HomeUI/LogoGleam"));
    EXPECT_TRUE(IsTappable("HomeUI/Play"));
}

TEST_F(Title, TheTitleFigureLoopsItsClip) {
    Launch(Onboarding::done);
    AnimatedFigure& figure = *At("HomeUI/Aldric").Get<AnimatedFigure>();
    EXPECT_EQ(figure.CurrentClip(0), "idle");
    int passes = 0;
    figure.completed.Connect(figure, [&](const std::string& clip) { passes += clip == "idle"; });
    // Half a clip is added so that the third pass has surely ended and the fourth has not.
    Advance(figure.ClipLength("idle") * 3.5f);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(figure.CurrentClip(0), "idle");
}

TEST_F(Title, PlayOpensTheMapOnceTheFirstBattleIsOver) {
    // All the states after freshInstall skip the story and go to the map.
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
    // The list keeps growing as links open, so one reference taken at the start sees all three, in
    // the order of the taps.
    const std::vector<std::string>& opened = LocalPlatform::Ins->links->opened;
    Advance(1.1f);
    Tap("HomeUI/Rate");
    Tap("HomeUI/More");
    Scene::Instantiate({"frontend/title/AskRate"}, &At("CanvasMenu"));
    Open("RateQuestion");
    Tap("RateQuestion/Yes");
    // Agreeing in the second dialog opens the same page as the Rate button, which is why that
    // address comes last as well as first.
    Tap("RateInStore/Yes");
    EXPECT_EQ(opened,
              std::vector<std::string>({"https://store.example/store/apps/details?id=korvel",
                                        "https://store.example/store/apps/dev?id=korvel",
                                        "https://store.example/store/apps/details?id=korvel"}));
}

TEST_F(Title, OnlyTwoYesesCountAsARating) {
    Node& prompt = Scene::Instantiate({"frontend/title/AskRate"}, &At("CanvasMenu"));
    int ratings = 0;
    // A rating announces itself as a Quest event, so counting these events shows that it is
    // reported once.
    EventDispatcher::RegisterListener(EventID::Quest, prompt, [&] { ++ratings; });

    Prefs::SetInt("CountRate", 4);
    Open("RateQuestion");
    // No to the first question ends it there and leaves the count at 4.
    Tap("RateQuestion/No");
    EXPECT_FALSE(IsShown("RateInStore"));
    EXPECT_EQ(Prefs::GetInt("CountRate"), 4);
    for (const std::string answer : {"No", "Yes"}) {
        // Checked at the start of both rounds: the second round shows that a yes followed by a no
        // did not count as a rating.
        EXPECT_EQ(Prefs::GetInt("Rate"), 0);
        Open("RateQuestion");
        Tap("RateQuestion/Yes");
        Tap("RateInStore/" + answer);
        EXPECT_FALSE(IsShown("RateQuestion") || IsShown("RateInStore"));
        // Either answer to the second question clears the count, unlike a no to the first.
        EXPECT_EQ(Prefs::GetInt("CountRate"), 0) << answer;
    }
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
    EXPECT_EQ(ratings, 1);
}

TEST_F(Title, TheBootSceneHandsOverToTheMenuAfterAFrame) {
    Relaunch();
    Scene::Load("Boot");
    Step();
    // A single step is not enough to leave Boot; the change to the menu comes afterwards.
    EXPECT_EQ(Scene::Name(), "Boot");
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == Config::SCENE_MENU; }, 1));
    Step(3);
    EXPECT_TRUE(IsShown("HomeUI"));
}

TEST_F(Title, TheStoryCoversItselfWithTheLoadingOverlayAtOnce) {
    Launch(Onboarding::freshInstall);
    Advance(1.1f);
    Node& story = At("IntroStory");
    story.SetActive(true);
    Step();
    // The overlay is not there after the first step and must be after the second, well before the
    // battle has loaded.
    EXPECT_FALSE(IsShown("Loading"));
    Step();
    EXPECT_TRUE(IsShown("Loading"));
    EXPECT_TRUE(AdvanceUntil([] { return Scene::Name() == Config::SCENE_GAMEPLAY; }, 2));
}

TEST_F(Title, ATipIsAnyLineOfTheListTranslatedAfterItsLabel) {
    const std::vector<std::string> english = {
        "Keep pressing attack to chain your blows into a combo.",
        "Enemies wind up before they strike. Dash away when you see it.",
        "Attack in mid-air to come down hard on whoever is below.",
        "Heroes unlock new skills as they gain levels.",
        "Stuck on a level? Upgrade your weapon and armour with coins.",
        "The forge adds stars to an item. Legendary items can hold five.",
        "Amulets make critical hits more frequent and more deadly.",
        "Legendary weapons have an effect beyond their damage.",
        "Boosters last for one battle. Save them for a boss.",
        "A full bag has no room for loot. Sell what you no longer wear.",
        "Experience potions raise a hero's level without a fight.",
        "Feed your pet meat and it will fight harder at your side.",
        "Come back every day for a gift and new quests.",
        "Win war coins in the arena and spend them in its shop."};
    Node& loading = At("Loading");
    std::set<std::string> seen;
    // If the 14 lines are drawn evenly, the chance that 300 draws miss one is about 14 *
    // (13/14)^300, a few in a billion, so the size check after the loop does not fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        loading.SetActive(true);
        const std::string tip = TextOf("Loading/Tip");
        ASSERT_TRUE(tip.starts_with("TIP: ")) << tip;
        // The label with its blank is five characters long; what is left must match a line of the
        // list exactly.
        const std::string line = tip.substr(5);
        EXPECT_NE(std::ranges::find(english, line), english.end()) << line;
        // The stored index has to point at the line on screen, because the second overlay relies
        // on it to repeat the tip.
        EXPECT_EQ(line, english.at(Prefs::GetInt("indexTextTip")));
        seen.insert(line);
        loading.SetActive(false);
    }
    EXPECT_EQ(seen.size(), english.size());

    Terms::SetLanguage(Language::Spanish);
    // Without the pref the index reads as 0, so the second overlay must show the first line, now
    // in Spanish.
    Prefs::Delete("indexTextTip");
    Node& second = Build(R"(<node name="Second"><Text/><LoadingUI isLoading2="true"/></node>)");
    EXPECT_EQ(TextOf("Second"), "CONSEJO: " + Tr(english[0]));
    // Without this the check above could pass on a line that has no translation and comes back in
    // English.
    EXPECT_NE(Tr(english[0]), english[0]);
    second.SetActive(false);
    Terms::SetLanguage(Language::English);
}

TEST_F(Title, OnlyTheTranslatedTipStopsTheEffects) {
    // Each name serves both as the node and as the component in it: LoadingUI must silence the
    // click, LoadingUI1 must let it go on.
    for (const std::string panel : {"LoadingUI", "LoadingUI1"}) {
        Audio::Play("sounds/click", 1, true);
        Build(fmt::format(R"(<node name="{}"><Text/><{}/></node>)", panel, panel));
        EXPECT_EQ(Audio::IsPlaying("sounds/click"), panel == "LoadingUI1") << panel;
        Audio::Stop("sounds/click");
    }
}

TEST_F(Title, TheSecondOverlayRepeatsTheTipOnceAndThenPicksItsOwn) {
    At("Loading").SetActive(true);
    const std::string first = TextOf("Loading/Tip");
    Node& second = Build(R"(<node name="Second"><Text/><LoadingUI isLoading2="true"/></node>)");
    EXPECT_EQ(TextOf("Second"), first);

    std::set<std::string> tips;
    for (int i = 0; i < 20; ++i) {
        // The first showing repeated the stored tip; a restart draws anew. If it kept repeating,
        // the set would hold a single line after 20 rounds.
        second.Restart();
        tips.insert(TextOf("Second"));
    }
    EXPECT_GT(tips.size(), 5);
}

TEST_F(Title, ATipIndexBeyondTheListShowsTheFirstTip) {
    // The list has 14 lines, so 99 is out of range and must fall back to the first.
    Prefs::SetInt("indexTextTip", 99);
    Build(R"(<node name="Second"><Text/><LoadingUI1 isLoading2="true"/></node>)");
    EXPECT_TRUE(TextOf("Second").starts_with("TIP: Keep pressing attack"));
}

}  // namespace
}  // namespace korvel
