/*
 * Ranks the server's score rows, fills the list with them and draws the player's own row apart.
 * Showing the board draws the rows already held and asks the server; the answer goes through
 * Complete, which orders it with Ordered and draws again. Every redraw ends in UpdateUIMe, which
 * finds the player among the ordered rows and may raise the stored best score. That stored best is
 * shared with the survival runs, so drawing the board can change what a run has to beat.
 */
#include "game/modes/tournament/LeaderboardUI.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

// An index outside the list takes the nearest end: with three pictures, index 3 gives the third.
// Null comes back only for an empty list. The pointer leads into the caller's vector and lasts no
// longer than it.
const Picture* Entry(const std::vector<Picture>& pictures, int index) {
    if (pictures.empty()) return nullptr;
    return &pictures[std::clamp(index, 0, static_cast<int>(pictures.size()) - 1)];
}

int StoredBest() {
    return Prefs::GetInt(Config::DATA_HIGH_SCORE);
}

/// Where each row goes: best first, ties in the server's order, without scores of 0.
std::vector<size_t> Order(const std::vector<LeaderboardInfo>& rows) {
    // Indices are sorted instead of rows, so the caller can number the rows where they stand.
    // Scores of 50, 0 and 90 give the order 2, 0.
    std::vector<size_t> order;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].score > 0) order.push_back(i);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return rows[i].score; });
    return order;
}

// Compares user, name, score and rank row by row; another length or another order counts as
// different.
bool SameRows(const std::vector<LeaderboardInfo>& one, const std::vector<LeaderboardInfo>& other) {
    const auto same = [](const LeaderboardInfo& a, const LeaderboardInfo& b) {
        return a.userId == b.userId && a.userName == b.userName && a.score == b.score &&
               a.rank == b.rank;
    };
    return std::ranges::equal(one, other, same);
}

}  // namespace

REGISTER_COMPONENT(LeaderboardUI);
REGISTER_COMPONENT(LeaderboardUIInfo);

void LeaderboardUIInfo::Fields(FieldVisitor& field) {
    field("txtName", txtName);
    field("txtScore", txtScore);
    field("txtIndex", txtIndex);
    field("imgIndex", imgIndex);
    field("imgBg", imgBg);
    field("isMe", isMe);
}

void LeaderboardUIInfo::SetData(const Data& data, const std::vector<Picture>& iconRank,
                                const std::vector<Picture>& iconBg) {
    const bool podium = data.index >= 1 && data.index <= 3;
    // The player's own row never shows a medal, even in the first three places, though its picture
    // is still set below.
    imgIndex->node().SetActive(!isMe && podium);
    if (podium) {
        if (const Picture* medal = Entry(iconRank, data.index - 1)) imgIndex->image = *medal;
    }
    // Places 1 to 3 take backgrounds 0 to 2; any other place, -1 included, takes number 3.
    if (const Picture* bg = Entry(iconBg, podium ? data.index - 1 : 3)) imgBg->image = *bg;
    txtIndex->SetText(data.index < 0 ? "---" : std::to_string(data.index));
    txtScore->SetText(std::to_string(data.score));
    txtName->SetPlainText(data.name);
}

void LeaderboardUI::Fields(FieldVisitor& field) {
    field("leaderboardUi", leaderboardUi);
    field("listView", listView);
    field("isAuto", isAuto);
    field("iconRank", iconRank);
    field("iconBg", iconBg);
}

void LeaderboardUI::Operations(OperationVisitor& operation) {
    operation("UpdateScore", [this] { UpdateScore(); });
    operation("SortByScore", [this] { SortByScore(); });
    operation("SortByScoreUpToDown", [this] { SortByScoreUpToDown(); });
}

// The rows come by value, so the numbering touches this copy and not the caller's list.
std::vector<LeaderboardInfo> LeaderboardUI::OrderList(std::vector<LeaderboardInfo> rows) {
    return Ordered(rows, false);
}

