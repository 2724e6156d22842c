#pragma once

#include <string>

namespace korvel {

/// What the view leaves out of the fight: the hero's body, the arena's opponent, or an enemy that
/// faces the hero near enough to strike him, reaching past an edge of the view. Empty when all of
/// it is on screen, or when no battle is running.
std::string FightOutOfView();

}  // namespace korvel
