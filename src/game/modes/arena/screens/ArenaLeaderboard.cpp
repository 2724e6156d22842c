/*
 * Loads the arena board, keeps it as a sorted list and draws it together with the player's own
 * row. Each answer stores the own record in ArenaFight first, then replaces the list and redraws.
 * Redraw ends in UpdateUIMe, which copies the player's totals, rating and rank into ArenaFight and
 * Account, so drawing also updates state that other arena screens read. A failed answer changes
 * nothing and leaves the former list on screen.
 */
#include "game/modes/arena/screens/ArenaLeaderboard.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/RecyclingList.h"
#include "game/core/Config.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/screens/ArenaLeaderboardInfo.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

REGISTER_COMPONENT(ArenaLeaderboard);

void ArenaLeaderboard::Fields(FieldVisitor& field) {
    field("leaderboardUi", leaderboardUi);
    field("listView", listView);
    field("listButton", listButton);
    field("iconRank", iconRank);
    field("iconBg", iconBg);
}

void ArenaLeaderboard::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("UpdateScore", [this] { UpdateScore(); });
    operation("SortByScore", [this] { SortByScore(); });
    operation("SortByScoreUpToDown", [this] { SortByScoreUpToDown(); });
}

void ArenaLeaderboard::Show() {
    for (const Ref<Node>& button : listButton) button->SetActive(true);
    node().SetActive(true);
}

void ArenaLeaderboard::OnClose() {
    for (const Ref<Node>& button : listButton) button->SetActive(false);
    node().SetActive(false);
}

std::vector<LeaderboardArenaInfo> ArenaLeaderboard::OrderList(
    std::vector<LeaderboardArenaInfo> rows) {
    // Sorting is stable, so rows of equal rating stay in the order they came in. Ratings 900,
    // 1200, 900 become 1200 and then the two 900s in their old order.
    std::ranges::stable_sort(rows, std::greater{}, &LeaderboardArenaInfo::elo);
    std::erase_if(rows, [](const LeaderboardArenaInfo& row) { return row.rank_arena <= 0; });
    return rows;
}

void ArenaLeaderboard::OnEnable() {
    // Loaded on the first enabling and then kept. The order of dataRanks matters, because a row
    // picks its icon at rank - 1.
    if (rankIcons.empty()) {
        for (const ArenaRankInfo& rank : ArenaRankData::Load().dataRanks)
            rankIcons.push_back(rank.iconRank);
    }
    // Draws the player's row from what is already held, so it is not blank while the request runs.
    UpdateUIMe();
    ServerManager::Instance->GetLeaderBoardArena(
        {*this,
         [this](int status, const ServerManager::ArenaRows& rows,
                const ServerManager::OwnRow& own) { CompleteLoadLeaderboard(status, rows, own); }},
        true);
}

void ArenaLeaderboard::CompleteLoadLeaderboard(int status,
                                               const std::vector<LeaderboardArenaInfo>& rows,
                                               const std::optional<LeaderboardArenaInfo>& own) {
    if (status != Status::ok) return;
    // Has to come before Redraw: UpdateUIMe falls back on this record when the player is not among
    // the rows.
    ArenaFight::Get().SetOwnRecord(own);
    listdataLeaderboard = OrderList(rows);
    Redraw();
    // Sent last, so that a listener finds the totals, rating and rank already updated.
    ownRecordKnown.Emit();
}

int ArenaLeaderboard::CurrentElo() {
    return Prefs::GetInt(Config::DATA_HIGH_ELO);
}

void ArenaLeaderboard::SetCurrentElo(int elo) {
    Prefs::SetInt(Config::DATA_HIGH_ELO, elo);
}

// Although const, this can write a preference: when a rating above 0 is stored and the player is
// on the board, the stored one is replaced by the row's.
float ArenaLeaderboard::GetMeScore() const {
    const auto found =
        std::ranges::find(listdataLeaderboard, Account::User_Id(), &LeaderboardArenaInfo::user_id);
    if (found == listdataLeaderboard.end()) return static_cast<float>(Account::EloMe());
    if (CurrentElo() > 0) SetCurrentElo(found->elo);
    return static_cast<float>(found->elo);
}

