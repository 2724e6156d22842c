#include "game/online/client/ServerManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "game/online/client/Account.h"
#include "game/online/client/ArenaWatch.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/mail/MailDataInfos.h"
#include "support/GameTest.h"
#include "support/Requests.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The client against a server that says whatever the test wants, and notes what it was sent.
// clang-tidy 14 takes the implicit destructor, which is public, for a protected one.
class Client : public GameTest {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
protected:
    Client() {
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            received.push_back(request.path + " " + request.body);
            if (request.path == "/account/login" && holdsLogin) held.wait();
            if (diesMidAnswer) {
                // Promises more than it sends, and then drops the connection.
                response.set_content_provider(1000, "application/json",
                                              [](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write(R"({"status":200,"data":")", 20);
                                                  return false;
                                              });
                return;
            }
            response.set_content(answers.contains(request.path) ? answers[request.path] : anyAnswer,
                                 "application/json");
        });
        http.set_keep_alive_max_count(1);
        int listening = -1;
        http.set_socket_options([&](int socket) { listening = socket; });
        port = http.bind_to_any_port("127.0.0.1");
        listen(listening, SOMAXCONN);
        listener = std::thread([this] { http.listen_after_bind(); });
        Account::User_Id.Set("7");
        Account::SetLoginKey("k");
        Prefs::SetString("Device_Id", "d");
        Launch();
    }

    ~Client() override {
        release.set_value();
        http.stop();
        listener.join();
    }

    /// Returns the requests of the start.
    std::vector<std::string> Launch() {
        Relaunch();
        *ServerManager::serverConfig = {
            .domain = fmt::format("http://127.0.0.1:{}", port), .appId = "id", .appKey = "key"};
        return Sent();
    }

    std::vector<std::string> Sent() {
        SettleRequests(*engine);
        const std::scoped_lock lock(mutex);
        return std::exchange(received, {});
    }

    static ServerManager& Server() { return *ServerManager::Instance; }

    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::vector<std::string> received;
    std::map<std::string, std::string> answers;
    std::string anyAnswer;
    bool diesMidAnswer = false;
    std::atomic<bool> holdsLogin = false;
    std::promise<void> release;
    std::shared_future<void> held = release.get_future();
};

TEST_F(Client, EachRequestPostsItsFieldsInOrder) {
    ServerManager& s = Server();
    const std::string me = "&user_id=7&login_key=k";
    const std::tuple<Action, std::string, std::string> cases[] = {
        {[&] { s.SendSignUp("Email", "n", "e", "p w", {}); }, "/account/register",
         "&email=e&username=n&password=p%20w&provider=Email"},
        {[&] { s.SendSignUp("Facebook", "n", "e", "", {}, "9"); }, "/account/register-social",
         "&email=e&username=n&provider=Facebook&facebook_id=9"},
        {[&] { s.SendLogin("Email", "n", "n", "p", {}); }, "/account/login",
         "&email=n&username=n&password=p&provider=Email"},
        {[&] { s.SendChangePass("p", {}); }, "/account/change-password", me + "&password=p"},
        {[&] { s.SendForgotPass("e", {}); }, "/account/forgot-password", me + "&ForgotPassword=e"},
        {[&] { s.GetLeaderBoard({}, false); }, "/survival/board", me + "&device_id=d"},
        {[&] { s.GetLeaderBoardArena({}, false); }, "/arena/board", me + "&device_id=d"},
        {[&] { s.GetFindMatch({}, false); }, "/arena/match", me},
        {[&] { s.SetEloArena(-50); }, "/arena/rating", me + "&elo_me=-50"},
        {[&] { s.SetEloArena(1, 2, "3"); }, "/arena/rating",
         me + "&user_id_enemy=3&elo_me=1&elo_enemy=2"},
        {[&] {
             s.SetEloArena(25, HeroCard{1, 2, 3, 4, 5, 6});
         },
         "/arena/rating", me + "&elo_me=25&hero_arena=1&skin_arena=2&damage=4&hp=5&level=3&pet=6"},
        {[&] { s.SetLeaderBoard(1, 2, 3, 4, 5); }, "/survival/score",
         me + "&score=1&hero=2&skin=3&level=4&wave=5"},
        {[&] { s.GetLeaderboardTime({}); }, "/survival/season", ""},
        {[&] { s.CountTimeTournament({}); }, "/arena/season", ""},
        {[&] { s.GetTime({}); }, "/time", ""},
        {[&] { s.GetHallOfFame({}); }, "/hall-of-fame", ""},
        {[&] { s.SetHallOfFame("12", 1); }, "/hall-of-fame/rate", "&user_id=12&login_key=k&rate=1"},
        {[&] { s.GetReward({}); }, "/rewards", me},
        {[&] { s.SetReward("12,15,", {}); }, "/rewards/acknowledge", me + "&reward_id=12%2C15%2C"},
        {[&] { s.BackupData("a+b", {}); }, "/backup/store", me + "&data=a%2Bb"},
        {[&] { s.RestoreData({}); }, "/backup/fetch", me},
    };
    for (const auto& [send, path, fields] : cases) {
        send();
        EXPECT_THAT(Sent(), ElementsAre(fmt::format("{} app_id=id&app_key=key{}", path, fields)));
    }
}

