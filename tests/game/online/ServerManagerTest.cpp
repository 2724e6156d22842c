/*
 * Runs the game's server client against a real HTTP server on this machine and compares both what
 * was sent and what callers, account and mailbox make of the answers. The fixture binds a free
 * port, relaunches the game towards it and records every request it receives. Tests set an answer,
 * make a call and use Sent to wait for the exchange and collect the log. Because the server runs
 * on threads of its own, the log is locked, and answers are changed only while no handler is
 * reading them. Relaunching matters throughout, since the start itself sends requests and settles
 * what the last run left behind.
 */
#include "game/online/client/ServerManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "game/online/client/Account.h"
#include "game/online/client/ArenaWatch.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/mail/MailDataInfos.h"
#include "game/online/protocol/ServerTime.h"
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
    // Brings the server up before the account is filled in and the game launched, so that the
    // first requests already find a listener and carry user 7 with key k.
    Client() {
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test takes the log from its own.
            const std::scoped_lock lock(mutex);
            received.push_back(request.path + " " + request.body);
            // The wait keeps the lock, so nobody else can read the log or be answered until the
            // promise is fulfilled.
            if (request.path == "/account/login" && holdsLogin) held.wait();
            if (diesMidAnswer) {
                // Promises more than it sends, and then drops the connection.
                response.set_content_provider(1000, "application/json",
                                              [](size_t, size_t, httplib::DataSink& sink) {
                                                  // Sends 20 of the 1000 bytes it announced, and
                                                  // returning false then ends the connection.
                                                  sink.write(R"({"status":200,"data":")", 20);
                                                  return false;
                                              });
                return;
            }
            response.set_content(answers.contains(request.path) ? answers[request.path] : anyAnswer,
                                 "application/json");
        });
        // One request per connection lets the server stop without waiting for idle connections to
        // run out.
        http.set_keep_alive_max_count(1);
        int listening = -1;
        // The library calls this while it binds, which is the only chance to learn the socket, so
        // it must be set before the bind.
        http.set_socket_options([&](int socket) { listening = socket; });
        port = http.bind_to_any_port("127.0.0.1");
        // Listening again on the same socket lengthens its queue of waiting connections. The start
        // opens seven at once, and a short queue could turn some away.
        listen(listening, SOMAXCONN);
        listener = std::thread([this] { http.listen_after_bind(); });
        Account::User_Id.Set("7");
        Account::SetLoginKey("k");
        Prefs::SetString("Device_Id", "d");
        Launch();
    }

    ~Client() override {
        // A held login would keep the listener from ending, so it is let go before the stop and
        // the join. A promise can be fulfilled only once, so a test that has done it must put a
        // new one in place.
        release.set_value();
        http.stop();
        listener.join();
    }

    /// Returns the requests of the start.
    std::vector<std::string> Launch() {
        // The address is put in after the relaunch and still applies to the requests of the start,
        // which Sent then waits for.
        Relaunch();
        *ServerManager::serverConfig = {
            .domain = fmt::format("http://127.0.0.1:{}", port), .appId = "id", .appKey = "key"};
        return Sent();
    }

    // Runs the engine until its requests are settled, then hands over the log and leaves it empty.
    // Each call thus returns only what arrived since the one before.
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
    // An answer for one path goes before anyAnswer, which serves all other paths. Both start
    // empty, and the client takes an empty body for no answer.
    std::map<std::string, std::string> answers;
    std::string anyAnswer;
    bool diesMidAnswer = false;
    std::atomic<bool> holdsLogin = false;
    // Must be declared before held, whose initializer takes its future from it. The future is
    // shared so that several handlers may wait on it.
    std::promise<void> release;
    std::shared_future<void> held = release.get_future();
};

TEST_F(Client, EachRequestPostsItsFieldsInOrder) {
    ServerManager& s = Server();
    const std::string me = "&user_id=7&login_key=k";
    // Each case gives a call, its path and the fields after the app's own two. The body is
    // compared as one string, so order counts. Values are percent-encoded: "p w" is sent as p%20w
    // and a+b as a%2Bb. A sign-up without a password leaves that field out, and the seasons, the
    // time and the hall of fame are asked for without an account.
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
             // The card's third number is the level, which is sent after damage and hp: the values
             // 3, 4, 5 go out as damage=4, hp=5, level=3.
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
        // Matching a list of one also shows that no call sends a second request.
        EXPECT_THAT(Sent(), ElementsAre(fmt::format("{} app_id=id&app_key=key{}", path, fields)));
    }
}

