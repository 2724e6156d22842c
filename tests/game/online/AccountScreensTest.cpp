/*
 * Drives the login, sign-up, forgotten-password and password-change popups through their fields
 * and buttons, then reads back notices, toasts, visible popups and the shared Account flags. Most
 * tests run against the fixture's server and begin with a sign-up, because the later steps need an
 * account with a known password and a login key. A mailed password travels through the server's
 * outbox file, from which a helper picks it up for the next login. A second fixture replaces that
 * server with a small HTTP listener that gives fixed answers. The last test checks the e-mail rule
 * alone, without a menu.
 */
#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/online/accounts/EmailCheck.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"
#include "support/OnlineMenuTest.h"

namespace korvel {
namespace {

class AccountScreens : public OnlineMenuTest {
protected:
    // Replaces the whole value, so a test can fill the same field again without clearing it. The
    // path must lead to a node with a TextField, as the pointer is used directly.
    static void Fill(std::string_view path, const std::string& value) {
        At(path).Get<TextField>()->SetValue(value);
    }

    // Shows the popup itself instead of going through a menu button, so that it can hand over its
    // own action. That action adds one to logins, which lets a test tell a login that went through
    // from one that was refused.
    void LogIn(const std::string& password) {
        CanvasMenu::Screen<LoginUI>().Show({*CanvasMenu::Ins, [this] { ++logins; }});
        Advance(0.5f);
        // The Name field takes an e-mail address as well as a user name; another test below logs
        // in by name.
        Fill("LoginUI/Name", "ada@korvel.example");
        Fill("LoginUI/Password", password);
        TapAndWait("LoginUI/Login");
    }

    // Creates the account the other steps rely on, with the password "first", and leaves the popup
    // open. A successful sign-up also logs the player in, so a test that needs a logged-out start
    // has to clear the flag itself.
    void SignUp() {
        Open("SignUpUI");
        Fill("SignUpUI/Name", "Ada");
        Fill("SignUpUI/Email", "ada@korvel.example");
        Fill("SignUpUI/Password", "first");
        TapAndWait("SignUpUI/Create");
    }

    // Reads the outbox word by word and keeps the last one, so the password must be the final word
    // of the newest mail: "password: x7" would give "x7". A file that is absent or empty gives an
    // empty string. Call it after the send has been waited for.
    std::string MailedPassword() {
        std::ifstream outbox(dataFolder.Path() + "/server/outbox.txt");
        std::string lastWord;
        for (std::string word; outbox >> word;) lastWord = word;
        return lastWord;
    }

    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    int logins = 0;
};

TEST_F(AccountScreens, AFailedLoginEndsTheOldOneAndAMailedPasswordWorks) {
    SignUp();
    EXPECT_TRUE(Account::IsLogin());
    // The login from the sign-up still holds here, so the failed attempt has to end it, and its
    // action must not run.
    LogIn("wrong");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "Incorrect password");
    EXPECT_FALSE(Account::IsLogin());
    EXPECT_EQ(logins, 0);

    Tap("LoginUI/Forgot");
    Fill("ForgotPassUI/Email", "ada@korvel.example");
    TapAndWait("ForgotPassUI/Send");
    EXPECT_EQ(LastToast(), "SUCCESS!!");
    // Shows the popup anew with the password from the mail. The count then stands at 1, not 2,
    // because the refused attempt added nothing.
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
    // Differs from the first field by one capital letter, which shows that the comparison is
    // exact.
    Fill("ChangePassUI/Again", "Second");
    TapAndWait("ChangePassUI/Change");
    EXPECT_EQ(TextOf("ChangePassUI/Notice"), "password and confirm password validation");

