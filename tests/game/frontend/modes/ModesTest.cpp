/*
 * Drives the mode chooser, its popups and the way into a battle through a live menu scene,
 * checking which screens show and what is left in MapControl::Ins. Small node trees built from
 * text stand in for real screens where only the wiring matters, while the prefab popups are
 * instantiated whole. Mode, hero and login state are shared statics, so the tests set them just
 * before the tap under test and read them back afterwards. A battle counts as started once the
 * gameplay scene is the current one.
 */
#include "engine/ui/TextField.h"
#include "game/core/Config.h"
#include "game/core/progress/MapControl.h"
#include "game/frontend/modes/ModeUI.h"
#include "game/online/client/Account.h"
#include "support/MenuTest.h"
#include "support/OnlineMenuTest.h"
#include "support/Requests.h"

namespace korvel {
namespace {

class Modes : public MenuTest {
protected:
    // Puts the tree under Popups, so its nodes are reached by paths from their own root, such as
    // Rig/Lobby.
    Node& AddToMenu(const std::string& tree) {
        return Scene::Instantiate(Define("test/rig", tree), &At("Popups"));
    }

    // Time has to be advanced because the scene changes some while after the tap; two seconds
    // without the change gives false.
    bool BattleStarts() {
        return AdvanceUntil([] { return Scene::Name() == Config::SCENE_GAMEPLAY; }, 2);
    }
};

TEST_F(Modes, TheOnlineModesNeedANetworkAndALogin) {
    Node& rig = AddToMenu(R"(<node name="Rig">
        <ModeUI showArena="Lobby.Show" showArenaShop="Wares.Show" showTournament="Board.Show"/>
        <node name="Lobby" active="false"/>
        <node name="Wares" active="false"/>
        <node name="Board" active="false"/>
    </node>)");
    ModeUI& chooser = *rig.Get<ModeUI>();
    const std::pair<std::string, Action> ways[] = {
        {"Rig/Lobby", [&] { chooser.OnClickModePVP(false); }},
        {"Rig/Wares", [&] { chooser.OnClickModePVP(true); }},
        {"Rig/Board", [&] { chooser.OnClickModeTouranment(); }}};

    for (const auto& [screen, enter] : ways) {
        // The pass before ended in Servival, so the mode is set back to tell a refused entry from
        // an accepted one.
        MapControl::Ins->modeGame = ModeGame::Campaign;
        Account::IsLogin.Set(false);
        enter();
        Account::IsLogin.Set(true);
        // The logged-in but offline attempt must leave both the screen and the mode as they were,
        // which also shows that the logged-out attempt before it opened nothing.
        environment.reachable = false;
        enter();
        EXPECT_EQ(LastToast(), "No internet connection!");
        EXPECT_FALSE(IsShown(screen));
        EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Campaign);

        environment.reachable = true;
        enter();
        EXPECT_TRUE(IsShown(screen));
        EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Servival);
    }
}

class OnlineModes : public OnlineMenuTest {};

TEST_F(OnlineModes, ALoginOnTheWayInOpensTheScreenAndLeavesTheModeAlone) {
    SignUpAndLogIn(*engine);
    const std::pair<const char*, const char*> ways[] = {{"ModeArena", "CanvasArena"},
                                                        {"ModeTournament", "TournamentUI"}};
    for (const auto& [card, screen] : ways) {
        // The pass before ended logged in, and the login screen would not come up without this
        // reset.
        Account::IsLogin.Set(false);
        MapControl::Ins->modeGame = ModeGame::Campaign;
        Tap("BtnModes");
        Tap(card);
        EXPECT_TRUE(IsShown("LoginUI")) << card;
        EXPECT_FALSE(IsShown(screen));
        At("LoginUI/Name").Get<TextField>()->SetValue("tester@example.org");
        At("LoginUI/Password").Get<TextField>()->SetValue("secret");
        TapAndWait("LoginUI/Login");
        EXPECT_TRUE(IsShown(screen)) << card;
        // Unlike an entry made while already logged in, which sets Servival, the entry that goes
        // through the login keeps Campaign.
        EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Campaign) << card;
        // Both screens are closed so that the next pass can start again from BtnModes.
        At(screen).SetActive(false);
        At("ModeUI").SetActive(false);
        Advance(0.3f);
    }
}

TEST_F(Modes, TheCampaignLeadsBackToTheMap) {
    Tap("BtnModes");
    Tap("ModeCampaign");
    EXPECT_TRUE(IsTappable("Level1"));
}

TEST_F(Modes, TheChooserComesBackWhenItsPopupCloses) {
    AddToMenu(R"(<node name="Rig">
        <node name="Levels"><SelectLevelUI modeUI="Chooser"/></node>
        <node name="Chooser" active="false"/>
    </node>)");
    PressBack();
    EXPECT_TRUE(IsShown("Rig/Chooser"));
}

TEST_F(Modes, TheSurvivalPopupClosesOrStartsASurvivalBattle) {
    Node& popup = Scene::Instantiate({"frontend/modes/UIServival"}, &At("Popups"));
    popup.SetActive(true);
    Tap("UIServival/Content/Close");
    EXPECT_TRUE(AdvanceUntil([&] { return !popup.IsActive(); }, 1));

    // Player3 is set beforehand to show that Play changes the mode but keeps the hero.
    MapControl::Ins->heroType = HeroType::Player3;
    popup.SetActive(true);
    Tap("UIServival/Content/Play");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player3);
    EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Servival);
}

TEST_F(Modes, TheHeroPickerClosesOrStartsTheBattleThatWasChosen) {
    Node& picker = Scene::Instantiate({"frontend/modes/SelectHero"}, &At("Popups"));
    picker.SetActive(true);
    Tap("SelectHero/Content/Close");
    EXPECT_FALSE(picker.IsActive());

    // Here it is the other way round: the picker keeps the mode and replaces the hero, so Player5
    // must have become Player2 after the Hero2 card.
    MapControl::Ins->modeGame = ModeGame::Servival;
    MapControl::Ins->heroType = HeroType::Player5;
    picker.SetActive(true);
    Tap("SelectHero/Content/Hero2");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player2);
    EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Servival);
}

}  // namespace
}  // namespace korvel