TEST_F(Client, ABadAnswerTellsThePlayerAndLiftsTheOverlay) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Disconnect Server"},
        {"<html>Bad gateway</html>", "error"},
        {R"({"status":200,"data":{"login_key":"hidden)", "error"},
        {R"({"status":"200"})", "error"},
        {std::string(100 << 20, ' '), "Disconnect Server"},
        {R"({"status":300})", "Disconnect Server"},
        {R"({"status":601})", "Server is under maintenance"},
    };
    std::string log;
    const Log::Listener logged([&](Log::Level, std::string_view line) { log += line; });
    std::string seen;
    Server().loading.Connect(Server(), [&](bool shown) { seen += shown ? "show " : "hide "; });
    for (const auto& [answer, text] : cases) {
        anyAnswer = answer;
        Server().SendLogin(
            "Email", "n", "n", "hidden",
            {Server(), [&](bool ok, const std::string& said) { seen += ok ? "ok" : said; }});
        Sent();
        EXPECT_EQ(std::exchange(seen, {}), "show hide " + text);
        EXPECT_EQ(Account::Login_Key(), "k");
    }
    EXPECT_TRUE(Server().isMaintain);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("hidden")));
}

TEST_F(Client, AServerThatDiesMidAnswerOrHasStoppedIsNoAnswer) {
    Account::IsLogin.Set(true);
    const auto tryAll = [&] {
        std::string seen;
        Server().SendLogin("Email", "n", "n", "p",
                           {Server(), [&](bool, const std::string& said) { seen += said + ";"; }});
        Server().SendChangePass(
            "p", {Server(), [&](int, const std::string& said) { seen += said + ";"; }});
        Server().RestoreData({Server(), [&](bool ok, const std::string& backup) {
                                  seen += (ok ? "restored " : "kept ") + backup + ";";
                              }});
        Sent();
        return seen;
    };
    const std::string expected = "Disconnect Server;Disconnect Server;kept ;";
    diesMidAnswer = true;
    EXPECT_EQ(tryAll(), expected);
    ServerManager::serverConfig->domain = "http://127.0.0.1:1";
    EXPECT_EQ(tryAll(), expected);
    EXPECT_TRUE(Account::IsLogin());
    EXPECT_EQ(Account::Login_Key(), "k");
}

