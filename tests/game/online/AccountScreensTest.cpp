#include <fstream>

#include "engine/ui/TextField.h"
#include "game/online/accounts/EmailCheck.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/client/Account.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

class AccountScreens : public OnlineMenuTest {
protected:
    static void Fill(std::string_view path, const std::string& value) {
        At(path).Get<TextField>()->SetValue(value);
    }

    void LogIn(const std::string& password) {
        CanvasMenu::Screen<LoginUI>().Show({*CanvasMenu::Ins, [this] { ++logins; }});
        Advance(0.5f);
        Fill("LoginUI/Name", "ada@korvel.example");
        Fill("LoginUI/Password", password);
        TapAndWait("LoginUI/Login");
    }

    void SignUp() {
        Open("SignUpUI");
        Fill("SignUpUI/Name", "Ada");
        Fill("SignUpUI/Email", "ada@korvel.example");
        Fill("SignUpUI/Password", "first");
        TapAndWait("SignUpUI/Create");
    }

    std::string MailedPassword() {
        std::ifstream outbox(dataFolder.Path() + "/server/outbox.txt");
        std::string lastWord;
        for (std::string word; outbox >> word;) lastWord = word;
        return lastWord;
    }

    int logins = 0;
};

TEST_F(AccountScreens, AFailedLoginEndsTheOldOneAndAMailedPasswordWorks) {
    SignUp();
    EXPECT_TRUE(Account::IsLogin());
    LogIn("wrong");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "Incorrect password");
    EXPECT_FALSE(Account::IsLogin());
    EXPECT_EQ(logins, 0);

    Tap("LoginUI/Forgot");
    Fill("ForgotPassUI/Email", "ada@korvel.example");
    TapAndWait("ForgotPassUI/Send");
    EXPECT_EQ(LastToast(), "SUCCESS!!");
    LogIn(MailedPassword());
    EXPECT_TRUE(Account::IsLogin());
    EXPECT_EQ(logins, 1);
}

TEST_F(AccountScreens, APasswordChangeNeedsBothFieldsAlikeAndAKeyThatStillHolds) {
    SignUp();
    // The settings, and so the change, can be reached over the tournament.
    Open("TournamentUI");
    Open("ChangePassUI");
    Fill("ChangePassUI/Password", "second");
    Fill("ChangePassUI/Again", "Second");
    TapAndWait("ChangePassUI/Change");
    EXPECT_EQ(TextOf("ChangePassUI/Notice"), "password and confirm password validation");

    Fill("ChangePassUI/Again", "second");
    Account::SetLoginKey("stale");
    TapAndWait("ChangePassUI/Change");
    EXPECT_FALSE(IsShown("ChangePassUI/Success"));
    EXPECT_FALSE(IsShown("TournamentUI"));
    EXPECT_TRUE(IsTappable("LoginUI/Login"));
}

TEST_F(AccountScreens, WithoutAServerTheOverlayGoesAndThePlayerIsTold) {
    server.reset();
    LogIn("any");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "Disconnect Server");
    PressBack();
    EXPECT_FALSE(IsShown("LoginUI"));
}

TEST(EmailCheck, AsksOnlyForClosedQuotesAndBrackets) {
    for (const char* text : {"abc", "Ada <a@b>", "\"<\" a@b"})
        EXPECT_TRUE(ExtendtionServer::IsValidEmail(text)) << text;
    for (const char* text : {"", "\"abc", "abc<", "a>b<c"})
        EXPECT_FALSE(ExtendtionServer::IsValidEmail(text)) << text;
}

}  // namespace
}  // namespace korvel