TEST_F(Client, ABadAnswerTellsThePlayerAndLiftsTheOverlay) {
    // An empty body counts as no connection, and text that cannot be read as an error, as does a
    // status given as a string. The body of 100 << 20 = 104,857,600 blanks is treated like no
    // answer at all and not like unreadable text.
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
    // Collects the whole log. The word hidden is both the password sent and the key inside the
    // broken answer, so finding it at the end would mean that either had been written out.
    const Log::Listener logged([&](Log::Level, std::string_view line) { log += line; });
    std::string seen;
    Server().loading.Connect(Server(), [&](bool shown) { seen += shown ? "show " : "hide "; });
    for (const auto& [answer, text] : cases) {
        anyAnswer = answer;
        Server().SendLogin(
            "Email", "n", "n", "hidden",
            {Server(), [&](bool ok, const std::string& said) { seen += ok ? "ok" : said; }});
        Sent();
        // Overlay and callback write to the same string, which fixes their order: the overlay is
        // lifted before the caller hears the text.
        EXPECT_EQ(std::exchange(seen, {}), "show hide " + text);
        EXPECT_EQ(Account::Login_Key(), "k");
    }
    // Set by the last case, whose status is 601.
    EXPECT_TRUE(Server().isMaintain);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("hidden")));
}

