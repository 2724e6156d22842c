/*
 * Runs the settings screen and the avatar screen against a menu with an online side, covering
 * sound, language, cloud backup, password and profile pictures. Tests change account flags, prefs
 * or the simulated environment directly, then open the screen again and read its labels, pictures
 * and toasts. Where a particular server answer is needed, a local HTTP server is started and its
 * address written to the settings file before the code that reads it runs.
 */
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "engine/io/http/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/avatars/Avatars.h"
#include "game/online/client/Account.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalPlatform.h"
#include "support/Listening.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

class Settings : public OnlineMenuTest {
protected:
    // Changes made directly to the account, the prefs or the clock are checked after the screen
    // has been closed and opened, since it is on opening that they must show.
    void Reopen() {
        At("SettingUI").SetActive(false);
        Open("SettingUI");
    }

    static std::string PictureOf(std::string_view path) {
        return At(path).Get<Image>()->image.Name();
    }
};

TEST_F(Settings, SwitchesLastForTheRunAndTheLanguageBeyondIt) {
    Open("SettingUI");
    Tap("SettingUI/Music/Switch");
    Tap("SettingUI/Spanish");
    EXPECT_TRUE(SoundManager::Ins->isMuteMusic);
    EXPECT_FALSE(SoundManager::Ins->isMuteSound);
    EXPECT_EQ(TextOf("SettingUI/Title"), "Ajustes");

    // Opening the menu again within the same run keeps the music muted, while Relaunch below
    // brings it back on and keeps only the language.
    OpenMenu();
    Open("SettingUI");
    EXPECT_EQ(PictureOf("SettingUI/Music/Switch"), "core/ui/gauges/switch-off");

    Relaunch();
    OpenMenu();
    Open("SettingUI");
    EXPECT_EQ(PictureOf("SettingUI/Music/Switch"), "core/ui/gauges/switch-on");
    // The marker is a child of the chosen language's button, so its parent's name tells which one
    // is chosen.
    EXPECT_EQ(At("LanguageMarker").Parent()->name, "Spanish");
}

TEST_F(Settings, EachSwitchTurnsItsSoundOffAndOnAgain) {
    Open("SettingUI");
    const struct {
        const char* line;
        bool SoundManager::*muted;
    } switches[] = {{"Sound", &SoundManager::isMuteSound}, {"Music", &SoundManager::isMuteMusic}};
    for (const auto& [line, muted] : switches) {
        const std::string button = fmt::format("SettingUI/{}/Switch", line);
        // Switches start in the on state, so the first tap must mute and the second unmute,
        // leaving the sound as it was found.
        for (const bool off : {true, false}) {
            Tap(button);
            EXPECT_EQ((*SoundManager::Ins).*muted, off) << line;
            EXPECT_EQ(PictureOf(button),
                      off ? "core/ui/gauges/switch-off" : "core/ui/gauges/switch-on")
                << line;
        }
    }
}

TEST_F(Settings, TheCloudButtonsShowTheirLabelsAtHalfStrengthWhileOff) {
    Open("SettingUI");
    // These are references into the live labels, so the later checks see the new alpha without
    // looking the nodes up again.
    const float& save = At("SettingUI/Save/Label").Get<Text>()->color.a;
    const float& load = At("SettingUI/Load/Label").Get<Text>()->color.a;
    EXPECT_EQ(save, 0.5f);
    EXPECT_EQ(load, 0.5f);
    Account::IsLogin.Set(true);
    Reopen();
    EXPECT_EQ(save, 1);
    EXPECT_EQ(load, 1);
    // A value of 1 marks the restore as used: Load fades to half strength again while Save stays
    // at full.
    Prefs::SetInt("RestoreData", 1);
    Reopen();
    EXPECT_EQ(save, 1);
    EXPECT_EQ(load, 0.5f);
}

