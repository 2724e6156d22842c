/*
 * Offers operations that log sample records as JSON, ask the server for the time, and delete
 * account data. The samples are built here from made-up values and go no further than the log, so
 * they show the shape of the records without a connection. The time comes back through a callback.
 */
#include "engine/base/Random.h"
#include "engine/io/Json.h"
#include "engine/scene/SceneCall.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

// The strings in Fields are the keys in the JSON, independent of the member names.
struct UserInfo {
    void Fields(FieldVisitor& field) {
        field("provider", provider);
        field("email", email);
        field("userId", userId);
        field("username", username);
        field("password", password);
    }

    std::string provider;
    std::string email;
    std::string userId;
    std::string username;
    std::string password;
};

// Wraps the rows so that the JSON is an object with a leaderboard key, not a bare list.
struct LeaderboardInfos {
    void Fields(FieldVisitor& field) { field("leaderboard", leaderboard); }

    std::vector<LeaderboardInfo> leaderboard;
};

void AddUser() {
    // The values are matched by position, so they must keep the order in which the members are
    // declared.
    Log::Debug("{}", ToJson(UserInfo{"Email", "user@korvel.example", "1", "user name", ""}));
}

void AddLeaderBoard() {
    LeaderboardInfos board;
    for (int i = 0; i < 4; ++i) {
        // The names run from user name 0 to user name 3. The scores are drawn at random, so the
        // rows are not sorted.
        board.leaderboard.push_back({.userName = fmt::format("user name {}", i),
                                     .score = Random::Cosmetic().Range(1, 10000)});
    }
    Log::Debug("{}", ToJson(board));
}

void TestHallOFFame() {
    // A fixed answer of two rows, with scores 900 and 700, marked as successful.
    ServerData4 answer{.status = Status::ok};
    answer.data = {{.name = "1", .user_id = "1", .username = "user name 0", .score = 900},
                   {.name = "2", .user_id = "2", .username = "user name 1", .score = 700}};
    Log::Debug("{}", ToJson(answer));
}

}  // namespace

/// A developer's panel that logs samples of the server's records, asks it the time, and forgets
/// the account or only its mail.
class TestServer : public Component {
public:
    void Operations(OperationVisitor& operation) override {
        operation("AddUser", Action(AddUser));
        operation("AddLeaderBoard", Action(AddLeaderBoard));
        operation("TestHallOFFame", Action(TestHallOFFame));
        operation("GetTime", [this] { GetTime(); });
        operation("Delete", Action(Account::Delete));
        operation("Delete1", Action(Account::Delete1));
    }

private:
    void GetTime() {
        // The reply is logged when the callback runs, not when this function returns.
        ServerManager::Instance->GetTime(
            {*this, [](const std::string& now) { Log::Debug("Time: {}", now); }});
    }
};

REGISTER_COMPONENT(TestServer);

}  // namespace korvel
