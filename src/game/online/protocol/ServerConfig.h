/*
 * Holds the server's address, the app's id and key, and the path for each kind of request. The
 * member values are defaults that settings can replace through Fields, under keys equal to the
 * member names. Only domain and appKey start empty.
 */
#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace korvel {

/// Where the server is and how to address it. Any of these can be given in the settings; with no
/// `domain` there, the game runs a server of its own.
struct ServerConfig {
    // The provider names are constants outside Fields, so settings cannot change them.
    static constexpr const char* EmailProvider = "Email";
    static constexpr const char* FbProvider = "Facebook";

    // A new path needs both a member and an entry here, or settings cannot reach it.
    void Fields(FieldVisitor& field) {
        field("domain", domain);
        field("appId", appId);
        field("appKey", appKey);
        field("pathRegisterAccount", pathRegisterAccount);
        field("pathRegisterSocial", pathRegisterSocial);
        field("pathLoginNormal", pathLoginNormal);
        field("pathLeaderboard", pathLeaderboard);
        field("pathTimeLeaderboard", pathTimeLeaderboard);
        field("pathPostScore", pathPostScore);
        field("pathTimeServer", pathTimeServer);
        field("pathChangePass", pathChangePass);
        field("pathForgotPass", pathForgotPass);
        field("pathBackupData", pathBackupData);
        field("pathRestoreData", pathRestoreData);
        field("pathHallOfFame", pathHallOfFame);
        field("pathPostHallOfFame", pathPostHallOfFame);
        field("pathMyReward", pathMyReward);
        field("pathReceiverReward", pathReceiverReward);
        // Settings must use this exact spelling, as with the other keys.
        field("pathLeaderboardAnera", pathLeaderboardAnera);
        field("pathFindmatch", pathFindmatch);
        field("pathUpdateElo", pathUpdateElo);
        field("pathGettimeArena", pathGettimeArena);
    }

    /// A request goes to this and its path, with nothing between them.
    std::string domain;
    std::string appId = "korvel";
    std::string appKey;

    // Paths begin with a slash because nothing is put between them and the domain: "host" gives
    // "host/account/register", while "host/" would give two slashes.
    std::string pathRegisterAccount = "/account/register";
    std::string pathRegisterSocial = "/account/register-social";
    std::string pathLoginNormal = "/account/login";
    std::string pathLeaderboard = "/survival/board";
    std::string pathTimeLeaderboard = "/survival/season";
    std::string pathPostScore = "/survival/score";
    std::string pathTimeServer = "/time";
    std::string pathChangePass = "/account/change-password";
    std::string pathForgotPass = "/account/forgot-password";
    std::string pathBackupData = "/backup/store";
    std::string pathRestoreData = "/backup/fetch";
    // Each path is stored whole. Changing this one in the settings does not move
    // pathPostHallOfFame, though its default begins the same way.
    std::string pathHallOfFame = "/hall-of-fame";
    std::string pathPostHallOfFame = "/hall-of-fame/rate";
    std::string pathMyReward = "/rewards";
    std::string pathReceiverReward = "/rewards/acknowledge";
    std::string pathLeaderboardAnera = "/arena/board";
    std::string pathFindmatch = "/arena/match";
    std::string pathUpdateElo = "/arena/rating";
    std::string pathGettimeArena = "/arena/season";
};

}  // namespace korvel
