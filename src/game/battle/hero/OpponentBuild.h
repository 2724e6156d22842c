#pragma once

#include "game/core/items/TypeItem.h"

namespace korvel {

struct LeaderboardArenaInfo;

/// How strong the arena's opponent is.
struct OpponentBuild {
    /// Stats that the record leaves open go by those of the player's hero, and by chance.
    static OpponentBuild Of(const LeaderboardArenaInfo& record, float playerHp, float playerAttack);
    /// For the lobby's test switch: the player's own stats, with every skill.
    static OpponentBuild Mirror(float playerHp, float playerAttack);

    float hp = 0;
    float attack = 0;
    int maxSkill = 0;
    int maxComboAttack = 0;
    TypeItemDetail weapon = TypeItemDetail::Normal;
    int skin = 0;
};

}  // namespace korvel
