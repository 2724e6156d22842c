#pragma once

#include <algorithm>

#include "engine/scene/Component.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/heroes/HeroType.h"

namespace korvel {

/// What the battle needs to know of the arena's lobby, which derives from this and sets `Ins`.
class ArenaMatch : public Component {
public:
    static inline Ref<ArenaMatch> Ins;

    /// The hero of `enemyInfo`, or the nearest that exists.
    HeroType OpponentHero() const {
        constexpr int lastIndex = static_cast<int>(HeroType::End) - 2;
        return static_cast<HeroType>(std::clamp(enemyInfo.hero_arena, 0, lastIndex) + 1);
    }

    LeaderboardArenaInfo enemyInfo;
    /// A developer's switch: the opponent is a copy of the player's own hero.
    bool isTest = false;
    /// A developer's switch: leaving the game does not lose the fight.
    bool isCheckInterNet = false;
    bool isRevenge = false;
    /// What the player's rank adds to the pickups, in percent.
    float bonusItemHp = 0;
    float bonusItemDamage = 0;
};

}  // namespace korvel
