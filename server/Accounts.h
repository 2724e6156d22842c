#pragma once

#include "game/online/protocol/Records.h"
#include "server/Database.h"
#include "server/Request.h"

namespace korvel::server {

/// Who is who: signing up, logging in, passwords, and each player's backup.
class Accounts {
public:
    Accounts(Database& database, std::string outboxPath)
        : database(database), outboxPath(std::move(outboxPath)) {}

    /// The player whom the login key alone identifies.
    int64_t KeyHolder(const Request& request);
    /// The same, who must also be the one that `user_id` names.
    int64_t Caller(const Request& request);

    DataResults SignUp(const Request& request);
    /// Comes before every social login, so signing up again is no fault.
    DataResults SignUpSocially(const Request& request);
    DataResults LogIn(const Request& request);
    DataResults ChangePassword(const Request& request);
    /// Writes a new password to the outbox. The old one works until the new one is used.
    DataResults ForgotPassword(const Request& request);

    DataResults StoreBackup(const Request& request);
    std::string FetchBackup(const Request& request);

private:
    /// As a name or as an address, since a login may give either.
    bool IsTaken(const std::string& text);
    int64_t CheckPassword(const Request& request);
    void SetPassword(int64_t player, const std::string& hash);

    Database& database;
    std::string outboxPath;
};

}  // namespace korvel::server
