/*
 * Serves Accounts, Boards and Seasons over HTTP on the loopback address. A posted form is read by
 * Route, then passed to Serve, which checks the app's id and key, brings the seasons up to date
 * and runs the answering method in a transaction. Reply wraps the outcome in a JSON envelope. One
 * mutex covers all of Serve, so the classes behind it share the database and need no locks of
 * their own.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "game/online/protocol/ServerConfig.h"
#include "server/Boards.h"
#include "server/Credentials.h"

namespace korvel::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
// 1 MiB. It is given to the library and also checked by Route while it reads.
constexpr size_t maxBodyBytes = 1 << 20;

// The outcome travels in the envelope's status, and the HTTP status is left alone. A default
// Refusal, written as {} by the callers, means refused.
template <class Data>
void Reply(httplib::Response& response, const std::string& action, Refusal outcome,
           std::optional<Data> data) {
    const Envelope<Data> envelope{action, outcome.status, std::move(data),
                                  std::string(Status::TextOf(outcome.status, outcome.subject))};
    response.set_content(ToJson(envelope), "application/json");
}

// Returns its argument so that the folder can be made inside the initializer of database, before
// SQLite opens a file there; SQLite makes no folders.
const std::string& MadeFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

class GameServer::Parts {
public:
    // Routes and settings come before the port is bound, and the thread starts last. A failure to
    // bind therefore throws while there is no thread that would need joining.
    explicit Parts(const ServerSetup& setup) : setup(setup) {
        AddRoutes();
        http.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // An idle connection would hold one of the two threads.
        http.set_keep_alive_max_count(1);
        http.set_payload_max_length(maxBodyBytes);
        // The library's default would let a second server share the port.
        http.set_socket_options([this](int socket) {
            // Kept for the call to listen below, which needs the descriptor.
            listeningSocket = socket;
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // An error such as an unknown path still gets an envelope the game can read. A body that
        // is already there is kept.
        http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (response.body.empty()) Reply<std::string>(response, "", {}, {});
        });

        port = setup.port == 0                           ? http.bind_to_any_port(loopback)
               : http.bind_to_port(loopback, setup.port) ? setup.port
                                                         : -1;
        if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", setup.port));
        // The library queues five connections. The game opens seven as it starts, and one that does
        // not fit waits a whole second.
        listen(listeningSocket, SOMAXCONN);
        listener = std::thread([this] {
            http.listen_after_bind();
            // Set however the listening ends. Without it the destructor would wait forever if
            // listening failed before it was seen running.
            stopped = true;
        });
    }

    ~Parts() {
        // Stopping does nothing before the listening has begun.
        while (!http.is_running() && !stopped) std::this_thread::yield();
        http.stop();
        // The handlers use the members below, so the thread must be done before those are
        // destroyed.
        listener.join();
    }

    int port = 0;

private:
    void AddRoutes() {
        const ServerConfig paths;
        Route(paths.pathRegisterAccount, accounts, &Accounts::SignUp);
        Route(paths.pathRegisterSocial, accounts, &Accounts::SignUpSocially);
        Route(paths.pathLoginNormal, accounts, &Accounts::LogIn);
        Route(paths.pathChangePass, accounts, &Accounts::ChangePassword);
        Route(paths.pathForgotPass, accounts, &Accounts::ForgotPassword);
        Route(paths.pathBackupData, accounts, &Accounts::StoreBackup);
        Route(paths.pathRestoreData, accounts, &Accounts::FetchBackup);
        Route(paths.pathLeaderboard, boards, &Boards::Survival);
        Route(paths.pathPostScore, boards, &Boards::PostScore);
        Route(paths.pathLeaderboardAnera, boards, &Boards::Arena);
        Route(paths.pathFindmatch, boards, &Boards::FindMatch);
        Route(paths.pathUpdateElo, boards, &Boards::UpdateRating);
        Route(paths.pathTimeLeaderboard, seasons, &Seasons::Times);
        Route(paths.pathGettimeArena, seasons, &Seasons::Times);
        Route(paths.pathTimeServer, seasons, &Seasons::Times);
        Route(paths.pathHallOfFame, seasons, &Seasons::HallOfFame);
        Route(paths.pathPostHallOfFame, seasons, &Seasons::RateWinner);
        Route(paths.pathMyReward, seasons, &Seasons::Messages);
        Route(paths.pathReceiverReward, seasons, &Seasons::Acknowledge);
    }

    // Data is deduced from the method's return type and decides the type of the envelope. The desk
    // is captured by reference and must outlive http, while the path is copied.
    template <class Desk, class Data>
    void Route(const std::string& path, Desk& desk, Data (Desk::*answer)(const Request&)) {
        // The body is read here, since the library would cut a form at a few kilobytes.
        http.Post(path, [this, path, &desk, answer](const httplib::Request& posted,
                                                    httplib::Response& response,
                                                    const httplib::ContentReader& read) {
            std::string body;
            // Returning false ends the reading at the first piece that takes the body past the
            // limit.
            const auto append = [&](const char* bytes, size_t count) {
                return body.append(bytes, count).size() <= maxBodyBytes;
            };
            if (posted.is_multipart_form_data() || !read(append))
                return Reply<Data>(response, path, {}, {});
            std::optional<Data> data;
            // The answer is set before its transaction commits. If the commit then fails, the
            // status is an error and the data is dropped below rather than sent as if it had been
            // saved.
            const Refusal outcome = Serve(
                DecodeForm(body), [&](const Request& request) { data = (desk.*answer)(request); });
            Reply(response, path, outcome,
                  outcome.status == Status::ok ? std::move(data) : std::nullopt);
        });
    }

    /// One request at a time, and each whole or not at all.
    Refusal Serve(Form form, const std::function<void(const Request&)>& answer) {
        const std::scoped_lock lock(mutex);
        // The clock is read once, after the wait for the lock, so every step of the request sees
        // the same moment.
        const Request request(std::move(form), setup.clock());
        try {
            // Comes before any change, so a form from another app cannot even open a season.
            if (request.Text("app_id") != setup.appId ||
                !IsSameSecret(request.Text("app_key"), setup.appKey))
                return {};
            // A transaction of its own, so a new season and its prizes stay even when the request
            // itself is then refused. The answer already sees the new season.
            InTransaction([&] { seasons.CatchUp(request.now); });
            InTransaction([&] { answer(request); });
            return {Status::ok};
        } catch (const Refusal& refusal) {
            // Refusal does not derive from std::exception and needs its own handler. By now the
            // transaction has been rolled back on the way out.
            return refusal;
        } catch (const std::exception& failure) {
            // The details go to the log, and the game gets just the status.
            Log::Warning("The server failed a request: {}", failure.what());
            return {Status::error};
        }
    }

    // Leaving by an exception skips the commit, and the transaction's destructor rolls back. The
    // work must not begin another one, since SQLite does not nest them.
    void InTransaction(const std::function<void()>& work) {
        SQLite::Transaction transaction(database.connection);
        work();
        transaction.commit();
    }

    // The order matters: members are built from top to bottom, and each desk takes references to
    // ones above it. All of them exist before the constructor adds the routes.
    const ServerSetup setup;
    Database database{MadeFolder(setup.folder) + "/server.sqlite", setup.syncWrites};
    Accounts accounts{database, setup.folder + "/outbox.txt"};
    Seasons seasons{database, accounts};
    Boards boards{database, accounts, seasons, setup.seed};

    std::mutex mutex;
    httplib::Server http;
    int listeningSocket = -1;
    std::atomic<bool> stopped = false;
    std::thread listener;
};

GameServer::GameServer(const ServerSetup& setup) : parts(std::make_unique<Parts>(setup)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
GameServer::~GameServer() = default;

std::unique_ptr<GameServer> GameServer::Start(const ServerSetup& setup, std::string& error) {
    try {
        // The constructor is private, so make_unique could not call it. Whatever the folder, the
        // database, the tables or the port throws ends up as text in error.
        return std::unique_ptr<GameServer>(new GameServer(setup));
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

// Uses the port that was bound, which for a setup of 0 is the one the system chose.
std::string GameServer::Address() const {
    return fmt::format("http://{}:{}", loopback, parts->port);
}

}  // namespace korvel::server
