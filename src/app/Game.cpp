/*
 * Puts the engine and the local server together, launches the platform services and loads the
 * first scene; each step then refreshes the server's clock before the engine runs its frame.
 */
#include "app/Game.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "platform/local/LocalPlatform.h"

namespace korvel {

Game::Game(const GameSetup& setup) : engine(setup.engine), server(setup.engine) {
    LocalPlatform::Launch().links->usesBrowser = setup.usesBrowser;
    if (setup.developer) Scene::KeepAcrossScenes(Scene::Instantiate({"devtools/DeveloperPanels"}));
    Scene::Load("Boot");
}

Game::~Game() {
    SetBackground(true);
}

void Game::Step(double elapsed) {
    server.UpdateClock();
    engine.Step(elapsed);
}

void Game::SetBackground(bool away) {
    // The main loop calls this every frame, so a repeated value stops here and the engine hears of
    // changes alone.
    if (std::exchange(inBackground, away) != away) engine.SetBackground(away);
}

}  // namespace korvel
