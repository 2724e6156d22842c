#pragma once

#include "game/online/protocol/Records.h"
#include "game/online/rewards/ArenaRankRewardDatas.h"
#include "server/Accounts.h"
#include "server/Rivals.h"

namespace korvel::server {

/// The weeks that the tournament and the arena both run by, and what their ends leave behind: the
/// hall of fame and the players' reward messages.
class Seasons {
public:
    Seasons(Database& database, Accounts& accounts);

    /// Closes the season if its week is over, and opens the one that holds `now`.
    void CatchUp(int64_t now);
    int Number();

    DataResults Times(const Request& request);
    std::vector<SeasonInfo> HallOfFame(const Request& request);
    /// Counts once a day for each caller and winner.
    std::vector<SeasonInfo> RateWinner(const Request& request);

    std::vector<ServerMessage> Messages(const Request& request);
    std::string Acknowledge(const Request& request);

private:
    int64_t StartOf(int season);
    void Open(int season, int64_t start);
    void PayTournament(int season);
    void PayArena(int season);
    void Send(int64_t player, const ServerMessage& message);

    Database& database;
    Accounts& accounts;
    const Rivals rivals = Rivals::Load();
    const ArenaRankRewardDatas tournamentRewards = ArenaRankRewardDatas::OfTournament();
    const ArenaRankRewardDatas arenaRewards = ArenaRankRewardDatas::OfArena();
};

}  // namespace korvel::server