TEST_F(Settings, TheSettingsAndTheAvatarsShowTheBannerWhileOpen) {
    LocalPlatform::Ins->SetAds(Outcome::accept);
    Advance(3);
    const LocalAdNetwork& ads = *LocalPlatform::Ins->ads;
    for (const std::string screen : {"SettingUI", "CanvasUIAvatar"}) {
        Open(screen);
        EXPECT_TRUE(ads.IsBannerShown()) << screen;
        PressBack();
        EXPECT_FALSE(ads.IsBannerShown()) << screen;
    }
}

TEST_F(Settings, AnAccountMayBackUpOnceADayAndRestoreOnce) {
    Open("SettingUI");
    EXPECT_FALSE(IsTappable("SettingUI/Save") || IsTappable("SettingUI/Load"));
    EXPECT_EQ(TextOf("SettingUI/UserName"), "You have not logged in");

    Account::IsLogin.Set(true);
    // The tag in the name must come out as plain characters and not be taken as markup.
    Account::User_Name.Set("<b>Ada");
    Reopen();
    EXPECT_EQ(TextOf("SettingUI/UserName"), "<b>Ada");
    environment.reachable = false;
    Tap("SettingUI/Save");
    EXPECT_EQ(LastToast(), "No internet connection!");

    environment.reachable = true;
    // Only the local login flag is set so far and no account was signed up, so the backup reaches
    // for the server and ends in an error.
    TapAndWait("SettingUI/Save");
    EXPECT_EQ(LastToast(), "ERROR!");

    SignUpAndLogIn(*engine);
    Reopen();
    // The new account has no backup yet, so the restore fails first, then the backup succeeds, and
    // only then does the same button restore.
    TapAndWait("SettingUI/Load");
    EXPECT_EQ(LastToast(), "Restore Error");
    TapAndWait("SettingUI/Save");
    EXPECT_EQ(LastToast(), "SUCCESS!");
    TapAndWait("SettingUI/Load");
    Advance(1);
    // The screen is opened afresh after the restore, and Save must still be spent for the day.
    Open("SettingUI");
    EXPECT_FALSE(IsTappable("SettingUI/Save"));

    // One day is 24 * 3600 = 86400 seconds on the local clock; it brings Save back but not Load,
    // which is good for one restore only.
    environment.localSeconds += 24 * 3600;
    Reopen();
    EXPECT_TRUE(IsTappable("SettingUI/Save"));
    EXPECT_FALSE(IsTappable("SettingUI/Load"));
}

TEST_F(Settings, ARestoreThatFindsNothingSaysSoAndLeavesLoadOn) {
    httplib::Server stub;
    // Any POST gets a well-formed answer with status 200 and empty data, which is how a restore
    // that finds nothing looks.
    stub.Post(".*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"action": "", "status": 200, "data": "", "message": ""})",
                             "application/json");
    });
    const Listening site(stub);
    // The address has to be in the data folder before the setup below is made on that same folder,
    // and the login flag is set after it.
    DataFolder::Write(settingsFile, fmt::format(R"({{"domain": "{}"}})", site.Url("")));
    server.emplace(EngineSetup{.dataFolder = dataFolder.Path()});
    Account::IsLogin.Set(true);
    Open("SettingUI");
    TapAndWait("SettingUI/Load");
    EXPECT_EQ(LastToast(), "You have not saved data");
    EXPECT_TRUE(IsTappable("SettingUI/Load"));
    // An empty answer must not use up the one restore, so the pref stays clear and Load can still
    // be tapped.
    EXPECT_NE(Prefs::GetInt("RestoreData"), 1);
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
}

TEST_F(Settings, ALoggedInPlayerChangesThePasswordAndNeedsANetworkToRestore) {
    Account::IsLogin.Set(true);
    Open("SettingUI");
    environment.reachable = false;
    Tap("SettingUI/Load");
    EXPECT_EQ(LastToast(), "No internet connection!");
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
    environment.reachable = true;
    Tap("SettingUI/Password");
    EXPECT_TRUE(IsShown("ChangePassUI"));
    EXPECT_FALSE(IsShown("LoginUI"));
}

