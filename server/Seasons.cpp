/*
 * Runs the weekly seasons without a timer: the first request after a season's end makes CatchUp
 * pay its prizes and open the next. The current season is the highest number in the table, and the
 * other methods count on CatchUp having run before them. Prizes are rows in messages, which
 * Messages lists until Acknowledge deletes them. The hall of fame is worked out from the stored
 * scores at every call.
 */
#include "server/Seasons.h"

#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "game/online/protocol/ServerTime.h"

namespace korvel::server {
namespace {

constexpr int64_t day = 24 * 60 * 60;
constexpr int64_t week = 7 * day;
constexpr int hallOfFameLength = 12;

// Adding three days puts each Monday on a multiple of a week. Day 4 is a Monday, (4 + 3) % 7 is 0,
// and it stays; day 10, a Sunday, leaves 6 and goes back to day 4.
int64_t MondayOf(int64_t moment) {
    // The clock counts from a Thursday.
    return moment - (moment + 3 * day) % week;
}

}  // namespace

Seasons::Seasons(Database& database, Accounts& accounts) : database(database), accounts(accounts) {
    // This runs before any request, so it needs a transaction of its own. The rivals must be
    // enrolled before the first season opens, as their scores are posted then.
    SQLite::Transaction transaction(database.connection);
    rivals.Enrol(database);
    transaction.commit();
}

int Seasons::Number() {
    // MAX over an empty table still returns a row, holding null, which reads as 0. There is always
    // a value to dereference, and 0 means that no season exists yet.
    return static_cast<int>(*database.Number("SELECT MAX(number) FROM seasons"));
}

// The season must have a row, or an empty optional is dereferenced. CatchUp therefore tests for 0
// first.
int64_t Seasons::StartOf(int season) {
    return *database.Number("SELECT starts FROM seasons WHERE number = ?", season);
}

void Seasons::CatchUp(int64_t now) {
    const int season = Number();
    if (season > 0) {
        // The usual way out. At exactly start + week the season is over.
        if (now < StartOf(season) + week) return;
        PayTournament(season);
        PayArena(season);
    }
    // Weeks in which nobody came are no seasons.
    Open(season + 1, MondayOf(now));
}

// Rivals post as the season opens, so its board has scores before any player does.
void Seasons::Open(int season, int64_t start) {
    database.Run("INSERT INTO seasons VALUES (?, ?)", season, start);
    rivals.PostScores(database, season);
}

void Seasons::PayTournament(int season) {
    SQLite::Statement rows = database.Query(
        "SELECT player, is_rival FROM scores JOIN players ON id = player WHERE season = ? ORDER BY "
        "score DESC, player",
        season);
    for (int place = 1; rows.executeStep(); ++place) {
        // Rivals take up places but get no prize: a player behind one rival is paid for place 2.
        if (rows.getColumn(1).getInt()) continue;
        const std::string reward = ToJson(tournamentRewards.ForPlace(place));
        // Two messages carry the same reward: a bare result under a title of its own, and a mail
        // with text to read. The place travels in rank, and the @ is stored as it stands.
        Send(rows.getColumn(0),
             {.rank = place, .title = ServerMessage::resultTitle, .content = reward});
        Send(rows.getColumn(0),
             {.rank = place,
              .title = "Tournament reward",
              .description = "The season is over, and you finished in place @. Here is your prize.",
              .content = reward});
    }
}

void Seasons::PayArena(int season) {
    SQLite::Statement rows = database.Query(
        "SELECT id, last_arena_season FROM players WHERE matches > 0 ORDER BY elo DESC, id");
    for (int place = 1; rows.executeStep(); ++place) {
        // The place has been counted already, so players who sat the season out keep theirs and
        // those below do not move up. Rivals are skipped as well, since their last_arena_season
        // stays 0.
        if (rows.getColumn(1).getInt() != season) continue;
        // No rank: a mail's rank is a place in the tournament, and changes the avatar's frame.
        Send(rows.getColumn(0),
             {.title = "Arena reward",
              .description = "The season is over. Here is the prize for your place in the arena.",
              .content = ToJson(arenaRewards.ForPlace(place))});
    }
}

void Seasons::Send(int64_t player, const ServerMessage& message) {
    database.Run(
        "INSERT INTO messages (player, rank, title, description, content) VALUES (?, ?, ?, ?, ?)",
        player, message.rank, message.title, message.description, message.content);
}

// The tournament and the arena share one season, hence the same number twice.
DataResults Seasons::Times(const Request& request) {
    const int season = Number();
    const int64_t start = StartOf(season);
    const std::string now = ServerTime{request.now}.Text();
    return {.session = season,
            .session_arena = season,
            .timeStart = ServerTime{start}.Text(),
            .timeEnd = ServerTime{start + week}.Text(),
            .timeNow = now,
            .timestamp = now};
}

std::vector<SeasonInfo> Seasons::HallOfFame(const Request& /*request*/) {
    // The inner SELECT finds the winner of each season by the same order as the board, and the
    // current season is left out as unfinished. Ratings belong to the player and not to the
    // season, so someone who won seasons 3 and 5 shows the same count in both.
    SQLite::Statement rows = database.Query(R"(
        SELECT number, starts, id, name, (SELECT COUNT(*) FROM ratings WHERE winner = id),
               scores.hero, scores.skin, score
        FROM seasons JOIN scores ON season = number JOIN players ON id = player
        WHERE number < ? AND player = (SELECT player FROM scores WHERE season = number
                                       ORDER BY score DESC, player LIMIT 1)
        ORDER BY number DESC LIMIT ?)",
                                            Number(), hallOfFameLength);
    std::vector<SeasonInfo> winners;
    while (rows.executeStep()) {
        const int64_t start = rows.getColumn(1);
        winners.push_back({.name = rows.getColumn(0),
                           .start_time = ServerTime{start}.Text(),
                           .end_time = ServerTime{start + week}.Text(),
                           .user_id = rows.getColumn(2),
                           .username = rows.getColumn(3),
                           .rate = rows.getColumn(4),
                           .hero = rows.getColumn(5),
                           .skin = rows.getColumn(6),
                           .score = rows.getColumn(7)});
    }
    return winners;
}