TEST_F(Client, AServerThatDiesMidAnswerOrHasStoppedIsNoAnswer) {
    Account::IsLogin.Set(true);
    // Makes a login, a password change and a restore, and strings their replies together. A failed
    // restore passes on an empty backup, which is why the expected text ends in "kept ;".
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
    // The first round gets an answer that breaks off, the second an address where no server is
    // expected to listen. To the caller both look the same.
    diesMidAnswer = true;
    EXPECT_EQ(tryAll(), expected);
    ServerManager::serverConfig->domain = "http://127.0.0.1:1";
    EXPECT_EQ(tryAll(), expected);
    // Losing the connection is no refusal, so the player stays signed in and keeps the key.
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
    // The login stays unanswered through all thirty frames. A request that blocked the game's
    // thread would push a frame far beyond 250 milliseconds.
    for (int frame = 0; frame < 30; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Step();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(said, "");
    // The answer has to be set before the promise is fulfilled, because the waiting handler reads
    // it as soon as it wakes.
    anyAnswer = R"({"status":200,"data":{"user_name":"n","user_id":"8","login_key":"late"}})";
    release.set_value();
    Sent();
    EXPECT_FALSE(shown);
    EXPECT_EQ(said, "Login successfull");
    EXPECT_EQ(Account::Login_Key(), "late");
    // The destructor fulfils the promise again, and doing that twice on the same one would throw.
    release = {};
}

TEST_F(Client, AnExpiredKeySignsOutExceptAtSignUp) {
    Account::IsLogin.Set(true);
    anyAnswer = R"({"status":403})";
    // The same 403 that ends a session elsewhere must leave it alone here, since a sign-up does
    // not depend on the key being valid.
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
    // Returns how many requests opening the board took, so 0 means that the rows came from memory.
    const auto open = [&] {
        Server().GetLeaderBoard(
            {Server(),
             [&](int status, const auto& rows) { shown.emplace_back(status, rows.size()); }},
            false);
        return Sent().size();
    };
    anyAnswer = R"({"status":200,"data":{"leaderboard":[{"score":5}]}})";
    EXPECT_EQ(open(), 1u);
    // From here the server gives no usable answer. At 29 seconds the stored rows still serve
    // without a request. At 31 the board asks again, gets nothing and shows the old row with
    // status 999.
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
    // Posted at 29 seconds. By the second opening 58 have passed since the rows were fetched, but
    // only 29 since the post, so the board is not asked for again. The 9 in the post's answer
    // never reaches the rows.
    Server().SetLeaderBoard(9, 0, 0, 1, 3);
    Sent();
    Advance(29);
    open();
    EXPECT_THAT(scores, ElementsAre(5, 5)) << "the post restarts the cache, not its rows";

    anyAnswer = R"({"status":200,"data":{"user_name":"n","user_id":"8","login_key":"new"}})";
    // The answer is a good login for user 8, yet without a callback neither the id nor the key is
    // taken over.
    Server().SendLogin("Email", "n", "n", "p", {});
    Sent();
    EXPECT_EQ(Account::User_Id(), "7");
    EXPECT_EQ(Account::Login_Key(), "k");
}

TEST(ServerStatus, ATextForEachCodeAndRequest) {
    using Status::Subject;
    // The subject decides the text of a 404: one for a login, another for an email and none
    // without a subject. The codes 300 and 999 share a text, so the player cannot tell a refusal
    // of that kind from silence.
    const std::tuple<int, Subject, std::string_view> cases[] = {
        {101, Subject::None, "Email has been used"},
        {102, Subject::None, "Facebook has been used"},
        {103, Subject::None, "Username has been used"},
        {200, Subject::None, "Success"},
        {201, Subject::None, "Email or username is not correct"},
        {202, Subject::None, "Incorrect password"},
        {203, Subject::None, "Email not active"},
        {500, Subject::None, "Error"},
        {601, Subject::None, "Server is under maintenance"},
        {701, Subject::None, "System error"},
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
    // Without a usable season from the server the countdown reads -1, which keeps it apart from a
    // season that has ended at 0.
    EXPECT_EQ(Server().tournament.CooldownTime(), -1);
    // The season ends three seconds after the server's own timestamp. One second later 2 are left,
    // and after five more the count has stopped at 0 and not gone below. The clock of the device
    // plays no part in the expected numbers.
    answers["/survival/season"] =
        R"({"status":200,"data":{"session":1,"timeStart":"20300101000000","timeEnd":"20300108000003","timestamp":"20300108000000"}})";
    answers["/arena/season"] =
        R"({"status":200,"data":{"session_arena":4,"timeStart":"20300101000000","timeEnd":"20300231000000"}})";
    Launch();
    Advance(1);
    EXPECT_EQ(Server().tournament.CooldownTime(), 2);
    Advance(5);
    EXPECT_EQ(Server().tournament.CooldownTime(), 0);
    // The end of the arena season is no real date, so the whole season is passed over and the
    // countdown stays unset.
    EXPECT_EQ(Server().arena.CooldownTime(), -1) << "February has no 31st";
}

TEST_F(Client, ALeftFightIsPaidForOnceAtTheNextStart) {
    const std::string penalty =
        "/arena/rating app_id=id&app_key=key&user_id=7&login_key=k&elo_me=-50";
    // Leaves the mark of a fight that was quit. The next start finds it, sends the loss of 50 and
    // does not ask for the arena board.
    ArenaWatch::SetTimeExitGame(12.5);
    const std::vector<std::string> first = Launch();
    EXPECT_THAT(first, Contains(penalty));
    EXPECT_THAT(first, testing::Not(Contains(testing::StartsWith("/arena/board"))));
    const std::vector<std::string> next = Launch();
    // The mark is gone after one penalty, so this start sends its usual seven requests.
    EXPECT_EQ(next.size(), 7u);
    EXPECT_THAT(next, testing::Not(Contains(penalty)));
}

TEST_F(Client, ALostAcknowledgementIsRepeatedAndMakesNoSecondMail) {
    const std::string acknowledgement =
        "/rewards/acknowledge app_id=id&app_key=key&user_id=7&login_key=k&reward_id=7%2C9%2C";
    // Message 7 becomes a mail, while REWARD1 becomes the tournament result and no mail. Both ids
    // go into one acknowledgement, each followed by a comma, which is sent as %2C.
    answers["/rewards"] =
        R"({"status":200,"data":[{"id":7,"title":"Gift"},{"id":9,"rank":2,"title":"REWARD1","content":"?"}]})";
    EXPECT_THAT(Launch(), Contains(acknowledgement));
    // Content that cannot be read as a code still gives a result, only without any values.
    EXPECT_THAT(RewardIntake::Ins->tournamentResult.value().reward.Values, IsEmpty());
    // The acknowledgement got an empty answer, so it is still pending and sent again. The same
    // messages must not be stored twice, which the single mail below shows.
    EXPECT_THAT(Launch(), Contains(acknowledgement));
    ASSERT_EQ(MailDataInfos::Load().mails.size(), 1u);
    EXPECT_EQ(MailDataInfos::Load().mails[0].dateTime, "01/05/2026");

    answers["/rewards/acknowledge"] = R"({"status":200})";
    answers["/rewards"] = R"({"status":200,"data":[]})";
    Launch();
    // Only a status of 200 for the acknowledgement clears what was waiting.
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");
}

TEST_F(Client, EachRequestTellsItsCallerWhatItsAnswerSays) {
    std::string seen;
    // Takes whatever a callback passes and writes each part followed by a space. An empty text
    // therefore shows up as two spaces in a row, as in "false  ".
    const auto said = [&](auto... parts) { ((seen += fmt::format("{} ", parts)), ...); };
    const auto rows = [](const auto& list) { return list ? fmt::format("{}", list->size()) : "-"; };
    const auto name = [](const ServerManager::OwnRow& row) { return row ? row->username : "-"; };
    // The table of cases below picks its request by position in this list, so a new entry belongs
    // at the end, or the numbers there have to move with it.
    const Action send[] = {
        [&] {
            Server().SendSignUp("Email", "n", "e", "p", {Server(), said});
        },
        [&] {
            Server().SendLogin("Email", "n", "n", "p", {Server(), said});
        },
        [&] {
            Server().SendChangePass("p", {Server(), said});
        },
        [&] {
            Server().SendForgotPass("e", {Server(), said});
        },
        [&] {
            Server().GetLeaderBoard(
                {Server(), [&](int status, const auto& list) { said(status, list.size()); }},
                false);
        },
        [&] {
            Server().GetLeaderBoardArena(
                {Server(), [&](int status, const auto& list,
                               const auto& own) { said(status, list.size(), name(own)); }},
                false);
        },
        [&] {
            Server().GetFindMatch(
                {Server(), [&](int status, const auto& row) { said(status, name(row)); }}, false);
        },
        [&] {
            Server().SetEloArena(-50,
                                 {Server(), [&](int status, const auto& list, const auto& own) {
                                      said(status, list.size(), name(own));
                                  }});
        },
        [&] {
            Server().SetLeaderBoard(1, 0, 0, 1, 1, {Server(), [&](int status, const auto& list) {
                                                        said(status, list.size());
                                                    }});
        },
        [&] {
            Server().GetLeaderboardTime({Server(), said});
        },
        [&] {
            Server().CountTimeTournament({Server(), said});
        },
        [&] {
            Server().GetTime({Server(), said});
        },
        [&] {
            Server().GetHallOfFame(
                {Server(), [&](int status, const auto& list) { said(status, list.size()); }});
        },
        [&] {
            Server().SetHallOfFame("3", 1, {Server(), [&](int status, const auto& list) {
                                                said(status, list.size());
                                            }});
        },
        [&] {
            Server().GetReward(
                {Server(), [&](int status, const auto& list) { said(status, rows(list)); }});
        },
        [&] {
            Server().SetReward("", {Server(), said});
        },
        [&] {
            Server().BackupData("b", {Server(), said});
        },
        [&] {
            Server().RestoreData({Server(), said});
        },
    };
    // One record holds the fields of many requests, so that a single good answer serves them all.
    // Requests that expect a list, a plain text or one row have answers of their own.
    const std::string records =
        R"("user_name":"N","user_id":"8","login_key":"K","leaderboard":[{"score":1},{"score":2}],)"
        R"("leaderboardarena":[{"username":"a"}],"user_info":{"username":"me"},"session":5,)"
        R"("session_arena":6,"timeStart":"20300101000000","timeEnd":"20300102000000",)"
        R"("timeNow":"20300101120000","timestamp":"20300101130000")";
    // For each request: what an answer of 200, of another status, and none at all give.
    const std::string ok = R"({"status":200,"message":"Hi","data":{)" + records + "}}";
    const std::string okList = R"({"status":200,"data":[{"username":"w","id":4}]})";
    const std::string okText = R"({"status":200,"data":"back"})";
    const std::string okRecord = R"({"status":200,"data":{"username":"foe"}})";
    const std::string refused = R"({"status":404,"message":"No"})";
    const std::string refusedText = R"({"status":404,"data":"kept"})";
    const std::string refusedRecord = R"({"status":404,"data":{"username":"foe"}})";
    const std::string refusedList = R"({"status":404,"data":[{"id":4}]})";
    const std::string empty200 = R"({"status":200})";
    // Each case is a request's position, the answer and what the caller was told. An empty outcome
    // means that the callback was never called, as for a refused board. A refused match still
    // passes its row on, and refused rewards their list, whereas rewards without a readable answer
    // stay silent. The texts for 404 differ too: a password change says the player is not logged
    // in, a forgotten password that the email does not exist.
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, ok, "200 Hi "},
        {0, refused, "404 No "},
        {1, ok, "true Login successfull "},
        {1, refused, "false  "},
        {2, ok, "200 Change password successful "},
        {2, refused, "404 You are not logged in "},
        {3, ok, "true The password has been sent to your email "},
        {3, refused, "false Email does not exist "},
        {4, refused, ""},
        {4, empty200, ""},
        {4, ok, "200 2 "},
        {5, refused, ""},
        {5, ok, "200 1 me "},
        {6, okRecord, "200 foe "},
        {6, refusedRecord, "404 foe "},
        {6, "", "999 - "},
        {7, refused, ""},
        {7, ok, "200 1 me "},
        {8, refused, ""},
        {8, empty200, ""},
        {8, ok, "200 2 "},
        {9, ok, "5 20300101000000 20300102000000 20300101130000 "},
        {9, refused, ""},
        {10, ok, "6 20300101000000 20300102000000 20300101130000 "},
        {10, refused, ""},
        {11, ok, "20300101120000 "},
        {11, refused, ""},
        {12, okList, "200 1 "},
        {12, refusedList, ""},
        {13, okList, "200 1 "},
        {13, refusedList, ""},
        {14, okList, "200 1 "},
        {14, refusedList, "404 1 "},
        {14, "", ""},
        {15, okText, "200 back "},
        {15, refusedText, "404 kept "},
        {15, "", ""},
        {16, ok, "true "},
        {16, refused, "false "},
        {16, "", "false "},
        {17, okText, "true back "},
        {17, R"({"status":402,"data":"kept"})", "false kept "},
        {17, "", "false  "},
        // An answer that cannot be read.
        {0, "<html>", "999 error "},
        {2, "<html>", "999 error "},
        {3, "<html>", "false error "},
        {4, "<html>", "999 0 "},
        {5, "", "999 0 - "},
        {14, "<html>", ""},
        {16, "<html>", "false "},
        {17, "<html>", "false  "},
    };
    for (const auto& [request, answer, outcome] : cases) {
        // Each board's cache would answer in place of the server.
        anyAnswer = "";
        Launch();
        // Set only after the launch, whose own requests got nothing and so left the boards without
        // rows. That is why an unreadable answer gives 999 with 0 rows here.
        anyAnswer = answer;
        send[request]();
        Sent();
        // Taking the text out also clears it for the next case.
        EXPECT_EQ(std::exchange(seen, {}), outcome) << request << " " << answer;
    }
}