    Fill("ChangePassUI/Again", "second");
    // Both fields now agree, so the key is the one thing left for the server to refuse.
    Account::SetLoginKey("stale");
    TapAndWait("ChangePassUI/Change");
    EXPECT_FALSE(IsShown("ChangePassUI/Success"));
    // A refused key closes the tournament underneath and puts the login in front, instead of
    // leaving the player on a screen that needs an account.
    EXPECT_FALSE(IsShown("TournamentUI"));
    EXPECT_TRUE(IsTappable("LoginUI/Login"));
}

// A missing key ends differently from a stale one: the login flag survives, so when the tournament
// is opened again its login test passes and no login popup appears.
TEST_F(AccountScreens, APasswordChangeWithoutAKeyAsksTheModesLoginTestAgain) {
    SignUp();
    PressBack();
    Open("TournamentUI");
    Open("ChangePassUI");
    Fill("ChangePassUI/Password", "second");
    Fill("ChangePassUI/Again", "second");
    // The server answers 404 to a request without a key; the flag still says logged in.
    Account::SetLoginKey("");
    TapAndWait("ChangePassUI/Change");
    EXPECT_EQ(TextOf("ChangePassUI/Notice"), "");
    EXPECT_FALSE(IsShown("ChangePassUI/Success"));
    EXPECT_TRUE(Account::IsLogin());
    EXPECT_TRUE(IsShown("TournamentUI")) << "closed, and opened again by the login test";
    EXPECT_FALSE(IsShown("LoginUI"));
}

TEST_F(AccountScreens, WithoutAServerTheOverlayGoesAndThePlayerIsTold) {
    // Ends the server while the network still counts as reachable. The request is therefore sent
    // and fails, which gives a notice in the popup; without a network the button would show a
    // toast and send nothing.
    server.reset();
    LogIn("any");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "Disconnect Server");
    // Back must still close the popup after the failed request.
    PressBack();
    EXPECT_FALSE(IsShown("LoginUI"));
}

TEST_F(AccountScreens, EachPopupChecksItsFieldsInOrderAndSendsNothingOffline) {
    // One attempt: the popup, the values to type by field name, and the notice expected after its
    // button is tapped.
    struct Case {
        std::string popup;
        std::vector<std::pair<std::string, std::string>> fields;
        std::string notice;
    };
    // The rows fill one more field at a time, so each notice names the first field that fails.
    // Sign-up with "a", "" and "" complains about the e-mail, although the password is empty too.
    const Case cases[] = {
        {"LoginUI", {{"Name", ""}, {"Password", ""}}, "Username or email can not empty"},
        {"LoginUI", {{"Name", "ada"}, {"Password", ""}}, "password can not empty"},
        {"SignUpUI", {{"Name", ""}, {"Email", ""}, {"Password", ""}}, "Username can not empty"},
        {"SignUpUI", {{"Name", "a"}, {"Email", ""}, {"Password", ""}}, "email can not empty"},
        {"SignUpUI", {{"Name", "a"}, {"Email", "e"}, {"Password", ""}}, "password can not empty"},
        {"ForgotPassUI", {{"Email", ""}}, "Email not valid"},
        {"ForgotPassUI", {{"Email", "ada<"}}, "Email not valid"},
        {"ChangePassUI", {{"Password", ""}, {"Again", "x"}}, "password cannot be empty"},
        {"ChangePassUI", {{"Password", "x"}, {"Again", ""}}, "password cannot be empty"},
    };
    // Gives the name of the button that submits each popup. The offline loop below also walks this
    // map, in key order, so ChangePassUI comes first and SignUpUI last.
    const std::map<std::string, std::string> send = {{"LoginUI", "Login"},
                                                     {"SignUpUI", "Create"},
                                                     {"ForgotPassUI", "Send"},
                                                     {"ChangePassUI", "Change"}};
    for (const auto& [popup, fields, notice] : cases) {
        SCOPED_TRACE(notice);
        Open(popup);
        for (const auto& [field, value] : fields) Fill(popup + "/" + field, value);
        TapAndWait(popup + "/" + send.at(popup));
        EXPECT_EQ(TextOf(popup + "/Notice"), notice);
        PressBack();
    }
    // A hidden popup still holds its text, so the last notice can be read before and after the
    // next showing to see which popups clear it.
    EXPECT_EQ(TextOf("ForgotPassUI/Notice"), "Email not valid");
    Open("ForgotPassUI");
    EXPECT_EQ(TextOf("ForgotPassUI/Notice"), "");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "password can not empty");
    Open("LoginUI");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "password can not empty");
    // Two popups are open at this point, the login above the forgotten password, so Back is needed
    // twice.
    PressBack();
    PressBack();

    environment.reachable = false;
    for (const auto& [popup, button] : send) {
        SCOPED_TRACE(popup);
        Open(popup);
        // The popups have different fields, so those that are not found are skipped. The same
        // address goes into each: it passes the e-mail check and makes both password fields equal,
        // leaving the network as the sole obstacle.
        for (const char* field : {"Name", "Email", "Password", "Again"})
            if (At(popup).Find(field)) Fill(popup + "/" + field, "ada@korvel.example");
        // Overwrites the previous round's toast, which has the same text and would otherwise
        // satisfy the check below.
        CanvasMenu::LogMessage("");
        // Login and sign-up keep their notice between showings, the others clear it.
        const std::string notice = TextOf(popup + "/Notice");
        TapAndWait(popup + "/" + button);
        EXPECT_EQ(LastToast(), "No internet connection!");
        EXPECT_EQ(TextOf(popup + "/Notice"), notice);
        EXPECT_TRUE(IsShown(popup));
        PressBack();
    }
    // Nobody signed up in this test, so a login here could only come from a request that should
    // not have been sent.
    EXPECT_FALSE(Account::IsLogin());
}

