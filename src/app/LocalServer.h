#pragma once

#include <atomic>
#include <memory>

#include "engine/Engine.h"
#include "server/GameServer.h"

namespace korvel {

/// Points the game at the server that its settings name, or else starts one in this process.
class LocalServer {
public:
    explicit LocalServer(const EngineSetup& setup);

    bool IsRunning() const { return server != nullptr; }
    /// The server's threads may not read the environment, so they are told the time.
    void UpdateClock();

private:
    std::atomic<int64_t> now = 0;
    std::unique_ptr<server::GameServer> server;
};

}  // namespace korvel
