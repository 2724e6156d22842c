/*
 * Runs the engine by hand until the network is quiet, and on top of that signs a player up and
 * then logs in.
 */
#include "support/Requests.h"

#include <gtest/gtest.h>

#include "engine/io/http/Http.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

void SettleRequests(Engine& engine) {
    // Handling an answer may start new requests, so the idle check comes after the step.
    do {
        Http::WaitForTransfers();
        engine.Step(1.0 / 60);
    } while (!Http::IsIdle());
}

void SignUpAndLogIn(Engine& engine, const std::string& name) {
    ServerManager& server = *ServerManager::Instance;
    server.SendSignUp(ServerConfig::EmailProvider, name, name + "@example.org", "secret", {});
    SettleRequests(engine);
    server.SendLogin(ServerConfig::EmailProvider, name, name, "secret",
                     {server, [](bool ok, const std::string&) { Account::IsLogin.Set(ok); }});
    SettleRequests(engine);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Account::IsLogin());
}

}  // namespace korvel