TEST_F(AccountScreens, ASignUpSaysWhatTheServerSaysAndThenLogsIn) {
    SignUp();
    EXPECT_EQ(TextOf("SignUpUI/Notice"), "success");
    EXPECT_TRUE(IsShown("SignUpUI")) << "the sign-up stays open";
    EXPECT_TRUE(Account::IsLogin());
    EXPECT_EQ(Account::User_Name(), "Ada");
    PressBack();

    Open("SignUpUI");
    // Changes the name alone and relies on the e-mail and password still being in their fields, so
    // the address is the only clash. The next attempt turns this round: the old name with a new
    // address.
    Fill("SignUpUI/Name", "Bea");
    TapAndWait("SignUpUI/Create");
    EXPECT_EQ(TextOf("SignUpUI/Notice"), "Email has been used");
    Fill("SignUpUI/Name", "Ada");
    Fill("SignUpUI/Email", "bea@korvel.example");
    TapAndWait("SignUpUI/Create");
    EXPECT_EQ(TextOf("SignUpUI/Notice"), "Username has been used");
}

TEST_F(AccountScreens, ALoginSaysSuccessHidesAndRunsItsActionOnce) {
    SignUp();
    PressBack();
    // Starts from a logged-out player with the other login flag set, so the refused login can be
    // seen to clear that flag too.
    Account::IsLogin.Set(false);
    Account::IsLoginFb.Set(true);
    LogIn("wrong");
    EXPECT_FALSE(Account::IsLoginFb());
    LogIn("first");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "success");
    EXPECT_FALSE(IsShown("LoginUI"));
    EXPECT_TRUE(Account::IsLogin());
    EXPECT_EQ(logins, 1);
}

TEST_F(AccountScreens, AForgottenPasswordIsSentOrSaysWhyNotAndLeadsToTheLogin) {
    SignUp();
    PressBack();
    Open("ForgotPassUI");
    // No account has this address, so the server's refusal is tested and not the popup's own check
    // of the text.
    Fill("ForgotPassUI/Email", "nobody@korvel.example");
    TapAndWait("ForgotPassUI/Send");
    EXPECT_EQ(LastToast(), "ERROR!!");
    EXPECT_EQ(TextOf("ForgotPassUI/Notice"), "Email does not exist");
    PressBack();
    Open("ForgotPassUI");
    EXPECT_EQ(TextOf("ForgotPassUI/Notice"), "") << "showing clears the notice";

    Fill("ForgotPassUI/Email", "ada@korvel.example");
    TapAndWait("ForgotPassUI/Send");
    EXPECT_EQ(LastToast(), "SUCCESS!!");
    EXPECT_EQ(TextOf("ForgotPassUI/Notice"), "Check your Mail to get new password");
    EXPECT_FALSE(IsShown("ForgotPassUI"));
    ASSERT_TRUE(IsShown("LoginUI"));
    // The popup that opened by itself is used here, not LogIn, since its own follow-up action is
    // under test: it opens the tournament.
    Fill("LoginUI/Name", "Ada");
    Fill("LoginUI/Password", MailedPassword());
    TapAndWait("LoginUI/Login");
    EXPECT_TRUE(IsShown("TournamentUI")) << "this login leads to the tournament";
}

