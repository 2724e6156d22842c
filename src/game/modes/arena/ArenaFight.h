#pragma once

#include <optional>

#include "game/modes/arena/ArenaHistoryDataInfos.h"
#include "game/modes/arena/ArenaLobby.h"

namespace korvel {

/// What one arena fight carries from the lobby into the battle and back, and the player's place
/// that the lobby's board last told. It outlives the scenes from the first visit of a run on.
class ArenaFight : public ArenaLobby {
public:
    /// Made at the first call of a run.
    static ArenaFight& Get();
    static ArenaFight* Find() { return dynamic_cast<ArenaFight*>(Ins.get()); }

    /// Takes the board's answer about the player.
    void SetOwnRecord(const std::optional<LeaderboardArenaInfo>& record);
    const std::optional<LeaderboardArenaInfo>& userInfo() const { return own; }
    /// Whether a found or revenged opponent is waiting to be fought.
    bool HasOpponent() const { return hasOpponent; }
    void SetOpponent(std::optional<LeaderboardArenaInfo> opponent);

    /// Loads the battle against `enemyInfo`. Nothing happens without one.
    bool StartFight();
    /// Fights the row's opponent again. The row is marked only once the fight can start.
    bool StartRevenge(const ArenaHistoryDataInfo& row);

    /// The rank and benefits of the own record's rating. False while there is no own record.
    bool CheckReady();
    /// After a won fight.
    bool CheckRankUpLocal();

    int totalWin = 0;
    int totalMatch = 0;
    /// The history row that a revenge fight settles.
    int idHistory = -1;
    ArenaRankInfo rankCurr;
    ArenaRankInfo rankNext;

protected:
    LeaderboardArenaInfo* OwnRecord() override { return own ? &*own : nullptr; }
    void SaveHistory(bool isWin, bool wasRevenge) override;
    void CheckReadyData() override { CheckReady(); }

private:
    void OnCreate() override;

    std::optional<LeaderboardArenaInfo> own;
    bool hasOpponent = false;
};

}  // namespace korvel
