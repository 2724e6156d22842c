/*
 * Works out rating changes and finds the ranks that ratings belong to. The functions hold no state
 * and work on the rank table they are given, which must not be empty. Only `CheckRankUpLocal`
 * changes anything: the record passed to it.
 */
#include "game/modes/arena/ArenaRating.h"

#include <algorithm>

#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/online/protocol/ArenaRankData.h"

namespace korvel::ArenaRating {
namespace {

constexpr int baseGain = 25;
constexpr int revengeBonus = 1;
constexpr int loss = 50;
constexpr int revengeLoss = 35;
constexpr int firstRank = 1;

}  // namespace

int ChangeForVictory(int bonusElo, int bonusEloRank, bool isRevenge) {
    const int gain = baseGain + bonusElo;
    // Whole-number division drops the fraction: with 3 bonus points and 10 percent, 28 + 280 / 100
    // is 30, or 31 for a revenge.
    return gain + gain * bonusEloRank / 100 + (isRevenge ? revengeBonus : 0);
}

int ChangeForDefeat(bool isRevenge) {
    return isRevenge ? -revengeLoss : -loss;
}

int After(int elo, int change) {
    return std::max(0, elo + change);
}

const ArenaRankInfo& FindRankNext(const ArenaRankData& ranks, int rank) {
    // Needs rows numbered from 1 without gaps, in order. With 8 ranks, 9 is clamped to 8 and reads
    // index 7.
    return ranks.dataRanks[std::clamp(rank, firstRank, ranks.dataRanks.back().rank) - firstRank];
}

const ArenaRankInfo& SortRank(const ArenaRankData& ranks, int elo) {
    const ArenaRankInfo* best = &ranks.dataRanks.front();
    // The first row is just a fallback until a bound is reached. For bounds 1000, 0, 500 and a
    // rating of 600, the 0 would never replace the 1000 without this flag.
    bool found = false;
    for (const ArenaRankInfo& row : ranks.dataRanks) {
        if (row.elo <= elo && (!found || row.elo > best->elo)) {
            best = &row;
            found = true;
        }
    }
    return *best;
}

bool CheckRankUpLocal(const ArenaRankData& ranks, LeaderboardArenaInfo& own) {
    const int reached = ranks.FindRankWithElo(own.elo).rank;
    // A record still at rank 0 counts as rank 1.
    if (reached <= std::max(firstRank, own.rank_arena)) return false;
    own.rank_arena = reached;
    return true;
}

float ShareOf(int elo, const ArenaRankInfo& rankNext) {
    // Avoids dividing by zero. The share is not capped: 1200 of 1000 gives 1.2.
    return rankNext.elo < 1 ? 0 : static_cast<float>(elo) / static_cast<float>(rankNext.elo);
}

}  // namespace korvel::ArenaRating
