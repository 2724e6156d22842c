// A request to the game's own server: a posted form to any of its paths, from a stranger or from a
// player who is signed in. The server must answer each with an envelope and go on answering.

#include <httplib.h>

#include <memory>

#include "engine/io/Json.h"
#include "game/online/protocol/Records.h"
#include "game/online/protocol/ServerConfig.h"
#include "server/GameServer.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

// Starts the server, connects a client, then registers and logs in one player whose credentials
// later inputs can carry. A server that does not start or a login without data aborts at once,
// since no input could be judged after that.
struct Served {
    Served() {
        std::string error;
        // The clock stands still, so the time that the server sees is the same for each input and
        // a replay does not depend on the hour.
        server = server::GameServer::Start({.folder = fuzz::DataFolderPath() + "/server",
                                            .appId = "fuzz",
                                            .appKey = "key",
                                            .clock = [] { return int64_t{1'800'000'000}; },
                                            .syncWrites = false},
                                           error);
        if (!server) {
            fmt::print(stderr, "{}\n", error);
            std::abort();
        }
        client = std::make_unique<httplib::Client>(server->Address());
        const ServerConfig config;
        paths = {config.pathRegisterAccount,  config.pathRegisterSocial, config.pathLoginNormal,
                 config.pathChangePass,       config.pathForgotPass,     config.pathBackupData,
                 config.pathRestoreData,      config.pathLeaderboard,    config.pathPostScore,
                 config.pathLeaderboardAnera, config.pathFindmatch,      config.pathUpdateElo,
                 config.pathTimeLeaderboard,  config.pathGettimeArena,   config.pathTimeServer,
                 config.pathHallOfFame,       config.pathPostHallOfFame, config.pathMyReward,
                 config.pathReceiverReward};
        const std::string signUp =
            "app_id=fuzz&app_key=key&provider=Email&email=a@b.c&"
            "username=ada&password=pw";
        // The answer is not looked at, because the login just below shows whether the account
        // works. The same form serves both, each with the fields it needs.
        Post(config.pathRegisterAccount, signUp);
        const auto login = FromJson<Envelope<DataResults>>(Post(config.pathLoginNormal, signUp));
        if (!login || !login->data) std::abort();
        // Ends in an ampersand, so that the input's bytes can be appended directly as further
        // fields.
        signedIn = "user_id=" + login->data->user_id + "&login_key=" + login->data->login_key + "&";
    }

    std::string Post(const std::string& path, const std::string& body) {
        const httplib::Result result =
            client->Post(path, body, "application/x-www-form-urlencoded");
        // The result is empty only when no response came at all; an error status still counts as
        // an answer, and its body is returned.
        if (!result) {
            fmt::print(stderr, "the server did not answer {}\n", path);
            std::abort();
        }
        return result->body;
    }

    // The client is declared after the server and so is destroyed before it.
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<httplib::Client> client;
    std::vector<std::string> paths;
    std::string signedIn;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Has to run before the static below, whose constructor asks for the path of the data folder.
    fuzz::SetUp();
    // Shared by all inputs, so what one of them stores on the server is still there for the next.
    static Served served;
    if (size == 0) return 0;
    // The first byte picks the path, and whether the player is signed in.
    const std::string& path = served.paths[data[0] % served.paths.size()];
    std::string body = "app_id=fuzz&app_key=key&";
    if (data[0] & 0x80) body += served.signedIn;
    body += fuzz::TextOf(data + 1, size - 1);
    const std::string answer = served.Post(path, body);
    // The type of the data differs from path to path, so an answer passes if it reads as any one
    // of these five envelopes, whichever path was asked.
    if (!FromJson<Envelope<std::string>>(answer) && !FromJson<Envelope<DataResults>>(answer) &&
        !FromJson<Envelope<std::vector<ServerMessage>>>(answer) &&
        !FromJson<Envelope<std::vector<SeasonInfo>>>(answer) &&
        !FromJson<Envelope<LeaderboardArenaInfo>>(answer)) {
        fmt::print(stderr, "not an envelope: {}\n", answer);
        std::abort();
    }
    return 0;
}
