/*
 * Builds the survival board from the scores of the current season, and the arena from the ratings
 * in players, which run on from season to season. The methods that post a result answer with the
 * fresh board, so the game needs no second request. Rivals sit in the same tables and are ranked
 * like everyone else. FindMatch advances the shared dice without a lock of its own and relies on
 * GameServer serving one request at a time.
 */
#include "server/Boards.h"

namespace korvel::server {
namespace {

constexpr int boardLength = 50;
constexpr int matchChoices = 5;
/// Well above what any one fight can win or lose.
constexpr int maxRatingChange = 100;

}  // namespace

DataResults Boards::Survival(const Request& request) {
    // Equal scores are ordered by the lower player id and get different places.
    // Seasons::PayTournament sorts the same way and has to, or prizes would not match the places
    // shown here.
    SQLite::Statement rows = database.Query(
        "SELECT name, score, id FROM scores JOIN players ON id = player WHERE season = ? ORDER BY "
        "score DESC, player",
        seasons.Number());
    const std::string asker = request.Text("user_id");
    std::vector<LeaderboardInfo> board;
    for (int place = 1; rows.executeStep(); ++place) {
        LeaderboardInfo row{rows.getColumn(0), rows.getColumn(1), place, rows.getColumn(2)};
        // The loop runs past the fiftieth row to find the asker. One in place 73 gets 51 rows, the
        // last marked 73; one in place 8 appears just once.
        if (place <= boardLength || row.userId == asker) board.push_back(std::move(row));
    }
    return {.leaderboard = std::move(board)};
}

DataResults Boards::PostScore(const Request& request) {
    const int64_t player = accounts.Caller(request);
    // A player has one row for each season. After 900, a post of 700 or another 900 changes
    // nothing, not even hero and skin, so those shown belong to the best run.
    database.Run(R"(INSERT INTO scores VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE
                    SET score = excluded.score, hero = excluded.hero, skin = excluded.skin
                    WHERE excluded.score > score)",
                 seasons.Number(), player, request.Number("score"), request.Number("hero"),
                 request.Number("skin"));
    return Survival(request);
}

// The condition becomes part of the SQL, so it must be fixed text from this file, with anything
// out of a request passed as a value for its placeholders.
template <class... Values>
std::vector<LeaderboardArenaInfo> Boards::Fighters(const std::string& condition,
                                                   const Values&... values) {
    const std::string sql =
        "SELECT elo, id, name, matches, wins, damage, hp, pet, level, hero, skin FROM players "
        "WHERE " +
        condition;
    SQLite::Statement rows = database.Query(sql.c_str(), values...);
    std::vector<LeaderboardArenaInfo> fighters;
    while (rows.executeStep()) {
        const auto column = [&](int index) { return rows.getColumn(index); };
        // Filled by position: the rank worked out from elo goes first, then the columns in the
        // order of the SELECT. A column added there shifts these numbers.
        fighters.push_back({ranks.FindRankWithElo(column(0)).rank, column(0), column(1), column(2),
                            column(3), column(4), column(5), column(6), column(7), column(8),
                            column(9), column(10)});
    }
    return fighters;
}

DataResults Boards::Arena(const Request& request) {
    const int64_t player = accounts.Caller(request);
    // The caller's own row comes separately, so it is there even before the first match or below
    // the fiftieth place.
    return {.leaderboardarena = Fighters("matches > 0 ORDER BY elo DESC, id LIMIT ?", boardLength),
            .user_info = Fighters("id = ?", player).at(0)};
}

LeaderboardArenaInfo Boards::FindMatch(const Request& request) {
    // An empty damage marks a player who has not yet posted an arena hero, and so cannot be
    // fought. For a rating of 300, those at 290 and 310 are equally near and come before one at
    // 250.
    const auto nearest = Fighters(
        "id != ?1 AND damage != '' ORDER BY ABS(elo - (SELECT elo FROM players WHERE id = ?1)), id "
        "LIMIT ?2",
        accounts.Caller(request), matchChoices);
    // Must precede the draw, where an empty list would mean a remainder by zero.
    if (nearest.empty()) throw Refusal{Status::notFound};
    return nearest[dice.Next() % nearest.size()];
}

DataResults Boards::UpdateRating(const Request& request) {
    const int64_t player = accounts.Caller(request);
    const auto change = [&](std::string_view field) {
        return request.Number(field, -maxRatingChange, maxRatingChange);
    };
    // A rating stops at zero: 30 with a change of -50 gives 0. The comparison yields 1 or 0, so a
    // change of 0 counts as a match but not as a win. The season noted here is what
    // Seasons::PayArena looks for.
    database.Run(
        "UPDATE players SET elo = MAX(0, elo + ?1), matches = matches + 1, wins = wins + (?1 > 0), "
        "last_arena_season = ?2 "
        "WHERE id = ?3",
        change("elo_me"), seasons.Number(), player);
    // Rivals keep the rating from their table, and players cannot change their own a second time
    // by naming themselves as the enemy.
    if (request.Has("elo_enemy")) {
        database.Run(
            "UPDATE players SET elo = MAX(0, elo + ?) WHERE id = ? AND id != ? AND NOT is_rival",
            change("elo_enemy"), request.Number("user_id_enemy"), player);
    }
    // When this field is present the other five must be fit as well. If one is not, the rating
    // changes above are undone with the rest.
    if (request.Has("hero_arena")) {
        database.Run(
            "UPDATE players SET hero = ?, skin = ?, level = ?, pet = ?, damage = ?, hp = ? WHERE "
            "id = ?",
            request.Number("hero_arena"), request.Number("skin_arena"), request.Number("level"),
            request.Number("pet"), request.Number("damage"), request.Number("hp"), player);
    }
    return Arena(request);
}

}  // namespace korvel::server
