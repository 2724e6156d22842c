#pragma once

#include <string>
#include <vector>

#include "game/battle/hub/LeaderboardArenaInfo.h"

namespace korvel {

/// One fight of the arena, as the history remembers it.
struct ArenaHistoryDataInfo {
    void Fields(FieldVisitor& field) {
        field("id", id);
        field("dateTime", dateTime);
        field("isWin", isWin);
        field("isRevenge", isRevenge);
        field("enemyInfo", enemyInfo);
    }

    int id = 0;
    /// Of the fight's end, or of its revenge's, as shown.
    std::string dateTime;
    bool isWin = false;
    /// Set once a revenge was started from this row; it is never offered again.
    bool isRevenge = false;
    /// The opponent as it was in the fight, which a revenge fights again.
    LeaderboardArenaInfo enemyInfo;
};

/// The file of the last fights, oldest first.
struct ArenaHistoryDataInfos {
    static constexpr int maxFights = 10;

    static ArenaHistoryDataInfos Load();
    bool Save() const;

    /// Updates the row of that id, which keeps its opponent and becomes revenged, or else adds a
    /// row and drops the oldest beyond ten. Saves the file.
    static void SaveHistory(int id, const LeaderboardArenaInfo& enemyInfo,
                            const std::string& dateTime, bool isWin, bool isRevenge);
    /// The present moment on the device's clock, as the rows show it.
    static std::string Now();

    void Fields(FieldVisitor& field) { field("arenaHistoryDataInfos", arenaHistoryDataInfos); }

    /// Above every id in the list, or 0.
    int GetNextId() const;

    std::vector<ArenaHistoryDataInfo> arenaHistoryDataInfos;
};

}  // namespace korvel