std::vector<SeasonInfo> Seasons::RateWinner(const Request& request) {
    // KeyHolder and not Caller, because user_id here names the winner being rated and not the
    // sender.
    const int64_t rater = accounts.KeyHolder(request);
    const std::vector<SeasonInfo> winners = HallOfFame(request);
    // Players can be rated while they are in the hall, which means among the winners of the last
    // twelve finished seasons.
    if (std::ranges::count(winners, request.Text("user_id"), &SeasonInfo::user_id) == 0)
        throw Refusal{Status::notFound};
    if (request.Number("rate") > 0) {
        // The size of the rate is not kept; a positive one adds a row. The division gives a day
        // number, so a second rating of the same winner on that day is dropped without an error.
        database.Run("INSERT OR IGNORE INTO ratings VALUES (?, ?, ?)", request.Number("user_id"),
                     rater, request.now / day);
    }
    // Read again so that the count includes the new rating.
    return HallOfFame(request);
}

std::vector<ServerMessage> Seasons::Messages(const Request& request) {
    SQLite::Statement rows = database.Query(
        "SELECT id, rank, title, description, content FROM messages WHERE player = ? ORDER BY id",
        accounts.Caller(request));
    std::vector<ServerMessage> messages;
    while (rows.executeStep()) {
        // Filled by position, so the columns of the SELECT must keep the order of the fields in
        // ServerMessage.
        messages.push_back({rows.getColumn(0), rows.getColumn(1), rows.getColumn(2),
                            rows.getColumn(3), rows.getColumn(4)});
    }
    return messages;
}

std::string Seasons::Acknowledge(const Request& request) {
    const int64_t player = accounts.Caller(request);
    const std::string ids = request.Text("reward_id", 16 << 10);
    for (const std::string_view text : Split(ids, ",")) {
        const std::optional<int> id = ParseNumber<int>(text);
        // One bad id refuses the whole list, and the deletions made before it are rolled back.
        if (!id) throw Refusal{};
        // The test of player keeps the deletion to the caller's own messages. An id that is
        // already gone matches nothing, so sending a list twice does no harm.
        database.Run("DELETE FROM messages WHERE id = ? AND player = ?", *id, player);
    }
    return {};
}

}  // namespace korvel::server
