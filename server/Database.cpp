/*
 * Opens the SQLite file, narrows its rights and makes the tables that are not there yet. This runs
 * at every start, so existing tables and their rows stay as they are, and a column added to the
 * schema does not reach an existing file.
 */
#include "server/Database.h"

#include <filesystem>

namespace korvel::server {
namespace {

// Social players and rivals have a null email, which UNIQUE allows any number of times. The key of
// scores is what Boards::PostScore updates on, and the key of ratings allows one rating for each
// winner, rater and day.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        email TEXT UNIQUE COLLATE NOCASE,
        social_id TEXT UNIQUE,
        password_hash TEXT NOT NULL DEFAULT '',
        -- Of a password that was sent out and has not been used yet.
        recovery_hash TEXT NOT NULL DEFAULT '',
        is_rival INTEGER NOT NULL DEFAULT 0,
        elo INTEGER NOT NULL DEFAULT 0,
        matches INTEGER NOT NULL DEFAULT 0,
        wins INTEGER NOT NULL DEFAULT 0,
        last_arena_season INTEGER NOT NULL DEFAULT 0,
        hero INTEGER NOT NULL DEFAULT 0,
        skin INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 0,
        pet INTEGER NOT NULL DEFAULT 0,
        damage TEXT NOT NULL DEFAULT '',
        hp TEXT NOT NULL DEFAULT '',
        backup TEXT
    );
    CREATE TABLE IF NOT EXISTS logins (key_hash TEXT PRIMARY KEY, player INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS seasons (number INTEGER PRIMARY KEY, starts INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        season INTEGER, player INTEGER, score INTEGER, hero INTEGER, skin INTEGER,
        PRIMARY KEY (season, player)
    );
    CREATE TABLE IF NOT EXISTS ratings (
        winner INTEGER, rater INTEGER, day INTEGER, PRIMARY KEY (winner, rater, day)
    );
    -- An id is never used twice, so acknowledging an old message again cannot take a new one.
    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER, rank INTEGER, title TEXT, description TEXT, content TEXT
    );
)";

}  // namespace

Database::Database(const std::string& path, bool syncWrites)
    : connection(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    namespace fs = std::filesystem;
    // Follows the opening, which makes a missing file, and comes before the first table is
    // written.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // SQLite then no longer waits for the disk, so a power cut can damage the file. It is set
    // before the transaction because SQLite refuses the change inside one.
    if (!syncWrites) connection.exec("PRAGMA synchronous = OFF");
    SQLite::Transaction transaction(connection);
    connection.exec(schema);
    transaction.commit();
}

}  // namespace korvel::server
