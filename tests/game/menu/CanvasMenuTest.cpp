#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "game/core/publisher/AppStore.h"
#include "game/menu/Onboarding.h"
#include "game/menu/popups/PopupBase.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Hub : public MenuTest {
protected:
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
    At("First").SetActive(false);
    Tap("Second/Close");
    PressBack();
    EXPECT_TRUE(IsShown("QuitDialog"));
}

TEST_F(Hub, ThePopupShownLastIsInFrontAndClosesFirst) {
    OpenPopup("First");
    OpenPopup("Second");
    At("First").Get<PopupBase>()->Show();
    EXPECT_TRUE(IsTappable("First/Close"));
    PressBack();
    EXPECT_FALSE(IsShown("First"));
    EXPECT_TRUE(IsTappable("Second/Close"));
}

TEST_F(Hub, TheBackKeyRestsUnderALockInTheTutorialAndWhileLoading) {
    OpenPopup("First");
    OpenPopup("Locking", R"(isLock="true")");
    PressBack();
    Tap("Locking/Close");

    SetOnboarding(Onboarding::menuTutorial);
    PressBack();
    EXPECT_TRUE(IsShown("First"));
    SetOnboarding(Onboarding::done);
    PressBack();
    EXPECT_FALSE(IsShown("First"));

    Open("First");
    CanvasMenu::LoadScene(Config::SCENE_MENU);
    PressBack();
    EXPECT_TRUE(IsShown("First"));
}

TEST_F(Hub, OnlyAReturnFromTheFirstBattleStartsTheMenuTutorial) {
    Relaunch();
    SetOnboarding(Onboarding::firstBattleOver);
    for (const Onboarding expected : {Onboarding::firstBattleOver, Onboarding::menuTutorial}) {
        Time::SetScale(0);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
        EXPECT_EQ(CurrentOnboarding(), expected);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Hub, ASecondToastStartsAfreshAndIsNotFadedByTheFirst) {
    const float& alpha = At("Toast").Get<Group>()->alpha;
    CanvasMenu::LogMessage("One");
    Advance(1);
    CanvasMenu::LogMessage("<b>Two");
    EXPECT_EQ(LastToast(), "<b>Two");
    EXPECT_EQ(alpha, 0);
    Advance(1.25f);
    EXPECT_EQ(alpha, 1);
    Advance(1.15f);
    EXPECT_EQ(alpha, 0);
}

TEST(AppStore, ItsPagesCarryTheirIdsSafely) {
    const AppStore store{"https://host", "a.game", "A & B"};
    EXPECT_EQ(store.GamePage(), "https://host/store/apps/details?id=a.game");
    EXPECT_EQ(store.DeveloperPage(), "https://host/store/apps/dev?id=A%20%26%20B");
}

}  // namespace
}  // namespace korvel
