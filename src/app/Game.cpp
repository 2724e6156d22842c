#include "app/Game.h"

#include <utility>

#include "engine/scene/Scene.h"

namespace korvel {

Game::Game(const GameSetup& setup) : engine(setup.engine) {
    Scene::Load("Boot");
}

Game::~Game() {
    SetBackground(true);
}

void Game::SetBackground(bool away) {
    if (std::exchange(inBackground, away) != away) engine.SetBackground(away);
}

}  // namespace korvel
