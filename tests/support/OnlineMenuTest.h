#pragma once

#include <optional>

#include "app/LocalServer.h"
#include "support/MenuTest.h"
#include "support/Requests.h"

namespace korvel {

/// The menu, with the real local server behind it and nobody logged in.
class OnlineMenuTest : public MenuTest {
protected:
    OnlineMenuTest() { server.emplace(EngineSetup{.dataFolder = dataFolder.Path()}); }

    /// Opens a screen, and waits for the server to answer what it asks: until then its overlay
    /// covers everything.
    void Open(std::string_view path) {
        MenuTest::Open(path);
        SettleRequests(*engine);
    }

    /// Taps, and waits for the server to answer whatever that asks.
    void TapAndWait(std::string_view path) {
        Tap(path);
        SettleRequests(*engine);
        Advance(0.5f);
        // What the answers opened may ask in turn, and the server takes real time to answer.
        SettleRequests(*engine);
    }

    std::optional<LocalServer> server;
};

}  // namespace korvel