TEST_F(Client, TheOverlayShowsOnlyWhileThePlayerWaits) {
    ServerManager& s = Server();
    std::string seen;
    // Adds a word for every signal, including repeated ones, so a hide with no show before it is
    // seen too.
    s.loading.Connect(s, [&](bool shown) { seen += shown ? "show " : "hide "; });
    anyAnswer = R"({"status":200,"data":{}})";
    // Account and backup calls show the overlay and lift it again. Boards and matches take a flag:
    // with false they signal hide twice and never show. Calls that run in the background must not
    // signal at all, because a stray hide could lift the overlay of another request.
    const std::pair<Action, std::string> cases[] = {
        {[&] { s.SendSignUp("Email", "n", "e", "p", {}); }, "show hide "},
        {[&] { s.SendLogin("Email", "n", "n", "p", {}); }, "show hide "},
        {[&] { s.SendChangePass("p", {}); }, "show hide "},
        {[&] { s.SendForgotPass("e", {}); }, "show hide "},
        {[&] { s.BackupData("b", {}); }, "show hide "},
        {[&] { s.RestoreData({}); }, "show hide "},
        {[&] { s.GetLeaderBoard({}, true); }, "show hide "},
        {[&] { s.GetLeaderBoard({}, false); }, "hide hide "},
        {[&] { s.GetLeaderBoardArena({}, true); }, "show hide "},
        {[&] { s.GetFindMatch({}, true); }, "show hide "},
        {[&] { s.GetFindMatch({}, false); }, "hide hide "},
        {[&] { s.SetEloArena(1); }, ""},
        {[&] { s.SetLeaderBoard(1, 0, 0, 1, 1); }, ""},
        {[&] { s.GetLeaderboardTime({}); }, ""},
        {[&] { s.CountTimeTournament({}); }, ""},
        {[&] { s.GetTime({}); }, ""},
        {[&] { s.GetHallOfFame({}); }, ""},
        {[&] { s.SetHallOfFame("3", 1); }, ""},
        {[&] { s.GetReward({}); }, ""},
        {[&] { s.SetReward("", {}); }, ""},
    };
    for (const auto& [send, outcome] : cases) {
        send();
        Sent();
        EXPECT_EQ(std::exchange(seen, {}), outcome) << outcome;
    }
}

