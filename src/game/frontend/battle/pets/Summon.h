#pragma once

#include "game/core/heroes/TypePet.h"

namespace korvel {

class PlayerControl;

/// Brings in a pet from off the screen: from the left for the player, else from the right.
void SummonPet(TypePet type, PlayerControl& hero);

}  // namespace korvel