TEST_F(Settings, WithoutAnAccountThePasswordButtonAsksForALoginAndThenRefreshes) {
    Open("SettingUI");
    // Offline, the button gives the toast and opens neither dialog; online and logged out, it
    // leads to the login instead of the password change.
    environment.reachable = false;
    Tap("SettingUI/Password");
    EXPECT_EQ(LastToast(), "No internet connection!");
    EXPECT_FALSE(IsShown("LoginUI"));
    environment.reachable = true;
    Tap("SettingUI/Password");
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_FALSE(IsShown("ChangePassUI"));
}

TEST_F(Settings, AChosenAvatarShowsEverywhereAndAnUnknownOneIsTheFirst) {
    // Built-in avatars have indexes 0 to builtInCount - 1, so this one is just past the end and
    // falls back to the first; the rank set to 5 must also be 0 once the screens are open.
    Avatars::SetIndexAvatar(Avatars::builtInCount);
    Account::rank.Set(5);
    Open("SettingUI");
    Open("CanvasUIAvatar");
    EXPECT_EQ(PictureOf("SettingUI/Face"), Avatars::Of(0).Name());
    EXPECT_EQ(At("CanvasUIAvatar/Marker").Parent()->name, "Avatar1");
    EXPECT_EQ(Account::rank(), 0);

    Tap("CanvasUIAvatar/Avatar7");
    // Node and picture names count from 1 and indexes from 0, so Avatar7 is index 6 and shows
    // ava7.
    EXPECT_EQ(Avatars::IndexAvatar(), 6);
    EXPECT_EQ(PictureOf("SettingUI/Face"), "menu/avatars/faces/ava7");
    EXPECT_EQ(PictureOf("CanvasUIAvatar/Avatar2/Face"), "menu/avatars/faces/ava2");
    EXPECT_EQ(PictureOf("Header/OwnAvatar/Face"), "menu/avatars/faces/ava7");
    At("CanvasUIAvatar").SetActive(false);
    Open("CanvasUIAvatar");
    EXPECT_EQ(At("CanvasUIAvatar/Marker").Parent()->name, "Avatar7");
    for (int i = 0; i < Avatars::builtInCount; ++i) EXPECT_TRUE(Avatars::Of(i).Exists()) << i;
}

TEST_F(Settings, ASocialProfilePictureIsFetchedOnceAndBecomesTheLastAvatar) {
    httplib::Server server;
    std::vector<std::string> asked;
    server.set_keep_alive_max_count(1);
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        asked.push_back(request.target);
        // The first answer is text sent as a PNG and cannot be decoded; later ones are a real 100
        // by 100 picture.
        response.set_content(asked.size() == 1 ? "no picture" : Bitmap(100, 100).EncodePng(),
                             "image/png");
    });
    const Listening site(server);
    DataFolder::Write(settingsFile, fmt::format(R"({{"graphHost": "{}"}})", site.Url("")));
    Account::IsLoginFb.Set(true);
    Account::User_Id_FB.Set("../7?");

    // The first pass gets the bad answer and adds no cell, the second asks again and adds one, and
    // the third shows the kept picture without asking, so two requests are made in three passes.
    for (const int extraCells : {0, 1, 1}) {
        OpenMenu();
        Open("CanvasUIAvatar");
        Http::WaitForTransfers();
        Step(2);
        EXPECT_EQ(At("CanvasUIAvatar/Avatars").ChildCount(), Avatars::builtInCount + extraCells);
    }
    // The id is escaped before it goes into the path: the slash becomes %2F and the question mark
    // %3F, so it stays one path segment and starts no query.
    EXPECT_EQ(asked, std::vector<std::string>(2, "/..%2F7%3F/picture?width=100&height=100"));

    // With a profile picture at hand, the index just past the built-in ones stands for that
    // picture instead of falling back to the first.
    Avatars::SetIndexAvatar(Avatars::builtInCount);
    EXPECT_EQ(Avatars::Chosen(), Avatars::Profile());
}

}  // namespace
}  // namespace korvel