TEST_F(Client, TheStartAsksSevenThingsInOrderAndOnlyOnce) {
    // A logged request is the path, a space and the body, so cutting at the first space leaves the
    // path.
    const auto paths = [](const std::vector<std::string>& sent) {
        std::vector<std::string> path;
        for (const std::string& line : sent) path.push_back(line.substr(0, line.find(' ')));
        return path;
    };
    // They are all in flight at once, so the server may see them in any order.
    EXPECT_THAT(paths(Launch()), testing::UnorderedElementsAre(
                                     "/survival/season", "/time", "/arena/board", "/arena/season",
                                     "/survival/board", "/rewards", "/hall-of-fame"));
    // A second service object, as a later scene would bring, goes at once and asks nothing.
    Scene::Instantiate({"online/services"});
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Client, WithNoServerAtStartNothingChanges) {
    // The dead address is set on both sides of the relaunch, so that no request of the start can
    // reach the fixture's server whichever configuration it reads.
    ServerManager::serverConfig->domain = "http://127.0.0.1:1";
    Relaunch();
    ServerManager::serverConfig->domain = "http://127.0.0.1:1";
    SettleRequests(*engine);
    Advance(2);
    // Everything the start would have filled in keeps its initial value, and silence is not taken
    // for maintenance.
    EXPECT_EQ(Server().tournament.CooldownTime(), -1);
    EXPECT_EQ(Server().arena.CooldownTime(), -1);
    EXPECT_EQ(Server().tournament.session, 0);
    EXPECT_FALSE(Server().leaderboardData);
    EXPECT_FALSE(Server().leaderboardArenaData);
    EXPECT_TRUE(Server().seasoninfos.empty());
    EXPECT_FALSE(Server().isMaintain);
}

