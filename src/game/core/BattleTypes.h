#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

NAMED_ENUM(ModeGame, Campaign, Servival, Arena);

NAMED_ENUM(GameState, menu, playing, pause, gameover, win, prepair);

/// The side that a fighter or an attack is on.
NAMED_ENUM(TypeCharacter, Actor, Enemy);

/// What lies on the field to be picked up.
NAMED_ENUM(TypeItemDrop, coin, damage, shield, hp, damageArena, shieldArena, hpArena, speedArena,
           cooldown);

}  // namespace korvel
