#pragma once

#include "game/core/heroes/TypePet.h"

namespace korvel {

class PlayerControl;

/// Brings in a pet from off the screen: from the left for the player, else from the right.
void SummonPet(TypePet type, PlayerControl& hero);
/// Puts one in the pool with its pictures loaded, so that its first coming does not stall the game.
void PreparePet(TypePet type);

}  // namespace korvel