void ArenaLeaderboard::UpdateScore() {
    ServerManager::Instance->GetLeaderBoardArena(
        {*this,
         [this](int status, const ServerManager::ArenaRows& rows,
                const ServerManager::OwnRow& own) {
             CompleteLoadLeaderboardUpdateScore(status, rows, own);
         }},
        true);
    // Draws the list held at this moment; the answer's handler draws again once it has new rows.
    Redraw();
}

// Differs from CompleteLoadLeaderboard in two ways: a stored rating above 0 replaces the one in
// the player's row, and ownRecordKnown is not sent.
void ArenaLeaderboard::CompleteLoadLeaderboardUpdateScore(
    int status, const std::vector<LeaderboardArenaInfo>& rows,
    const std::optional<LeaderboardArenaInfo>& own) {
    if (status != Status::ok) return;
    ArenaFight::Get().SetOwnRecord(own);
    listdataLeaderboard = OrderList(rows);
    // An empty preference would show the player at a rating of 0.
    const int stored = CurrentElo();
    const auto mine =
        std::ranges::find(listdataLeaderboard, Account::User_Id(), &LeaderboardArenaInfo::user_id);
    // Done before Redraw so that UpdateUIMe passes the stored rating on to Account as well. With
    // 1250 stored and 1200 from the server, both the row and the account show 1250.
    if (stored > 0 && mine != listdataLeaderboard.end()) mine->elo = stored;
    Redraw();
}

void ArenaLeaderboard::SortByScore() {
    // The key is the rank, not the rating. The held list itself is reordered, so the places
    // numbered by Redraw and UpdateUIMe follow this order too.
    std::ranges::stable_sort(listdataLeaderboard, std::greater{},
                             &LeaderboardArenaInfo::rank_arena);
    std::erase_if(listdataLeaderboard, [](const auto& row) { return row.rank_arena <= 0; });
    Redraw();
}

void ArenaLeaderboard::SortByScoreUpToDown() {
    std::ranges::stable_sort(listdataLeaderboard, std::less{}, &LeaderboardArenaInfo::rank_arena);
    Redraw();
}

void ArenaLeaderboard::Redraw() {
    // The callback reads the member list by index rather than a copy, so any change to the list
    // must be followed by a Redraw, or the row count given here no longer matches it.
    listView->Fill<ArenaLeaderboardInfo>(
        listdataLeaderboard.size(), [this](ArenaLeaderboardInfo& row, int index) {
            const LeaderboardArenaInfo& entry = listdataLeaderboard.at(index);
            row.SetData({index + 1, entry.user_id, entry.username, entry.elo, entry.rank_arena,
                         entry.total_win, entry.total_match},
                        iconRank, rankIcons, iconBg);
        });
    UpdateUIMe();
}

void ArenaLeaderboard::UpdateUIMe() {
    ArenaFight& fight = ArenaFight::Get();
    const std::string userId = Account::User_Id();
    const auto found =
        std::ranges::find(listdataLeaderboard, userId, &LeaderboardArenaInfo::user_id);
    // The board's row wins over the separate own record, as it may carry the stored rating. With
    // neither, the totals and account values from before stay.
    const LeaderboardArenaInfo* mine = found != listdataLeaderboard.end() ? &*found
                                       : fight.userInfo()                 ? &*fight.userInfo()
                                                                          : nullptr;
    if (mine) {
        fight.totalWin = mine->total_win;
        fight.totalMatch = mine->total_match;
        Account::EloMe.Set(mine->elo);
        Account::RankArena.Set(mine->rank_arena);
    }
    // The first row gives 1. A player who is not on the board gets -1, which the row shows as
    // dashes.
    const int place = found != listdataLeaderboard.end()
                          ? static_cast<int>(found - listdataLeaderboard.begin()) + 1
                          : -1;
    // Read after EloMe has been set above, because GetMeScore returns that value when the player
    // is not in the list.
    const int score = static_cast<int>(GetMeScore());
    leaderboardUi->SetData({place, userId, Account::User_Name(), score, Account::RankArena(),
                            fight.totalWin, fight.totalMatch},
                           iconRank, rankIcons, iconBg);
}

}  // namespace korvel
