/*
 * Turns posted forms into changes of the players and logins tables. LogIn hands out a random key
 * and stores its hash; later requests send the key back, and KeyHolder or Caller turns it into a
 * player id before anything is done in that player's name. Failures leave as a thrown Refusal,
 * which rolls back the transaction that GameServer opens around the request. The outbox is a plain
 * file outside that transaction, so it is written last.
 */
#include "server/Accounts.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "game/online/protocol/ServerConfig.h"
#include "game/online/protocol/ServerTime.h"
#include "server/Credentials.h"

namespace korvel::server {
namespace {

// 524,288 bytes, half of the body limit in GameServer.cpp. It replaces the 256 bytes that a field
// is allowed by default.
constexpr size_t maxBackupBytes = 512 << 10;

/// A name or an address, which goes on boards and into the outbox and so must stay on one line.
std::string OneLine(const Request& request, std::string_view field) {
    std::string text = request.Required(field);
    // The bytes are taken as unsigned because a signed char would make the bytes of UTF-8 letters
    // negative, and so refuse them as control characters.
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) throw Refusal{};
    return text;
}

void AppendPrivately(const std::string& path, const std::string& line) {
    // The mode counts only when the file is made here; an existing outbox keeps the rights it has.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) throw Refusal{Status::error};
    // A short write counts as a failure too, since half a line is of no use to its reader.
    const bool written = write(file, line.data(), line.size()) == std::ssize(line);
    // Closing comes first in the condition, so the descriptor is released even when the write has
    // failed.
    if (close(file) != 0 || !written) throw Refusal{Status::error};
}

}  // namespace

// A request without a key gets another status than one whose key is unknown. The key is hashed
// before the lookup, because the table holds hashes alone.
int64_t Accounts::KeyHolder(const Request& request) {
    const std::string key = request.Text("login_key");
    if (key.empty()) throw Refusal{Status::notFound, Status::Subject::Login};
    const auto player =
        database.Number("SELECT player FROM logins WHERE key_hash = ?", HashToken(key));
    if (!player) throw Refusal{Status::badLoginKey};
    return *player;
}

int64_t Accounts::Caller(const Request& request) {
    const int64_t player = KeyHolder(request);
    // The two are compared as text, so for player 7 "7" fits and "07" does not.
    if (request.Text("user_id") != std::to_string(player)) throw Refusal{Status::badLoginKey};
    return player;
}

// Each new name or address is held against both columns. Otherwise one player's name could be
// another's address, and CheckPassword could find two rows for one login. Both columns ignore the
// case of ASCII letters, so "Ann" clashes with "ann".
bool Accounts::IsTaken(const std::string& text) {
    return database.Number("SELECT id FROM players WHERE name = ?1 OR email = ?1", text)
        .has_value();
}

DataResults Accounts::SignUp(const Request& request) {
    const std::string name = OneLine(request, "username");
    const std::string email = OneLine(request, "email");
    const std::string password = request.Required("password");
    if (IsTaken(email)) throw Refusal{Status::emailTaken};
    if (IsTaken(name)) throw Refusal{Status::nameTaken};
    database.Run("INSERT INTO players (name, email, password_hash) VALUES (?, ?, ?)", name, email,
                 HashPassword(password));
    return {};
}

DataResults Accounts::SignUpSocially(const Request& request) {
    const std::string socialId = request.Required("facebook_id");
    if (database.Number("SELECT id FROM players WHERE social_id = ?", socialId)) return {};

    // The player did not choose this name, so a clash is not theirs to mend.
    const std::string wanted = OneLine(request, "username");
    std::string name = wanted;
    // If "Ann" is taken this tries "Ann 2", then "Ann 3", until one is free. The row gets no
    // address and keeps an empty password hash, which IsPasswordOf rejects, so a password cannot
    // open it.
    for (int suffix = 2; IsTaken(name); ++suffix) name = fmt::format("{} {}", wanted, suffix);
    database.Run("INSERT INTO players (name, social_id) VALUES (?, ?)", name, socialId);
    return {};
}

