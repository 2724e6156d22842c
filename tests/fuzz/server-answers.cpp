// The body of an answer from the game's server, to any of the client's requests, handled as the
// game handles it: by the client and by what it hands the answer on to.

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/io/http/Http.h"
#include "game/online/backup/BackupDataInfo.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/client/ServerManager.h"
#include "playtest/Playtest.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

/// Answers every request, on loopback, with the body that it is given.
class Answering {
public:
    // Returns only once the server is running, so that a request sent straight afterwards finds it
    // listening.
    Answering() {
        // The handler runs on the server's threads while Answer is called from the fuzzing thread,
        // so both touch the body only under the lock. The response gets its own copy, which lets
        // the lock go before anything is sent.
        server.Post(".*", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard guard(lock);
            response.set_content(body, "application/json");
        });
        // Binding comes before the thread starts, so the port that the system picked is known by
        // the time Address is asked for.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Answering() {
        // Stopping makes the listening call return; without it the join would wait forever. The
        // join must end before the members that the thread uses are destroyed.
        server.stop();
        thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Copies the bytes, since the fuzzer's buffer lasts only for one run while the server may be
    // asked again later.
    void Answer(std::string_view given) {
        const std::lock_guard guard(lock);
        body = given;
    }

private:
    httplib::Server server;
    std::mutex lock;
    std::string body;
    int port = 0;
    std::thread thread;
};

using Request = void (*)(ServerManager&);

// The first input byte, taken modulo the 22 entries, picks one: byte 23 gives entry 1, the login.
// Adding, removing or moving an entry changes which request a stored input stands for. Most
// callbacks are empty, as the client's own handling of the answer is what gets exercised on the
// way to them.
const Request requests[] = {
    [](ServerManager& client) {
        client.SendSignUp(ServerConfig::EmailProvider, "ada", "a@b.c", "pw",
                          {client, [](int, const std::string&) {}});
    },
    [](ServerManager& client) {
        client.SendLogin(ServerConfig::EmailProvider, "ada", "a@b.c", "pw",
                         {client, [](bool, const std::string&) {}});
    },
    [](ServerManager& client) {
        client.SendChangePass("pw2", {client, [](int, const std::string&) {}});
    },
    [](ServerManager& client) {
        client.SendForgotPass("a@b.c", {client, [](bool, const std::string&) {}});
    },
    [](ServerManager& client) {
        client.BackupData("text", {client, [](bool) {}});
    },
    // As the settings' Load button does with what comes back.
    [](ServerManager& client) {
        // Only a successful and non-empty answer goes on to the restore, so here the input passes
        // through two readers, the client's and then the backup's.
        client.RestoreData({client, [](bool ok, const std::string& data) {
                                if (ok && !data.empty()) BackupDataInfo::Restore(data);
                            }});
    },
    [](ServerManager& client) {
        client.GetLeaderBoard({client, [](int, const ServerManager::Rows&) {}}, false);
    },
    [](ServerManager& client) {
        client.GetLeaderBoardArena(
            {client, [](int, const ServerManager::ArenaRows&, const ServerManager::OwnRow&) {}},
            false);
    },
    [](ServerManager& client) { client.GetLeaderBoardArena(); },
    [](ServerManager& client) {
        client.GetFindMatch({client, [](int, const ServerManager::OwnRow&) {}}, false);
    },
    [](ServerManager& client) { client.SetEloArena(5); },
    [](ServerManager& client) { client.SetEloArena(-5, 3, "rival"); },
    [](ServerManager& client) { client.SetEloArena(5, HeroCard{.level = 3}); },
    [](ServerManager& client) { client.SetLeaderBoard(1200, 1, 0, 4, 7); },
    [](ServerManager& client) {
        client.GetLeaderboardTime(
            {client, [](int, const std::string&, const std::string&, const std::string&) {}});
    },
    [](ServerManager& client) {
        client.CountTimeTournament(
            {client, [](int, const std::string&, const std::string&, const std::string&) {}});
    },
    [](ServerManager& client) {
        client.GetTime({client, [](const std::string&) {}});
    },
    [](ServerManager& client) {
        client.GetHallOfFame({client, [](int, const std::vector<SeasonInfo>&) {}});
    },
    [](ServerManager& client) {
        client.SetHallOfFame("rival", 3, {client, [](int, const std::vector<SeasonInfo>&) {}});
    },
    [](ServerManager& client) {
        client.GetReward({client, [](int, const std::optional<std::vector<ServerMessage>>&) {}});
    },
    [](ServerManager& client) {
        client.SetReward("1,2,", {client, [](int, const std::string&) {}});
    },
    // The mail's intake asks twice, and both answers are this one.
    [](ServerManager&) { RewardIntake::Ins->CheckRewardLeaderboard(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Playtest& game = fuzz::Game();
    // One server lasts for the whole process, and only the body that it answers with changes
    // between inputs.
    static Answering answering;
    // The lambda runs once, when the static is first initialised. From then on the client's
    // requests go to the answering server instead of the game's own.
    static const bool pointed = [&game] {
        fuzz::Try(game, {"menu"});
        ServerManager::serverConfig->domain = answering.Address();
        return true;
    }();
    (void)pointed;
    // An empty input has no byte to pick a request with, and the size below would wrap around.
    if (size == 0) return 0;
    // The body has to be in place before the request goes out, or the client could get the
    // previous input's answer.
    answering.Answer(fuzz::TextOf(data + 1, size - 1));
    requests[data[0] % std::size(requests)](*ServerManager::Instance);
    // Each answer comes in the frame after it arrives, and may set off another request.
    game.WaitUntil([] { return Http::IsIdle(); }, 5);
    // The transfers can be idle while a follow-up request has yet to be made in a coming frame.
    // These frames let it start, and the second wait sees it through.
    game.Wait(0.1f);
    game.WaitUntil([] { return Http::IsIdle(); }, 5);
    // One more frame hands over an answer that arrived just as the wait ended, so that it is not
    // left for the next input.
    game.Step();
    return 0;
}
