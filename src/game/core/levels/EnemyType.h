/*
 * Names the enemy kinds and two positions.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

// Level checks take 0 as unset and `boss1` upward as bosses, so ordinary kinds must stay between.
NAMED_ENUM(EnemyType, enemy1 = 1, enemy2, enemy3, enemy4, enemy5, enemy6, enemy7, enemy8, enemy9,
           enemy10, enemy11, enemy12, enemy13, enemy14, enemy15, boss1 = 1000, boss2 = 2000,
           boss3 = 3000, boss4 = 4000, boss5 = 5000);

NAMED_ENUM(PositionType, left, right);

}  // namespace korvel
