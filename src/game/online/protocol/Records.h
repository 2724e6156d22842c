/*
 * Gives the server's answers their shape. Envelope is the outer layer, with a status that
 * Status::TextOf can put into words, and its Data parameter decides what the payload is: a
 * DataResults, a string, a list or a single arena row. The aliases at the end name the
 * combinations in use. Fields pairs members with the keys a visitor sees, so renaming a member
 * leaves the format alone while changing a key does not.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/hub/LeaderboardArenaInfo.h"

// What the game's server answers with.

namespace korvel {

/// A row of the survival board.
struct LeaderboardInfo {
    // These keys are userName and userId, whereas SeasonInfo has username and user_id.
    void Fields(FieldVisitor& field) {
        field("userName", userName);
        field("score", score);
        field("rank", rank);
        field("userId", userId);
    }

    std::string userName;
    // 64 bits wide, so a score of 3,000,000,000 fits, which is past the range of a 32-bit int.
    int64_t score = 0;
    int rank = 0;
    std::string userId;
};

/// A finished season and its winner, for the hall of fame.
struct SeasonInfo {
    void Fields(FieldVisitor& field) {
        field("name", name);
        field("start_time", start_time);
        field("end_time", end_time);
        field("user_id", user_id);
        field("username", username);
        field("rate", rate);
        field("hero", hero);
        field("skin", skin);
        field("score", score);
    }

    /// Holds the season's number.
    std::string name;
    std::string start_time;
    std::string end_time;
    std::string user_id;
    std::string username;
    int rate = 0;
    int hero = 0;
    int skin = 0;
    int score = 0;
};

// Resembles MailDataInfo, but its text is description where the mail has des, and it carries no
// read or claim flags.
struct ServerMessage {
    /// The title of a tournament's result, which is shown but is no mail and pays nothing.
    static constexpr const char* resultTitle = "REWARD1";

    void Fields(FieldVisitor& field) {
        field("id", id);
        field("rank", rank);
        field("title", title);
        field("description", description);
        field("content", content);
    }

    int id = 0;
    int rank = 0;
    std::string title;
    std::string description;
    /// A `GiftCodeInfor` as JSON.
    std::string content;
};

/// Each request fills only its own fields.
struct DataResults {
    void Fields(FieldVisitor& field) {
        field("user_name", user_name);
        field("user_id", user_id);
        field("login_key", login_key);
        field("leaderboard", leaderboard);
        field("leaderboardarena", leaderboardarena);
        field("user_info", user_info);
        field("session", session);
        field("session_arena", session_arena);
        field("timeStart", timeStart);
        field("timeEnd", timeEnd);
        field("timeNow", timeNow);
        field("timestamp", timestamp);
    }

    std::string user_name;
    std::string user_id;
    std::string login_key;
    // Optional, so that a missing board can be told from one with no rows.
    std::optional<std::vector<LeaderboardInfo>> leaderboard;
    std::optional<std::vector<LeaderboardArenaInfo>> leaderboardarena;
    std::optional<LeaderboardArenaInfo> user_info;
    // Unlike the optional members, the plain ones cannot tell a missing value from 0 or an empty
    // text.
    int session = 0;
    int session_arena = 0;
    std::string timeStart;
    std::string timeEnd;
    std::string timeNow;
    std::string timestamp;
};

template <class Data>
struct Envelope {
    void Fields(FieldVisitor& field) {
        field("action", action);
        field("status", status);
        field("data", data);
        field("message", message);
    }

    std::string action;
    // Starts at 0, which is none of the codes in Status, so an envelope that was never filled does
    // not pass for ok.
    int status = 0;
    std::optional<Data> data;
    std::string message;
};

using ServerData = Envelope<DataResults>;
using ServerData2 = Envelope<std::string>;
using ServerData3 = Envelope<std::vector<ServerMessage>>;
using ServerData4 = Envelope<std::vector<SeasonInfo>>;
using ServerData5 = Envelope<LeaderboardArenaInfo>;

}  // namespace korvel
