/*
 * Asks at start-up for the seasons, the time, the boards, the rewards and the past winners, and
 * holds the handlers that several requests share. The requests don't wait for one another, so each
 * handler must cope with answers in any order.
 */
#include "game/online/client/ServerManager.h"

#include "game/core/Config.h"
#include "game/core/services/LongLived.h"
#include "game/online/client/Account.h"
#include "game/online/client/ArenaWatch.h"
#include "game/online/client/RewardIntake.h"

namespace korvel {

REGISTER_COMPONENT(ServerManager);

void ServerManager::OnCreate() {
    BecomeLongLived(Instance, *this);
}

void ServerManager::Start() {
    GetLeaderboardTime({*this, std::bind_front(&ServerManager::CompleteTime, this)});
    GetTime({*this, [this](const std::string& now) {
                 // An unreadable time keeps the one already there.
                 tournament.timeNow = ServerTime::Parse(now).value_or(tournament.timeNow);
             }});
    GetLeaderBoardArena();
    CountTimeTournament(
        {*this, [this](int season, const auto& start, const auto& end, const auto& now) {
             arena.session = season;
             Account::SeasonArena.Set(season);
             arena.SetTimes(start, end, now);
         }});
    GetLeaderBoard({}, false);
    RewardIntake::Ins->CheckRewardLeaderboard();
    GetHallOfFame(
        {*this, [this](int, const std::vector<SeasonInfo>& winners) { seasoninfos = winners; }});
}

void ServerManager::CompleteTime(int season, const std::string& start, const std::string& end,
                                 const std::string& now) {
    tournament.session = season;
    // A season other than the remembered one resets the three records, so that they count per
    // season. This happens even if the season's times turn out unreadable; only `seasonKnown`
    // depends on those.
    if (season != Account::Season()) {
        Account::Season.Set(season);
        for (const char* record :
             {Config::DATA_HIGH_SCORE, Config::HightWave, Config::HIGH_SCORE_TOURNAMNET})
            Prefs::SetInt(record, 0);
    }
    if (tournament.SetTimes(start, end, now)) seasonKnown.Emit();
}

void ServerManager::GetLeaderBoardArena() {
    // A stamp above 0 means that a fight was left. The rating request then takes the place of the
    // fetch, since its answer carries the board as well.
    if (ArenaWatch::TimeExitGame() <= 0)
        return GetLeaderBoardArena(CallbackLeaderboardArena(), false);
    ArenaWatch::SetTimeExitGame(0);
    SetEloArena(ArenaWatch::penalty);
}

ServerManager::OnArenaBoard ServerManager::CallbackLeaderboardArena() {
    return {*this, [this](int status, const ArenaRows& /*rows*/, const OwnRow& own) {
                // Without an ok answer both the stamp and the player's row stay as they were.
                if (status != Status::ok) return;
                ArenaWatch::SetTimeExitGame(0);
                userInfo = own;
            }};
}

std::string ServerManager::GetErrorCode(int status, Status::Subject index) {
    // More than a lookup: `Post` calls this for nearly every request, so any of them can reveal an
    // expired login or maintenance.
    if (status == Status::badLoginKey) Account::IsLogin.Set(false);
    if (status == Status::maintenance) isMaintain = true;
    return std::string(Status::TextOf(status, index));
}

}  // namespace korvel
