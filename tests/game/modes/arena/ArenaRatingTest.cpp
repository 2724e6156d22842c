/*
 * Pins down the arithmetic of the arena's rating and ranks on small hand-made rank tables, without
 * an engine or a server. Rating changes come first, then the two ways of reading a table:
 * FindRankWithElo takes a bound as the top of its rank, SortRank as its bottom. The promotion
 * check compares the rank read from the rating with the one stored on the player's record.
 */
#include "game/modes/arena/ArenaRating.h"

#include <gtest/gtest.h>

#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/online/protocol/ArenaRankData.h"

namespace korvel {
namespace {

// A victory is worth 25. With 100 percent and a revenge that is 25 + 25 + 1 = 51; adding the
// revenge point before the percentage would give 52.
TEST(Rating, TheRankBonusIsTruncatedAndComesBeforeTheRevengePoint) {
    EXPECT_EQ(ArenaRating::ChangeForVictory(0, 0, false), 25);
    EXPECT_EQ(ArenaRating::ChangeForVictory(3, 10, false), 30);
    EXPECT_EQ(ArenaRating::ChangeForVictory(0, 100, true), 51);
}

// 30 - 50 would be -20 and is held at 0, while 100 - 35 stays 65.
TEST(Rating, ALossCostsFiftyOrThirtyFiveAndStopsAtZero) {
    EXPECT_EQ(ArenaRating::ChangeForDefeat(false), -50);
    EXPECT_EQ(ArenaRating::ChangeForDefeat(true), -35);
    EXPECT_EQ(ArenaRating::After(30, -50), 0);
    EXPECT_EQ(ArenaRating::After(100, -35), 65);
}

TEST(Rating, ABoundIsTheTopOfItsRankAndTheTopRankIsItsOwnNext) {
    const ArenaRankData ranks{
        {{.rank = 1, .elo = 100}, {.rank = 2, .elo = 200}, {.rank = 3, .elo = 300}}};
    // A rating equal to a bound still belongs to that rank: 100 is rank 1 and 101 is rank 2. Past
    // the last bound the top rank stays.
    for (const auto& [elo, rank] : {std::pair{0, 1}, {100, 1}, {101, 2}, {300, 3}, {999, 3}}) {
        SCOPED_TRACE(elo);
        EXPECT_EQ(ranks.FindRankWithElo(elo).rank, rank);
    }
    // The number asked for is the wanted rank itself, clamped to the table, so 0 and -1 give 1 and
    // 4 gives 3.
    for (const auto& [asked, rank] : {std::pair{0, 1}, {-1, 1}, {2, 2}, {3, 3}, {4, 3}}) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(ArenaRating::FindRankNext(ranks, asked).rank, rank);
    }
    EXPECT_FLOAT_EQ(ArenaRating::ShareOf(150, ranks.dataRanks[1]), 0.75f);
    // A bound of 0 gives a share of 0 in place of a division by zero.
    EXPECT_EQ(ArenaRating::ShareOf(150, {.rank = 1, .elo = 0}), 0);
}

TEST(Rating, OnlyARankAboveTheFirstAndTheStoredOneIsAPromotion) {
    const ArenaRankData ranks{{{.rank = 1, .elo = 100}, {.rank = 2, .elo = 200}}};
    LeaderboardArenaInfo own{.elo = 100};
    EXPECT_FALSE(ArenaRating::CheckRankUpLocal(ranks, own));
    own.elo = 101;
    EXPECT_TRUE(ArenaRating::CheckRankUpLocal(ranks, own));
    // The successful check has left rank 2 stored. 900 is still rank 2, so it is not a second
    // promotion.
    own.elo = 900;
    EXPECT_FALSE(ArenaRating::CheckRankUpLocal(ranks, own));
    EXPECT_EQ(ArenaRating::FindRankNext(ranks, own.rank_arena + 1).rank, 2);
}

TEST(Rating, ReadByLowerBoundsARatingTakesTheHighestBoundItReaches) {
    const ArenaRankData ranks{
        {{.rank = 1, .elo = 100}, {.rank = 2, .elo = 200}, {.rank = 3, .elo = 300}}};
    // 250 is rank 2 here, where the reading by upper bounds would make it 3. A rating below the
    // first bound, such as 99, still gets rank 1.
    for (const auto& [elo, rank] :
         {std::pair{0, 1}, {99, 1}, {100, 1}, {250, 2}, {300, 3}, {999, 3}}) {
        SCOPED_TRACE(elo);
        EXPECT_EQ(ArenaRating::SortRank(ranks, elo).rank, rank);
    }
}

}  // namespace
}  // namespace korvel