using FreshInstall = GameTest;

// Uses the plain game fixture, because Client fills in a user, a key and a device id before its
// tests begin.
TEST_F(FreshInstall, TheAccountReadsItsDefaults) {
    EXPECT_EQ(Account::User_Name(), "User Name");
    EXPECT_EQ(Account::User_Id(), "");
    EXPECT_EQ(Account::Login_Key(), "");
    EXPECT_EQ(Account::EloMe(), 1);
    EXPECT_EQ(Account::RankArena(), 1);
    EXPECT_EQ(Account::Season(), 1);
    EXPECT_EQ(Account::SeasonArena(), 1);
    EXPECT_EQ(Account::rank(), 0);
    EXPECT_EQ(Account::Level(), 0);
    EXPECT_FALSE(Account::IsLogin());
    // A stored value other than the one for signed in, here 2, does not count as a login.
    Prefs::SetInt("LoginUser", 2);
    EXPECT_FALSE(Account::IsLogin());
    EXPECT_EQ(Prefs::GetString("Device_Id"), "");
    // The first read makes an id and stores it, so later reads return the same one. An id that is
    // already stored is kept.
    const std::string device = Account::Device_Id();
    EXPECT_FALSE(device.empty());
    EXPECT_EQ(Prefs::GetString("Device_Id"), device);
    Prefs::SetString("Device_Id", "kept");
    EXPECT_EQ(Account::Device_Id(), "kept");
}

