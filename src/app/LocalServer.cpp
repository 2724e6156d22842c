/*
 * Reads the server settings into the shared `serverConfig` and, when they name no domain, starts a
 * game server in this process and writes its address back there. That server reads the time from
 * `now`, which `UpdateClock` copies from the environment.
 */
#include "app/LocalServer.h"

#include "engine/base/Environment.h"
#include "engine/io/Settings.h"
#include "game/online/client/ServerManager.h"
#include "server/Credentials.h"

namespace korvel {
namespace {

constexpr const char* keyFile = "server/app-key";

/// Made at the first run.
std::string LocalAppKey() {
    // A missing file and an empty one both count as having no key; the one made then is stored, so
    // later runs read the same key back.
    std::string key = ReadFile(DataFolder::PathOf(keyFile)).value_or("");
    if (key.empty()) {
        key = server::RandomToken(24);
        DataFolder::Write(keyFile, key, DataFolder::Access::OwnerOnly);
    }
    return key;
}

}  // namespace

LocalServer::LocalServer(const EngineSetup& setup) {
    ServerConfig& config = *ServerManager::serverConfig;
    config = ReadSettings<ServerConfig>();
    if (!config.domain.empty()) return;

    config = {.appKey = LocalAppKey()};
    // Goes before the start, because `now` is still 0 and the server's threads read it through the
    // clock given to them below.
    UpdateClock();
    std::string problem;
    server = server::GameServer::Start({.folder = DataFolder::PathOf("server"),
                                        .appId = config.appId,
                                        .appKey = config.appKey,
                                        .clock = [this] { return now.load(); },
                                        .seed = setup.seed,
                                        .syncWrites = setup.syncWrites},
                                       problem);
    if (server) {
        config.domain = server->Address();
    } else {
        Log::Warning("The local server did not start, so the game is offline: {}", problem);
    }
}

void LocalServer::UpdateClock() {
    now = Environment::Current().LocalSeconds();
}

}  // namespace korvel
