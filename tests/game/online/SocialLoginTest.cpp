/*
 * Drives the login popup's social button end to end, from the tap to the requests that reach a
 * local HTTP server and the account state they leave behind. The fixture starts the server, points
 * the client's configuration at it, stores a known old account and opens the popup. A test fills
 * in the profile and the canned answers, runs the login, then compares the recorded requests, the
 * account values and the popup. The recorded requests are shared with the server's threads under a
 * mutex, while the answers are plain data that must be in place before a request goes out.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>

#include "engine/base/Time.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"
#include "platform/local/LocalSocialLogin.h"
#include "support/Listening.h"
#include "support/MenuTest.h"
#include "support/Requests.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The login popup's social button, against a server that answers as the test says and notes what
/// it was sent.
class SocialAccount : public MenuTest {
protected:
    SocialAccount() {
        // Closes each connection after one response, so no idle kept-alive connection occupies a
        // server thread between requests or at shutdown.
        http.set_keep_alive_max_count(1);
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's own threads while the test thread reads the list
            // through Sent().
            const std::scoped_lock lock(mutex);
            received.push_back(request.path + " " + request.body);
            // A path without a prepared answer gets an empty body, because operator[] inserts a
            // blank entry for it.
            response.set_content(answers[request.path], "application/json");
        });
        *ServerManager::serverConfig = {.domain = site.Url(""), .appId = "id", .appKey = "key"};
        Account::User_Name.Set("Old Name");
        Account::User_Id.Set("42");
        OpenLogin();
    }

    void OpenLogin() {
        // The callback counts how often the popup reports back, which lets tests tell a completed
        // login from a refused or cancelled one.
        CanvasMenu::Screen<LoginUI>().Show({*CanvasMenu::Ins, [this] { ++kept; }});
        Advance(0.5f);
    }

    static LocalSocialLogin& Social() { return *LocalPlatform::Ins->social; }

    /// Presses the social button and answers the network's own sheet.
    void LogInSocially(bool accept) {
        Tap("LoginUI/Social");
        Tap(accept ? "TestLogin/Accept" : "TestLogin/Cancel");
        Step(3);
        // Settled twice because the answer to the sign-up starts a second request, the login,
        // which needs its own wait.
        SettleRequests(*engine);
        Advance(0.5f);
        SettleRequests(*engine);
    }

    std::vector<std::string> Sent() {
        const std::scoped_lock lock(mutex);
        // Taking the list empties it, so a call reports just the requests made since the previous
        // one.
        return std::exchange(received, {});
    }

    httplib::Server http;
    // Built from http, so it has to stay declared after it.
    Listening site{http};
    std::mutex mutex;
    std::vector<std::string> received;
    std::map<std::string, std::string> answers;
    int kept = 0;
};

constexpr const char* signedUp = R"({"status":200,"message":"ok"})";
constexpr const char* loggedIn =
    R"({"status":200,"data":{"user_name":"Test Player","user_id":"77","login_key":"key7"}})";

TEST_F(SocialAccount, TheProfileSignsUpAndThenLogsInWithTheSocialProvider) {
    struct Case {
        const char* email;
        std::string login;
        bool isLogin;
        std::string notice;
    };
    // The second case is a profile without an address. The third has the sign-up accepted but the
    // login refused with a bare status, so the notice text must come from the client.
    const Case cases[] = {
        {"player@social.example", loggedIn, true, "success"},
        {"", loggedIn, true, "success"},
        {"player@social.example", R"({"status":202})", false, "Incorrect password"},
    };
    for (const auto& [email, login, isLogin, notice] : cases) {
        SCOPED_TRACE(email + login);
        Social().profile["email"] = email;
        // The entry is removed, not left blank, yet the form checked below must still carry an
        // empty email field.
        if (!*email) Social().profile.erase("email");
        answers = {{"/account/register-social", signedUp}, {"/account/login", login}};
        Account::IsLogin.Set(false);
        kept = 0;
        // A successful case closes the popup, so the second and third cases need it opened again,
        // while the first uses the one from the constructor.
        if (!IsShown("LoginUI")) OpenLogin();
        LogInSocially(true);

        std::string posted = email;
        if (const size_t at = posted.find('@'); at != std::string::npos)
            posted.replace(at, 1, "%40");
        const std::string form = fmt::format("email={}&username=Test%20Player", posted);
        const std::vector<std::string> sent = Sent();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_THAT(sent[0], testing::StartsWith("/account/register-social "));
        EXPECT_THAT(sent[0],
                    testing::HasSubstr("&" + form + "&provider=Facebook&facebook_id=1000001"));
        EXPECT_THAT(sent[1], testing::StartsWith("/account/login "));
        EXPECT_THAT(sent[1], testing::HasSubstr("provider=Facebook"));
        EXPECT_THAT(sent[1], testing::HasSubstr("facebook_id=1000001"));
        EXPECT_THAT(sent[1], testing::HasSubstr(form));
        // A social account has no password, and neither request may carry the field, not even
        // blank.
        for (const std::string& request : sent)
            EXPECT_THAT(request, testing::Not(testing::HasSubstr("password=")));

        EXPECT_EQ(Account::IsLogin(), isLogin);
        EXPECT_EQ(Account::IsLoginFb(), isLogin);
        // The social id and address stay stored even when the login is refused; just the two login
        // flags follow the outcome.
        EXPECT_EQ(Account::User_Id_FB(), "1000001");
        EXPECT_EQ(Account::Email(), email);
        EXPECT_EQ(kept, isLogin ? 1 : 0);
        EXPECT_EQ(IsShown("LoginUI"), !isLogin);
        // The notice can be read only while the popup is open, which is the refused case.
        if (!isLogin) {
            EXPECT_EQ(TextOf("LoginUI/Notice"), notice);
        }
    }
}

TEST_F(SocialAccount, ARefusedSignUpShowsTheServersWordsAndKeepsTheSocialAccount) {
    answers = {
        {"/account/register-social", R"({"status":102,"message":"That social account is taken"})"}};
    LogInSocially(true);
    const std::vector<std::string> sent = Sent();
    // A refused sign-up ends the exchange, so no login request may follow it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], testing::StartsWith("/account/register-social "));
    EXPECT_EQ(TextOf("LoginUI/Notice"), "That social account is taken");
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_TRUE(Account::IsLoginFb());
    EXPECT_FALSE(Account::IsLogin());
    // The social id has replaced the stored 42, although the server login never happened.
    EXPECT_EQ(Account::User_Id(), "1000001");
    EXPECT_EQ(Account::User_Name(), "Test Player");
    EXPECT_EQ(TextOf("Header/UserName"), "Test Player");
    EXPECT_EQ(kept, 0);
}

TEST_F(SocialAccount, ACancelOrAHalfProfileChangesNothingAndSaysNothing) {
    const std::string notice = TextOf("LoginUI/Notice");
    LogInSocially(false);
    Social().profile.erase("name");
    LogInSocially(true);
    // Replaces the whole profile, leaving a name without an id; the step before tried an id
    // without a name.
    Social().profile = {{"name", "No Id"}};
    LogInSocially(true);

    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_EQ(TextOf("LoginUI/Notice"), notice);
    EXPECT_EQ(Account::User_Id(), "42");
    EXPECT_EQ(Account::User_Name(), "Old Name");
    EXPECT_FALSE(Account::IsLoginFb());
    EXPECT_EQ(kept, 0);
}

TEST_F(SocialAccount, AServiceThatCouldNotStartStillGetsTheLoginAndItsFailureSaysNothing) {
    Relaunch();
    // Set after the relaunch and before the menu opens, so the service already has this outcome
    // when the popup asks it to log in.
    Social().outcome = Outcome::none;
    OpenMenu();
    OpenLogin();
    const std::string notice = TextOf("LoginUI/Notice");
    Tap("LoginUI/Social");
    Step(3);
    // With this outcome no sheet appears, so there is nothing to accept or cancel and the popup
    // must simply stay as it was.
    EXPECT_FALSE(IsShown("TestLogin"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_EQ(TextOf("LoginUI/Notice"), notice);
    EXPECT_FALSE(Account::IsLoginFb());
}

TEST_F(SocialAccount, TheGameStopsUnderTheNetworksSheetAndRunsAtFullSpeedAfter) {
    answers = {{"/account/register-social", signedUp}, {"/account/login", loggedIn}};
    Time::SetScale(0.2f);
    Tap("LoginUI/Social");
    EXPECT_EQ(Time::Scale(), 0.0f);
    Tap("TestLogin/Accept");
    // Full speed is expected, not the 0.2 that was in force before the sheet opened.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace korvel
