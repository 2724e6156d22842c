/*
 * Saves and loads a backup through the map's popup and checks which result panel appears, what
 * happens to the wallet and whether the popup still offers a restore. Each attempt starts from a
 * fresh showing, because the panel of the one before stays up. The tests go from no network,
 * through an account the server does not know, to a full save and restore.
 */
#include "engine/io/Prefs.h"
#include "game/core/Config.h"
#include "game/menu/store/Wallet.h"
#include "game/online/client/Account.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

/// The backup popup of the map, against the real server.
class BackupPopup : public OnlineMenuTest {
protected:
    void OpenPopup() {
        // A result stays up until the player has read it.
        for (const char* panel : {"BackupDataUI/Success", "BackupDataUI/Failure"})
            if (IsShown(panel)) Tap(std::string(panel) + "/Ok");
        if (IsShown("BackupDataUI")) {
            PressBack();
            Advance(0.5f);
        }
        Tap("BtnBackup");
        Advance(0.5f);
    }

    // Both panels can be hidden while there is no result, so the tests ask for success and failure
    // separately.
    static bool Outcome(bool success) {
        return IsShown(success ? "BackupDataUI/Success" : "BackupDataUI/Failure");
    }
};

TEST_F(BackupPopup, WithoutANetworkNothingIsSentAndThePlayerIsTold) {
    environment.reachable = false;
    OpenPopup();
    // A plain tap is enough, since the toast comes at once and there is no request to wait for.
    for (const char* button : {"BackupDataUI/Save", "BackupDataUI/Load"}) {
        Tap(button);
        EXPECT_EQ(LastToast(), "No internet connection!") << button;
        EXPECT_FALSE(Outcome(true) || Outcome(false)) << button;
    }
    environment.reachable = true;
}

TEST_F(BackupPopup, WithoutAnAccountBothWaysShowTheErrorPanel) {
    // Neither this id nor this key belongs to an account on the server.
    Account::User_Id.Set("999");
    Account::SetLoginKey("stale");
    for (const char* button : {"BackupDataUI/Save", "BackupDataUI/Load"}) {
        OpenPopup();
        TapAndWait(button);
        EXPECT_TRUE(Outcome(false)) << button;
        EXPECT_FALSE(Outcome(true)) << button;
    }
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
    // A failed load must not mark the restore as done, or the popup would stop offering it.
    EXPECT_NE(Prefs::GetInt("RestoreData"), 1);
}

TEST_F(BackupPopup, ARestoreBringsTheCopyBackOnceAndThePopupOffersItNoMore) {
    SignUpAndLogIn(*engine);
    // Nothing saved yet: the answer holds no text.
    OpenPopup();
    TapAndWait("BackupDataUI/Load");
    EXPECT_TRUE(Outcome(false));

    SetBalance(Currency::gem, 321);
    OpenPopup();
    TapAndWait("BackupDataUI/Save");
    EXPECT_TRUE(Outcome(true));
    EXPECT_FALSE(Outcome(false));

    // Moves the balance away from the saved 321, so that number can only return from the copy.
    SetBalance(Currency::gem, 5);
    OpenPopup();
    TapAndWait("BackupDataUI/Load");
    Advance(2);
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 321);
    EXPECT_EQ(Prefs::GetInt("RestoreData"), 1);

    // The second round follows a rebuilt menu, so the hidden button has to come from stored state
    // and not from the open popup.
    for (int load = 0; load < 2; ++load) {
        OpenPopup();
        EXPECT_FALSE(IsShown("BackupDataUI/Load")) << load;
        EXPECT_TRUE(IsShown("BackupDataUI/Save")) << load;
        OpenMenu();
    }
    OpenPopup();
    TapAndWait("BackupDataUI/Save");
    EXPECT_TRUE(Outcome(true));
}

}  // namespace
}  // namespace korvel
