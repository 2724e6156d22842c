/*
 * Drives the main menu as a player would, through taps, the back key and scene loads, and checks
 * what is shown afterwards. Much of it concerns the stack of open popups: which one the back key
 * closes, what holds that key back, and when it offers to quit instead. The rest covers the toast
 * and popup animations at chosen moments, what a menu start resets, and a few dialogs, settings
 * and store addresses. Onboarding state is set before a key press or load, since the outcome
 * depends on it.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/base/Version.h"
#include "engine/io/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneCall.h"
#include "game/core/publisher/API.h"
#include "game/core/publisher/AppStore.h"
#include "game/menu/Onboarding.h"
#include "game/menu/popups/PopupBase.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalPlatform.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Hub : public MenuTest {
protected:
    // The fields go into the Popup element as they are, so they must be written as attributes,
    // such as isLock="true".
    void OpenPopup(const std::string& name, const std::string& fields = "") {
        const Template popup = Define(
            name, fmt::format(R"(<node name="{}" use="styles/menu/popup"><Popup {}/></node>)", name,
                              fields));
        Scene::Instantiate(popup, &At("Popups"));
        Open(name);
    }
};

TEST_F(Hub, TheBackKeyClosesPopupsInOrderAndThenOffersToQuit) {
    OpenPopup("First");
    OpenPopup("Second", R"(content="Content")");
    PressBack();
    EXPECT_TRUE(IsShown("First"));
    EXPECT_FALSE(IsShown("Second"));
    PressBack();
    EXPECT_FALSE(IsShown("First"));
    EXPECT_FALSE(IsShown("QuitDialog"));
    PressBack();
    EXPECT_TRUE(IsShown("QuitDialog"));
    PressBack();
    EXPECT_FALSE(IsShown("QuitDialog"));

    PressBack();
    Tap("QuitGame/No");
    EXPECT_FALSE(Engine::IsQuitRequested());
    PressBack();
    Tap("QuitGame/Yes");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(Hub, HidingAPopupLeavesTheOneAboveItOpen) {
    OpenPopup("First");
    OpenPopup("Second");
    // First is hidden directly while it lies beneath Second, so its entry has to leave from the
    // middle of the stack. If it stayed, the back key below would be spent on it and the quit
    // dialog would not appear.
    At("First").SetActive(false);
    Tap("Second/Close");
    PressBack();
    EXPECT_TRUE(IsShown("QuitDialog"));
}

TEST_F(Hub, ThePopupShownLastIsInFrontAndClosesFirst) {
    OpenPopup("First");
    OpenPopup("Second");
    // Showing a popup that is already open must move it to the top both on screen and in the
    // closing order.
    At("First").Get<PopupBase>()->Show();
    EXPECT_TRUE(IsTappable("First/Close"));
    PressBack();
    EXPECT_FALSE(IsShown("First"));
    EXPECT_TRUE(IsTappable("Second/Close"));
}

TEST_F(Hub, TheBackKeyRestsUnderALockInTheTutorialAndWhileLoading) {
    OpenPopup("First");
    OpenPopup("Locking", R"(isLock="true")");
    // The tap that follows needs the locking popup still open, so it also proves that this key
    // press closed nothing.
    PressBack();
    Tap("Locking/Close");

    SetOnboarding(Onboarding::menuTutorial);
    PressBack();
    EXPECT_TRUE(IsShown("First"));
    SetOnboarding(Onboarding::done);
    PressBack();
    EXPECT_FALSE(IsShown("First"));

    Open("First");
    // The key is pressed without a step in between, while the load is still under way.
    CanvasMenu::LoadScene(Config::SCENE_MENU);
    PressBack();
    EXPECT_TRUE(IsShown("First"));
}

TEST_F(Hub, OnlyAReturnFromTheFirstBattleStartsTheMenuTutorial) {
    Relaunch();
    SetOnboarding(Onboarding::firstBattleOver);
    // The first load after a relaunch leaves the state as it was, and only the second one counts
    // as a return and moves it on to menuTutorial.
    for (const Onboarding expected : {Onboarding::firstBattleOver, Onboarding::menuTutorial}) {
        // Time is stopped before each load so that the scale of 1 found afterwards can only come
        // from the load.
        Time::SetScale(0);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
        EXPECT_EQ(CurrentOnboarding(), expected);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Hub, ASecondToastStartsAfreshAndIsNotFadedByTheFirst) {
    // A reference, so each check reads the current alpha and not a copy taken at the start.
    const float& alpha = At("Toast").Get<Group>()->alpha;
    CanvasMenu::LogMessage("One");
    Advance(1);
    CanvasMenu::LogMessage("<b>Two");
    EXPECT_EQ(LastToast(), "<b>Two");
    EXPECT_EQ(alpha, 0);
    // This is 2.25 seconds after the first message, when that toast alone would be almost faded.
    // Full alpha shows that the second runs on its own clock. At 2.4 seconds of its own it is
    // gone.
    Advance(1.25f);
    EXPECT_EQ(alpha, 1);
    Advance(1.15f);
    EXPECT_EQ(alpha, 0);
}

TEST_F(Hub, AToastIsWhollyShownFromAThirdOfASecondAndGoneAfterTwoAndAThird) {
    const float& alpha = At("Toast").Get<Group>()->alpha;
    CanvasMenu::LogMessage("One");
    const struct {
        // Times count from the message, with the lowest and highest alpha allowed then. Between 0
        // and 1 means fading, and equal bounds ask for an exact value.
        float at, least, most;
    } moments[] = {{0.15f, 0.01f, 0.99f}, {0.32f, 1, 1},    {1.28f, 1, 1},
                   {1.8f, 0.01f, 0.99f},  {2.28f, 0, 0.1f}, {2.32f, 0, 0}};
    float now = 0;
    for (const auto& moment : moments) {
        // Advance takes a span, so the time already passed is taken off: from 0.15 to 0.32 it
        // moves by 0.17.
        Advance(moment.at - now);
        now = moment.at;
        EXPECT_GE(alpha, moment.least) << moment.at;
        EXPECT_LE(alpha, moment.most) << moment.at;
    }
}

TEST_F(Hub, APopupsPanelOvershootsAndSettlesInAThirdOfASecondEvenWhenTimeStands) {
    Time::SetScale(0);
    OpenPopup("Plain");
    // Without a content field there is nothing to animate, so the panel has its full size at once.
    EXPECT_EQ(At("Plain/Content").scale, Vec2(1));
    At("Plain").SetActive(false);

    // Not opened through the helper, so that the scale can be read before a frame has passed.
    Scene::Instantiate(
        Define("Scaled",
               R"(<node name="Scaled" use="styles/menu/popup"><Popup content="Content"/></node>)"),
        &At("Popups"));
    const Vec2& scale = At("Scaled/Content").scale;
    At("Scaled").SetActive(true);
    EXPECT_EQ(scale, Vec2(0));
    float largest = 0;
    // The peak is kept over 17 frames because the overshoot falls somewhere within them. By the
    // last the panel is nearly settled, and two more frames bring it to exactly 1.
    for (int frame = 0; frame < 17; ++frame) {
        Step();
        largest = std::max(largest, scale.x);
    }
    EXPECT_GT(largest, 1.01f);
    EXPECT_LT(scale.x, 1.01f);
    Step(2);
    EXPECT_EQ(scale, Vec2(1));
}

TEST_F(Hub, TheBackKeyWaitsForBothTutorials) {
    OpenPopup("First");
    for (const Onboarding state :
         {Onboarding::freshInstall, Onboarding::firstBattleOver, Onboarding::menuTutorial}) {
        SetOnboarding(state);
        PressBack();
        EXPECT_TRUE(IsShown("First"));
        EXPECT_FALSE(IsShown("QuitDialog"));
    }
    SetOnboarding(Onboarding::done);
    PressBack();
    EXPECT_FALSE(IsShown("First"));
}

TEST_F(Hub, TheBackKeyClosesTheOtherUsersOfTheStackToo) {
    for (const char* screen : {"EquipAddEffect", "Gift", "GiftCodeManager"}) {
        Open(screen);
        PressBack();
        EXPECT_FALSE(IsShown(screen)) << screen;
        EXPECT_FALSE(IsShown("QuitDialog")) << screen;
    }
}

TEST_F(Hub, AnEntryWhoseNodeIsGoneIsOnlyTakenOff) {
    // The top entry is taken off first, so that the stack holds no popup once the dead one has
    // gone.
    CanvasMenu::Ins->Pop();
    Node& gone = Build(R"(<node name="Gone"/>)");
    CanvasMenu::Ins->Push(gone);
    gone.Destroy();
    Step();
    // This press is used up on the dead entry. Neither a crash nor the quit dialog may follow, and
    // the next press offers to quit.
    PressBack();
    EXPECT_FALSE(IsShown("QuitDialog"));
    EXPECT_FALSE(CanvasMenu::Ins->HasPopup());
    PressBack();
    EXPECT_TRUE(IsShown("QuitDialog"));
}

TEST_F(Hub, TheLastLockToLetGoFreesTheBackKey) {
    OpenPopup("First", R"(isLock="true")");
    OpenPopup("Second", R"(isLock="true")");
    PressBack();
    EXPECT_TRUE(IsShown("Second"));
    // First was opened with isLock too and is still open, yet closing Second is enough to free the
    // key. The lock is therefore not counted per popup.
    Tap("Second/Close");
    PressBack();
    EXPECT_FALSE(IsShown("First"));
}

TEST_F(Hub, LaterLoadsOpenTheMapAndOnlyAReturnFromTheFirstBattleShowsTheMenuTutorial) {
    for (const Onboarding state : {Onboarding::freshInstall, Onboarding::firstBattleOver,
                                   Onboarding::menuTutorial, Onboarding::done}) {
        SetOnboarding(state);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
        SCOPED_TRACE(static_cast<int>(state));
        EXPECT_TRUE(IsShown("SelectLevel"));
        EXPECT_EQ(IsShown("IntroUI"), state == Onboarding::firstBattleOver);
    }
}

TEST_F(Hub, EveryMenuStartTakesTheBannerDownAndStopsTheEffects) {
    LocalPlatform::Ins->SetAds(Outcome::accept);
    Advance(3);
    API::ShowBanner();
    Step();
    // Without this check the one after OpenMenu would also pass if the banner had never come up.
    EXPECT_TRUE(LocalPlatform::Ins->ads->IsBannerShown());
    Audio::Play("sounds/click", 1, true);
    OpenMenu();
    EXPECT_FALSE(LocalPlatform::Ins->ads->IsBannerShown());
    EXPECT_FALSE(Audio::IsPlaying("sounds/click"));
}

TEST_F(Hub, OnlyAWatchedVideoOpensTheFreeRewardDialog) {
    CanvasMenu::Ins->CallBackVideo(false);
    EXPECT_FALSE(IsShown("DialogWatchVideo"));
    CanvasMenu::Ins->CallBackVideo(true);
    EXPECT_TRUE(IsShown("DialogWatchVideo"));
}

TEST_F(Hub, TheQuitDialogThanksThePlayerByNameAndTheTitleShowsTheVersion) {
    PressBack();
    EXPECT_EQ(TextOf("QuitDialog/Question"), "Thanks for play Korvel");
    EXPECT_EQ(TextOf("HomeUI/Version"), ProgramVersion());
}

TEST_F(Hub, TheDevelopersResetForgetsEveryPreference) {
    Prefs::SetInt("AvatarIndex", 3);
    Prefs::SetString("User_Name", "Ada");
    OperationVisitor reset("ResetData");
    CanvasMenu::Ins->Operations(reset);
    // The visitor picks out the operation with the given name. An ASSERT is needed because calling
    // an empty function would throw.
    ASSERT_TRUE(reset.found);
    reset.found(0);
    EXPECT_FALSE(Prefs::Has("AvatarIndex") || Prefs::Has("User_Name"));
}

// A bare & would start a new query parameter and cut the developer's name short, so it must become
// %26, and each space %20.
TEST(AppStore, ItsPagesCarryTheirIdsSafely) {
    const AppStore store{"https://host", "a.game", "A & B"};
    EXPECT_EQ(store.GamePage(), "https://host/store/apps/details?id=a.game");
    EXPECT_EQ(store.DeveloperPage(), "https://host/store/apps/dev?id=A%20%26%20B");
}

}  // namespace
}  // namespace korvel
