#pragma once

#include <optional>

#include "game/battle/hub/ArenaMatch.h"
#include "game/online/protocol/ArenaRankData.h"

namespace korvel {

struct HeroCard;

/// What a fight has done to the player's place in the arena.
struct ArenaOutcome {
    struct Standing {
        int elo = 0;
        ArenaRankInfo rankCurr;
        ArenaRankInfo rankNext;
        bool isRankUp = false;
    };

    int change = 0;
    /// Unknown until the board has brought the player's own record.
    std::optional<Standing> standing;
};

/// The side of the arena's lobby that the end of a fight deals with.
class ArenaLobby : public ArenaMatch {
public:
    /// Null before the first visit.
    static ArenaLobby* Current() { return dynamic_cast<ArenaLobby*>(Ins.get()); }

    /// Notes the fight in the history, sends the change with the card, and applies it to the own
    /// record. This uses up `isRevenge`.
    ArenaOutcome Settle(bool isWin, const HeroCard& card);

    /// The rating points that this opponent is worth on top, from 0 to 3.
    int bonusElo = 0;
    /// What the player's rank adds to a gain, in percent.
    int bonusEloRank = 0;

protected:
    /// The player's own row of the board, which is changed in place. Null while there is none.
    virtual LeaderboardArenaInfo* OwnRecord() = 0;
    /// Records a fight against `enemyInfo`, dated now: on the revenged row, or else on a new one.
    virtual void SaveHistory(bool isWin, bool wasRevenge) = 0;
    /// Takes up the rank, and its benefits, that the own record now has.
    virtual void CheckReadyData() = 0;
};

}  // namespace korvel