TEST_F(Client, ANewTournamentSeasonStartsTheSurvivalRecordsAnew) {
    // Answers both seasons with the same end and present time, puts 9 into all three survival
    // records and starts the game. A record that reads 0 afterwards was cleared by that start. The
    // doubled braces are how the format string writes a single one.
    const auto answerSeasons = [&](int tournament, int arena, const std::string& end,
                                   const std::string& now) {
        answers["/survival/season"] = fmt::format(
            R"({{"status":200,"data":{{"session":{},"timeStart":"20300101000000","timeEnd":"{}","timestamp":"{}"}}}})",
            tournament, end, now);
        answers["/arena/season"] = fmt::format(
            R"({{"status":200,"data":{{"session_arena":{},"timeStart":"20300101000000","timeEnd":"{}","timestamp":"{}"}}}})",
            arena, end, now);
        for (const char* key : {"DataHighScore", "HightWave", "DataHighScoreTournament"})
            Prefs::SetInt(key, 9);
        Launch();
    };
    const auto records = [] {
        return fmt::format("{} {} {}", Prefs::GetInt("DataHighScore"), Prefs::GetInt("HightWave"),
                           Prefs::GetInt("DataHighScoreTournament"));
    };
    // Season 1 is also the account's default, so nothing is new and the records stay. The arena
    // moves from 1 to 3, which must not touch them. One second is left on both clocks.
    answerSeasons(1, 3, "20300101000001", "20300101000000");
    EXPECT_EQ(records(), "9 9 9") << "a fresh install has seen season 1";
    EXPECT_EQ(Account::SeasonArena(), 3);
    EXPECT_EQ(Server().tournament.CooldownTime(), 1);
    EXPECT_EQ(Server().arena.CooldownTime(), 1);
    // Slightly more than the second that was left, so that rounding cannot leave the countdown at
    // 1. Further time must not take it below 0.
    Advance(1.01f);
    EXPECT_EQ(Server().tournament.CooldownTime(), 0);
    Advance(3);
    EXPECT_EQ(Server().tournament.CooldownTime(), 0);

    // The account last saw season 4 and the server now says 5, which clears all three records. The
    // arena's number matches its season only in the answer and has no part in this.
    Account::Season.Set(4);
    answerSeasons(5, 4, "20290101000000", "20300101000000");
    EXPECT_EQ(Account::Season(), 5);
    EXPECT_EQ(Account::SeasonArena(), 4);
    EXPECT_EQ(records(), "0 0 0");
    EXPECT_EQ(Server().tournament.session, 5);
    EXPECT_EQ(Server().arena.session, 4);
    // The end lies exactly one year before the server's time, and 2029 has 365 days, so the value
    // is -31,536,000. A season that is over on arrival keeps that number and is not counted on.
    EXPECT_EQ(Server().tournament.CooldownTime(), -365 * 24 * 3600);
    Advance(3);
    EXPECT_EQ(Server().tournament.CooldownTime(), -365 * 24 * 3600) << "no clock runs";
}

TEST(ServerTimeText, ReadsFourteenDigitsAndNothingElse) {
    EXPECT_EQ(ServerTime::Parse("20190910000000")->DayFirst(), "10/09/2019");
    EXPECT_EQ(ServerTime::Parse("20190910235958")->Text(), "20190910235958");
    // Text after the fourteenth digit is ignored, but all fourteen must be there and be digits.
    // They must also form a real date: 30 February and month 13 are turned down.
    EXPECT_EQ(ServerTime::Parse("20190910000000xyz")->Text(), "20190910000000");
    for (const char* text : {"2019091", "2019091000000a", "20190230000000", "20191310000000", ""})
        EXPECT_FALSE(ServerTime::Parse(text)) << text;
}

