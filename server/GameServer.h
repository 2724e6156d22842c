#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace korvel::server {

struct ServerSetup {
    /// Holds the database and the outbox of forgotten passwords.
    std::string folder;
    /// 0 takes any that is free.
    int port = 0;
    std::string appId;
    std::string appKey;
    /// As `Environment::LocalSeconds`, but called from the server's threads.
    std::function<int64_t()> clock;
    uint64_t seed = 0;
    bool syncWrites = true;
};

/// A stand-in for the game's real server, which answers on loopback from threads of its own.
class GameServer {
public:
    /// Reads its tables from `Resources`. Nothing on failure, and then `error` says why.
    static std::unique_ptr<GameServer> Start(const ServerSetup& setup, std::string& error);
    ~GameServer();

    /// Such as "http://127.0.0.1:40123".
    std::string Address() const;

private:
    class Parts;

    explicit GameServer(const ServerSetup& setup);

    std::unique_ptr<Parts> parts;
};

}  // namespace korvel::server
