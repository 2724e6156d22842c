/*
 * Turns the end of a fight into a rating change, records and sends it, and then applies it to the
 * player's own record if there is one.
 */
#include "game/modes/arena/ArenaLobby.h"

#include <utility>

#include "game/modes/arena/ArenaRating.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

ArenaOutcome ArenaLobby::Settle(bool isWin, const HeroCard& card) {
    // Read and cleared in one step, so the next fight does not count as a revenge.
    const bool wasRevenge = std::exchange(isRevenge, false);
    const int change = isWin ? ArenaRating::ChangeForVictory(bonusElo, bonusEloRank, wasRevenge)
                             : ArenaRating::ChangeForDefeat(wasRevenge);
    SaveHistory(isWin, wasRevenge);
    ServerManager::Instance->SetEloArena(change, card);

    LeaderboardArenaInfo* own = OwnRecord();
    if (!own) return {change, std::nullopt};
    // Must come first: the rank checks below all read the new rating.
    own->elo = ArenaRating::After(own->elo, change);
    const ArenaRankData ranks = ArenaRankData::Load();
    // A defeat skips the check, which would otherwise write to the record's rank.
    const bool isRankUp = isWin && ArenaRating::CheckRankUpLocal(ranks, *own);
    CheckReadyData();

    const ArenaRankInfo& rankCurr = ranks.FindRankWithElo(own->elo);
    const ArenaRankInfo& rankNext = ArenaRating::FindRankNext(ranks, rankCurr.rank + 1);
    return {change, ArenaOutcome::Standing{own->elo, rankCurr, rankNext, isRankUp}};
}

}  // namespace korvel
