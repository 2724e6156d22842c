#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace korvel {

struct ArenaRankInfo {
    void Fields(FieldVisitor& field) {
        field("nameRank", nameRank, Names::Term);
        field("elo", elo);
        field("benefit", benefit);
        field("iconRank", iconRank);
    }

    /// The row's place in the table, from 1.
    int rank = 0;
    std::string nameRank;
    /// The highest rating that still has this rank.
    int elo = 0;
    /// Texts that each hold a percentage: more rating won, more health and more damage picked up.
    std::vector<std::string> benefit;
    Picture iconRank;
};

/// The arena's ranks, which the lobby and the server both go by.
struct ArenaRankData {
    static ArenaRankData Load();

    void Fields(FieldVisitor& field);

    /// The first rank whose bound the rating does not pass, or else the last.
    const ArenaRankInfo& FindRankWithElo(int elo) const;

    /// Never empty; the bounds rise.
    std::vector<ArenaRankInfo> dataRanks;
};

}  // namespace korvel
