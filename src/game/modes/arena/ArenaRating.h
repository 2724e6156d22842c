#pragma once

namespace korvel {

struct ArenaRankData;
struct ArenaRankInfo;
struct LeaderboardArenaInfo;

/// How a fight moves the player's rating and rank.
namespace ArenaRating {

/// `bonusElo` is in points, for the opponent, and `bonusEloRank` in percent, for the own rank.
int ChangeForVictory(int bonusElo, int bonusEloRank, bool isRevenge);
/// Negative.
int ChangeForDefeat(bool isRevenge);
/// A rating never falls below 0.
int After(int elo, int change);

/// The row of a rank's number. Above the top rank it is the top one, and otherwise the first.
const ArenaRankInfo& FindRankNext(const ArenaRankData& ranks, int rank);
/// The rank of a rating read by the ranks' lower bounds: the highest bound that the rating reaches,
/// or the first rank.
const ArenaRankInfo& SortRank(const ArenaRankData& ranks, int elo);
/// Raises the record's rank to that of its rating, and says whether it did. The first rank is no
/// promotion.
bool CheckRankUpLocal(const ArenaRankData& ranks, LeaderboardArenaInfo& own);
/// The fill of the bar towards the next rank.
float ShareOf(int elo, const ArenaRankInfo& rankNext);

}  // namespace ArenaRating

}  // namespace korvel
