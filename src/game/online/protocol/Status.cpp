/*
 * Maps a result code to the term for the player. The subject matters for notFound alone, and the
 * returned views point at literals, so they stay valid.
 */
#include "game/online/protocol/Status.h"

namespace korvel::Status {

std::string_view TextOf(int status, Subject subject) {
    switch (status) {
        case emailTaken: return "Email has been used";
        case socialTaken: return "Facebook has been used";
        case nameTaken: return "Username has been used";
        case ok: return "Success";
        case unknownAccount: return "Email or username is not correct";
        case wrongPassword: return "Incorrect password";
        case emailInactive: return "Email not active";
        case noBackup: return "Restore data error";
        case badLoginKey: return "Your login session has expired";
        // With no subject given the text is empty, so a caller that wants words must pass Login or
        // Email.
        case notFound:
            if (subject == Subject::Email) return "Email does not exist";
            return subject == Subject::Login ? "You are not logged in" : "";
        case error: return "Error";
        case maintenance: return "Server is under maintenance";
        case refused: return "System error";
        // Takes in noAnswer as well as codes not listed above, such as 0.
        default: return "Disconnect Server";
    }
}

}  // namespace korvel::Status
