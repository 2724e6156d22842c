#pragma once

#include <string>

#include "engine/Engine.h"

namespace korvel {

// A test gets the real server from a `LocalServer` (app/LocalServer.h) made after the engine.

/// Steps the engine until every request has been answered, and those that the answers set off.
void SettleRequests(Engine& engine);

/// Makes an account on the server that the game is pointed at, and signs the player in with it.
void SignUpAndLogIn(Engine& engine, const std::string& name = "tester");

}  // namespace korvel
