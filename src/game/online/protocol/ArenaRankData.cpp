/*
 * Loads the rank table, checks it and numbers its rows, so that a rating can be matched to a rank
 * by binary search.
 */
#include "game/online/protocol/ArenaRankData.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Table.h"

namespace korvel {
namespace {

const ContentRule ranksRead([] { ArenaRankData::Load(); });

}  // namespace

ArenaRankData ArenaRankData::Load() {
    return LoadTable<ArenaRankData>("online/arena-ranks");
}

void ArenaRankData::Fields(FieldVisitor& field) {
    field("dataRanks", dataRanks);
    // Looks for a neighbour that is equal or lower, so bounds of 1000 and 1000 are refused too.
    const bool rising = std::ranges::adjacent_find(dataRanks, std::greater_equal(),
                                                   &ArenaRankInfo::elo) == dataRanks.end();
    Require(field, "dataRanks", !dataRanks.empty() && rising, "needs ranks with rising bounds");
    int rank = 0;
    for (ArenaRankInfo& row : dataRanks) row.rank = ++rank;
}

const ArenaRankInfo& ArenaRankData::FindRankWithElo(int elo) const {
    // With bounds 1000 and 1200, a rating of 1000 gets the first rank, 1001 the second, and 1300
    // falls back to the last.
    const auto found = std::ranges::lower_bound(dataRanks, elo, {}, &ArenaRankInfo::elo);
    return found == dataRanks.end() ? dataRanks.back() : *found;
}

}  // namespace korvel
