#pragma once

namespace korvel {

class Game;
class Window;

/// Plays the game in the window until either asks to quit.
void RunMainLoop(Game& game, Window& window);

}  // namespace korvel