TEST_F(AccountScreens, AChangedPasswordShowsItsPanelAndOkClosesThePopup) {
    SignUp();
    PressBack();
    Open("ChangePassUI");
    // Leaves a notice behind on purpose, so that the next showing has something to clear.
    Fill("ChangePassUI/Password", "");
    TapAndWait("ChangePassUI/Change");
    EXPECT_EQ(TextOf("ChangePassUI/Notice"), "password cannot be empty");
    PressBack();
    // Opened first so that it lies under the password change, where the panel's OK has to close it
    // as well.
    Open("ForgotPassUI");
    Open("ChangePassUI");
    EXPECT_EQ(TextOf("ChangePassUI/Notice"), "") << "showing clears the notice";
    Fill("ChangePassUI/Password", "second");
    Fill("ChangePassUI/Again", "second");
    TapAndWait("ChangePassUI/Change");
    EXPECT_TRUE(IsShown("ChangePassUI/Success"));
    Tap("ChangePassUI/Success/Ok");
    EXPECT_FALSE(IsShown("ChangePassUI"));
    EXPECT_FALSE(IsShown("ForgotPassUI")) << "its OK closes the forgotten password's popup too";
}

TEST_F(AccountScreens, RememberIsOffOnAFreshInstallAndKeepsWhatThePlayerSets) {
    Open("LoginUI");
    // The reference is used again after the popup was closed and reopened, so the popup has to
    // keep its nodes between showings.
    Toggle& remember = *At("LoginUI/Remember").Get<Toggle>();
    EXPECT_FALSE(remember.IsOn());
    Tap("LoginUI/Remember");
    EXPECT_EQ(Prefs::GetInt("ToogleRememberLogin"), 1);
    PressBack();
    // The toggle was on when the popup closed. A stored 2 must turn it off, which shows that
    // opening reads the preference again and does not take every non-zero value as on.
    Prefs::SetInt("ToogleRememberLogin", 2);
    Open("LoginUI");
    EXPECT_FALSE(remember.IsOn());
}

/// The menu against a server that takes every sign-up and refuses every login.
class RefusingServer : public MenuTest {
protected:
    // The handler is registered and the port bound before the thread starts, so the port number is
    // known when the address is written into the server configuration.
    RefusingServer() {
        // One pattern catches every POST. The refusal is in the JSON status, 202, while the HTTP
        // exchange itself succeeds; the login popup shows it as an incorrect password.
        http.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                request.path == "/account/login" ? R"({"status":202})" : R"({"status":200})",
                "application/json");
        });
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { http.listen_after_bind(); });
        ServerManager::serverConfig->domain = fmt::format("http://127.0.0.1:{}", port);
    }

    // The listener runs until stop is called, so joining first would wait forever. Leaving out the
    // join would end the program when the joinable thread is destroyed.
    ~RefusingServer() override {
        http.stop();
        listener.join();
    }

    httplib::Server http;
    int port = 0;
    std::thread listener;
};

TEST_F(RefusingServer, ASignUpWhoseLoginFailsSaysSoOnTheLoginPopup) {
    Account::IsLoginFb.Set(true);
    CanvasMenu::Screen<LoginUI>().Show({});
    Advance(0.5f);
    Tap("LoginUI/Create");
    Advance(0.5f);
    // The first element names its type, and the other two braced pairs take theirs from it.
    for (const auto& [field, value] :
         {std::pair{"Name", "Ada"}, {"Email", "ada@korvel.example"}, {"Password", "first"}})
        At(std::string("SignUpUI/") + field).Get<TextField>()->SetValue(value);
    Tap("SignUpUI/Create");
    // The answer to the sign-up leads to a second request, the login, so requests are settled
    // twice with some time in between.
    SettleRequests(*engine);
    Advance(0.5f);
    SettleRequests(*engine);
    EXPECT_EQ(TextOf("SignUpUI/Notice"), "success");
    EXPECT_EQ(TextOf("LoginUI/Notice"), "Incorrect password");
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_FALSE(Account::IsLogin());
    EXPECT_FALSE(Account::IsLoginFb());
}

TEST(EmailCheck, AsksOnlyForClosedQuotesAndBrackets) {
    // An address needs no @ to pass. In the last text the bracket stands inside closed quotes and
    // so does not count as open.
    for (const char* text : {"abc", "Ada <a@b>", "\"<\" a@b"})
        EXPECT_TRUE(ExtendtionServer::IsValidEmail(text)) << text;
    // "a>b<c" has one bracket of each kind but in the wrong order, so comparing their numbers
    // would not be enough.
    for (const char* text : {"", "\"abc", "abc<", "a>b<c"})
        EXPECT_FALSE(ExtendtionServer::IsValidEmail(text)) << text;
}

}  // namespace
}  // namespace korvel