TEST_F(Client, AServerThatHangsHoldsUpNoFrameAndTheOverlayWaitsForIt) {
    holdsLogin = true;
    bool shown = false;
    std::string said;
    Server().loading.Connect(Server(), [&](bool showing) { shown = showing; });
    Server().SendLogin("Email", "n", "n", "p",
                       {Server(), [&](bool, const std::string& text) { said = text; }});
    for (int frame = 0; frame < 30; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Step();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(said, "");
    anyAnswer = R"({"status":200,"data":{"user_name":"n","user_id":"8","login_key":"late"}})";
    release.set_value();
    Sent();
    EXPECT_FALSE(shown);
    EXPECT_EQ(said, "Login successfull");
    EXPECT_EQ(Account::Login_Key(), "late");
    release = {};
}

TEST_F(Client, AnExpiredKeySignsOutExceptAtSignUp) {
    Account::IsLogin.Set(true);
    anyAnswer = R"({"status":403})";
    Server().SendSignUp("Email", "n", "e", "p", {});
    Sent();
    EXPECT_TRUE(Account::IsLogin());
    Server().GetLeaderBoard(
        {Server(), [](int, const auto&) { ADD_FAILURE() << "a refused board calls nobody"; }},
        false);
    Sent();
    EXPECT_FALSE(Account::IsLogin());
}

TEST_F(Client, ABoardIsReusedForThirtySecondsAndWhenNoAnswerComes) {
    std::vector<std::pair<int, size_t>> shown;
    const auto open = [&] {
        Server().GetLeaderBoard(
            {Server(),
             [&](int status, const auto& rows) { shown.emplace_back(status, rows.size()); }},
            false);
        return Sent().size();
    };
    anyAnswer = R"({"status":200,"data":{"leaderboard":[{"score":5}]}})";
    EXPECT_EQ(open(), 1u);
    anyAnswer = "";
    Advance(29);
    EXPECT_EQ(open(), 0u);
    Advance(2);
    EXPECT_EQ(open(), 1u);
    EXPECT_THAT(shown, ElementsAre(std::pair(200, 1), std::pair(200, 1), std::pair(999, 1)));
}

TEST_F(Client, AScorePostKeepsTheRowsAndALoginWithoutACallbackStoresNothing) {
    std::vector<int64_t> scores;
    const auto open = [&] {
        Server().GetLeaderBoard({Server(),
                                 [&](int, const auto& rows) {
                                     for (const LeaderboardInfo& row : rows)
                                         scores.push_back(row.score);
                                 }},
                                false);
        Sent();
    };
    anyAnswer = R"({"status":200,"data":{"leaderboard":[{"score":5}]}})";
    open();
    Advance(29);
    anyAnswer = R"({"status":200,"data":{"leaderboard":[{"score":9}]}})";
    Server().SetLeaderBoard(9, 0, 0, 1, 3);
    Sent();
    Advance(29);
    open();
    EXPECT_THAT(scores, ElementsAre(5, 5)) << "the post restarts the cache, not its rows";

    anyAnswer = R"({"status":200,"data":{"user_name":"n","user_id":"8","login_key":"new"}})";
    Server().SendLogin("Email", "n", "n", "p", {});
    Sent();
    EXPECT_EQ(Account::User_Id(), "7");
    EXPECT_EQ(Account::Login_Key(), "k");
}

TEST(ServerStatus, ATextForEachCodeAndRequest) {
    using Status::Subject;
    const std::tuple<int, Subject, std::string_view> cases[] = {
        {404, Subject::Login, "You are not logged in"},
        {404, Subject::Email, "Email does not exist"},
        {404, Subject::None, ""},
        {402, Subject::None, "Restore data error"},
        {403, Subject::None, "Your login session has expired"},
        {300, Subject::None, "Disconnect Server"},
        {999, Subject::Login, "Disconnect Server"},
    };
    for (const auto& [status, subject, text] : cases)
        EXPECT_EQ(Status::TextOf(status, subject), text) << status;
}

TEST_F(Client, ASeasonCountsDownFromTheServersTime) {
    EXPECT_EQ(Server().tournament.CooldownTime(), -1);
    answers["/survival/season"] =
        R"({"status":200,"data":{"session":1,"timeStart":"20300101000000","timeEnd":"20300108000003","timestamp":"20300108000000"}})";
    answers["/arena/season"] =
        R"({"status":200,"data":{"session_arena":4,"timeStart":"20300101000000","timeEnd":"20300231000000"}})";
    Launch();
    Advance(1);
    EXPECT_EQ(Server().tournament.CooldownTime(), 2);
    Advance(5);
    EXPECT_EQ(Server().tournament.CooldownTime(), 0);
    EXPECT_EQ(Server().arena.CooldownTime(), -1) << "February has no 31st";
}

TEST_F(Client, ALeftFightIsPaidForOnceAtTheNextStart) {
    const std::string penalty =
        "/arena/rating app_id=id&app_key=key&user_id=7&login_key=k&elo_me=-50";
    ArenaWatch::SetTimeExitGame(12.5);
    EXPECT_THAT(Launch(), Contains(penalty));
    const std::vector<std::string> next = Launch();
    EXPECT_EQ(next.size(), 7u);
    EXPECT_THAT(next, testing::Not(Contains(penalty)));
}

TEST_F(Client, ALostAcknowledgementIsRepeatedAndMakesNoSecondMail) {
    const std::string acknowledgement =
        "/rewards/acknowledge app_id=id&app_key=key&user_id=7&login_key=k&reward_id=7%2C9%2C";
    answers["/rewards"] =
        R"({"status":200,"data":[{"id":7,"title":"Gift"},{"id":9,"rank":2,"title":"REWARD1","content":"?"}]})";
    EXPECT_THAT(Launch(), Contains(acknowledgement));
    EXPECT_THAT(RewardIntake::Ins->tournamentResult.value().reward.Values, IsEmpty());
    EXPECT_THAT(Launch(), Contains(acknowledgement));
    ASSERT_EQ(MailDataInfos::Load().mails.size(), 1u);
    EXPECT_EQ(MailDataInfos::Load().mails[0].dateTime, "01/05/2026");

    answers["/rewards/acknowledge"] = R"({"status":200})";
    answers["/rewards"] = R"({"status":200,"data":[]})";
    Launch();
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");
}

}  // namespace
}  // namespace korvel