int64_t Accounts::CheckPassword(const Request& request) {
    SQLite::Statement row = database.Query(
        "SELECT id, password_hash, recovery_hash FROM players WHERE NOT is_rival AND (name = ? OR "
        "email = ?)",
        request.Text("username"), request.Text("email"));
    if (!row.executeStep()) throw Refusal{Status::unknownAccount};
    const int64_t player = row.getColumn(0);
    const std::string password = request.Text("password");
    // The usual password leaves a pending recovery hash alone, so the one sent out goes on working
    // beside it.
    if (IsPasswordOf(row.getColumn(1), password)) return player;

    // The sent password becomes the usual one at its first use: its hash moves to password_hash as
    // it is, and recovery_hash is emptied. Every key given out before then is deleted, so other
    // devices have to log in again.
    const std::string recoveryHash = row.getColumn(2);
    if (!IsPasswordOf(recoveryHash, password)) throw Refusal{Status::wrongPassword};
    SetPassword(player, recoveryHash);
    database.Run("DELETE FROM logins WHERE player = ?", player);
    return player;
}

DataResults Accounts::LogIn(const Request& request) {
    const std::optional<int64_t> player =
        request.Text("provider") == ServerConfig::FbProvider
            ? database.Number("SELECT id FROM players WHERE social_id = ?",
                              request.Text("facebook_id"))
            : CheckPassword(request);
    // Concerns the social branch, as CheckPassword either returns a player or throws.
    if (!player) throw Refusal{Status::unknownAccount};

    // 32 bytes make 64 hexadecimal digits. The key itself goes out in this reply and is not
    // stored. Older rows stay, so a player can be logged in on several devices.
    const std::string key = RandomToken(32);
    database.Run("INSERT INTO logins VALUES (?, ?)", HashToken(key), *player);
    // The name comes from the table, since the form may have held the address or other capitals.
    SQLite::Statement row = database.Query("SELECT name FROM players WHERE id = ?", *player);
    row.executeStep();
    return {.user_name = row.getColumn(0), .user_id = std::to_string(*player), .login_key = key};
}

// Emptying recovery_hash matters as much as the new hash: a password sent out earlier stops
// working once another is set.
void Accounts::SetPassword(int64_t player, const std::string& hash) {
    database.Run("UPDATE players SET password_hash = ?, recovery_hash = '' WHERE id = ?", hash,
                 player);
}

DataResults Accounts::ChangePassword(const Request& request) {
    const int64_t player = Caller(request);
    SetPassword(player, HashPassword(request.Required("password")));
    // Logs out the player's other devices but spares the key that made this request.
    database.Run("DELETE FROM logins WHERE player = ? AND key_hash != ?", player,
                 HashToken(request.Text("login_key")));
    return {};
}

DataResults Accounts::ForgotPassword(const Request& request) {
    const std::string email = request.Text("ForgotPassword");
    const auto player = database.Number("SELECT id FROM players WHERE email = ?", email);
    if (!player) throw Refusal{Status::notFound, Status::Subject::Email};
    const std::string password = RandomToken(6);
    // Overwrites any earlier recovery hash, so of several passwords sent out the latest alone
    // works.
    database.Run("UPDATE players SET recovery_hash = ? WHERE id = ?", HashPassword(password),
                 *player);
    // A failed append throws and so undoes the update above. The address matched a stored one,
    // which passed OneLine at sign-up, so it cannot break the line.
    AppendPrivately(outboxPath, fmt::format("{} to {}: your new password is {}\n",
                                            ServerTime{request.now}.DayFirst(), email, password));
    return {};
}

DataResults Accounts::StoreBackup(const Request& request) {
    const int64_t player = Caller(request);
    // Replaces the previous backup whole. Empty data is refused, so a backup cannot be blanked
    // this way.
    database.Run("UPDATE players SET backup = ? WHERE id = ?",
                 request.Required("data", maxBackupBytes), player);
    return {};
}

std::string Accounts::FetchBackup(const Request& request) {
    SQLite::Statement row = database.Query(
        "SELECT backup FROM players WHERE id = ? AND backup IS NOT NULL", Caller(request));
    if (!row.executeStep()) throw Refusal{Status::noBackup};
    return row.getColumn(0);
}

}  // namespace korvel::server
