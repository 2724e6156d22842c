#pragma once

#include "app/LocalServer.h"
#include "engine/Engine.h"

namespace korvel {

struct GameSetup {
    EngineSetup engine;
    /// Opens the developer panels.
    bool developer = false;
    /// Otherwise links are only noted.
    bool usesBrowser = false;
};

/// One launch of Korvel, in a window or in the playtest driver: the one place where the engine,
/// the platform's services and the game are put together.
class Game {
public:
    explicit Game(const GameSetup& setup);
    /// Closing counts as going to the background first.
    ~Game();

    bool HasLocalServer() const { return server.IsRunning(); }

    void Step(double elapsed);
    void SetBackground(bool away);

private:
    Engine engine;
    LocalServer server;
    bool inBackground = false;
};

}  // namespace korvel