std::vector<LeaderboardInfo> LeaderboardUI::Ordered(std::vector<LeaderboardInfo>& rows,
                                                    bool withOwnBest) {
    const std::vector<size_t> order = Order(rows);
    int rank = 0;
    // Only rows with a score above 0 are numbered; the rest keep the rank they came with and are
    // left out of the result.
    for (const size_t i : order) rows[i].rank = ++rank;
    if (withOwnBest) {
        const std::string userId = Account::User_Id();
        const auto own = std::ranges::find(order, userId, [&](size_t i) { return rows[i].userId; });
        // This must follow the numbering: the place is that of the server's score, so a row in
        // third place stays third whatever the stored best is.
        if (own != order.end()) rows[*own].score = StoredBest();
    }
    std::vector<LeaderboardInfo> ordered;
    for (const size_t i : order) ordered.push_back(rows[i]);
    return ordered;
}

void LeaderboardUI::SortByScore() {
    std::ranges::stable_sort(listdataLeaderboard, std::greater{}, &LeaderboardInfo::score);
    std::erase_if(listdataLeaderboard, [](const LeaderboardInfo& row) { return row.score <= 0; });
    Redraw();
}

void LeaderboardUI::SortByScoreUpToDown() {
    std::ranges::stable_sort(listdataLeaderboard, std::less{}, &LeaderboardInfo::score);
    Redraw();
}

void LeaderboardUI::Start() {
    if (isAuto) ShowData();
}

// Until the answer comes, the first redraw shows the rows of the last one, or with none just the
// player's row with the stored best.
void LeaderboardUI::ShowData() {
    Redraw();
    ServerManager::Instance->GetLeaderBoard(
        {*this,
         [this](int status, const ServerManager::Rows& rows) { Complete(status, rows, false); }},
        true);
}

// Complete draws again itself, so the board ends on the answer whether that comes during the call
// or later.
void LeaderboardUI::UpdateScore() {
    ServerManager::Instance->GetLeaderBoard(
        {*this,
         [this](int status, const ServerManager::Rows& rows) { Complete(status, rows, true); }},
        true);
    Redraw();
}

void LeaderboardUI::Complete(int /*status*/, const std::vector<LeaderboardInfo>& rows,
                             bool withOwnBest) {
    // The rows come from those that the server client holds, and the places and the player's
    // new best are written there too: the next board built from them, before the server is
    // asked again, finds them.
    std::optional<ServerManager::Rows>& held = ServerManager::Instance->leaderboardData;
    // Rows that no longer match the held ones are numbered in a copy, which leaves the held board
    // untouched.
    if (held && SameRows(*held, rows)) {
        listdataLeaderboard = Ordered(*held, withOwnBest);
    } else {
        std::vector<LeaderboardInfo> own = rows;
        listdataLeaderboard = Ordered(own, withOwnBest);
    }
    Redraw();
}

void LeaderboardUI::Redraw() {
    listView->Fill<LeaderboardUIInfo>(
        listdataLeaderboard.size(), [this](LeaderboardUIInfo& row, int i) {
            // The row is looked up in the member list when it is drawn, so a change to that list
            // needs a Redraw to be seen.
            const LeaderboardInfo& entry = listdataLeaderboard.at(i);
            row.SetData({i + 1, entry.userName, entry.score, entry.userId}, iconRank, iconBg);
        });
    UpdateUIMe();
}

void LeaderboardUI::UpdateUIMe() {
    const std::string userId = Account::User_Id();
    // An empty user id is never searched for, as it could match a row that has no id either.
    const auto own = userId.empty()
                         ? listdataLeaderboard.end()
                         : std::ranges::find(listdataLeaderboard, userId, &LeaderboardInfo::userId);
    const bool found = own != listdataLeaderboard.end();
    // The board can raise the stored best but not lower it: a row of 900 over a stored 700 stores
    // 900, while a row of 500 changes nothing.
    if (found && own->score > StoredBest())
        Prefs::SetInt(Config::DATA_HIGH_SCORE, static_cast<int>(own->score));
    // A player without a row gets place -1, shown as dashes, beside the stored best.
    leaderboardUi->SetData(
        {found ? own->rank : -1, Account::User_Name(), found ? own->score : StoredBest(), userId},
        iconRank, iconBg);
}

}  // namespace korvel
