#pragma once

#include <string_view>

/// The result codes of an envelope. HTTP's own status is never looked at.
namespace korvel::Status {

inline constexpr int emailTaken = 101;
inline constexpr int socialTaken = 102;
inline constexpr int nameTaken = 103;
inline constexpr int ok = 200;
inline constexpr int unknownAccount = 201;
inline constexpr int wrongPassword = 202;
inline constexpr int emailInactive = 203;
inline constexpr int noBackup = 402;
/// Signs the player out.
inline constexpr int badLoginKey = 403;
inline constexpr int notFound = 404;
inline constexpr int error = 500;
inline constexpr int maintenance = 601;
inline constexpr int refused = 701;
/// The client's own code for an answer that is missing or unreadable.
inline constexpr int noAnswer = 999;

/// What "not found" is said of.
enum class Subject { None = 0, Login = 25, Email = 26 };

/// The term that tells a player what the code means.
std::string_view TextOf(int status, Subject subject = Subject::None);

}  // namespace korvel::Status