TEST_F(Client, RewardMessagesBecomeMailAndAreAcknowledgedByTheirIds) {
    const std::string head = "app_id=id&app_key=key&user_id=7&login_key=k";
    MailDataInfos mailbox;
    // Mail already in the box with gaps in its numbering. The next mail should take 5, one past
    // the highest.
    for (int id : {0, 1, 4}) mailbox.mails.push_back({.id = id, .title = "Old"});
    mailbox.Save();

    // The data looks good but the status is 500, so nothing may be stored or acknowledged.
    answers["/rewards"] = R"({"status":500,"data":[{"id":2,"title":"Gift"}]})";
    EXPECT_THAT(Launch(), testing::Not(Contains(testing::HasSubstr("/rewards/acknowledge"))));
    EXPECT_EQ(MailDataInfos::Load().mails.size(), 3u);
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");

    // One ordinary message and two tournament results arrive together. Only the first becomes
    // mail, which makes four with the three old ones.
    answers["/rewards"] =
        R"({"status":200,"data":[{"id":7,"rank":3,"title":"Gift","description":"d @","content":"c"},)"
        R"({"id":8,"rank":1,"title":"REWARD1","content":"{\"Values\":[{\"Type\":\"gem\",\"Value\":\"5\"}]}"},)"
        R"({"id":9,"rank":2,"title":"REWARD1"}]})";
    answers["/rewards/acknowledge"] = R"({"status":200,"data":""})";
    EXPECT_THAT(Launch(), Contains("/rewards/acknowledge " + head + "&reward_id=7%2C8%2C9%2C"));
    const std::vector<MailDataInfo> mails = MailDataInfos::Load().mails;
    ASSERT_EQ(mails.size(), 4u);
    // The new mail has id 5 from the mailbox's own numbering. The server's id 7 is used for the
    // acknowledgement alone.
    const MailDataInfo& mail = mails.back();
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {}", mail.id, mail.title, mail.des, mail.content,
                          mail.rank, mail.isOpen, mail.isClaim),
              "5 Gift d @ c 3 false false");
    // Both results were handled in turn, so the one for rank 2 replaced the one for rank 1. It has
    // no content, hence no values, and nothing of the earlier gem reward may remain.
    EXPECT_EQ(RewardIntake::Ins->tournamentResult.value().rank, 2) << "the later result stands";
    EXPECT_THAT(RewardIntake::Ins->tournamentResult->reward.Values, IsEmpty());
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");

    answers["/rewards"] = R"({"status":200,"data":[]})";
    // Even an empty list is acknowledged, with no ids, and this adds no mail and leaves nothing
    // waiting.
    EXPECT_THAT(Launch(), Contains("/rewards/acknowledge " + head + "&reward_id="));
    EXPECT_EQ(MailDataInfos::Load().mails.size(), 4u);
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");
}

TEST_F(Client, APendingAcknowledgementGoesFirstAndAloneUntilItIsConfirmed) {
    const std::string head = "app_id=id&app_key=key&user_id=7&login_key=k";
    const std::string acknowledgement = "/rewards/acknowledge " + head + "&reward_id=3%2C";
    // Stands for a run that took message 3 but never had its acknowledgement confirmed.
    Account::DATA_REWARD_WATING.Set(R"({"reward":[{"id":3,"title":"Gift"}]})");
    answers["/rewards"] = R"({"status":200,"data":[{"id":4,"title":"Gift"}]})";
    answers["/rewards/acknowledge"] = R"({"status":500})";
    std::vector<std::string> sent = Launch();
    EXPECT_THAT(sent, Contains(acknowledgement));
    // While the server refuses the acknowledgement, new rewards are not asked for, so message 4
    // stays on the server and message 3 stays pending.
    EXPECT_THAT(sent, testing::Not(Contains("/rewards " + head)));
    EXPECT_NE(Account::DATA_REWARD_WATING(), "");

    answers["/rewards/acknowledge"] = R"({"status":200})";
    // With the acknowledgement accepted, a single start does the whole round: it confirms 3,
    // fetches the list and confirms 4.
    sent = Launch();
    EXPECT_THAT(sent, Contains(acknowledgement));
    EXPECT_THAT(sent, Contains("/rewards " + head));
    EXPECT_THAT(sent, Contains("/rewards/acknowledge " + head + "&reward_id=4%2C"));
    EXPECT_EQ(MailDataInfos::Load().mails.size(), 1u) << "the pending message is no new mail";
}

}  // namespace
}  // namespace korvel
