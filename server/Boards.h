#pragma once

#include "engine/base/Random.h"
#include "game/online/protocol/ArenaRankData.h"
#include "server/Seasons.h"

namespace korvel::server {

/// The survival board, and the arena with its ratings and matchmaking.
class Boards {
public:
    Boards(Database& database, Accounts& accounts, Seasons& seasons, uint64_t seed)
        : database(database), accounts(accounts), seasons(seasons), dice(seed) {}

    /// Open to anyone. It holds the best, and the row of `user_id` wherever that is.
    DataResults Survival(const Request& request);
    /// Keeps the better of the old score and the new.
    DataResults PostScore(const Request& request);

    DataResults Arena(const Request& request);
    /// One of those whose ratings are nearest.
    LeaderboardArenaInfo FindMatch(const Request& request);
    DataResults UpdateRating(const Request& request);

private:
    template <class... Values>
    std::vector<LeaderboardArenaInfo> Fighters(const std::string& condition,
                                               const Values&... values);

    Database& database;
    Accounts& accounts;
    Seasons& seasons;
    RandomStream dice;
    const ArenaRankData ranks = ArenaRankData::Load();
};

}  // namespace korvel::server
