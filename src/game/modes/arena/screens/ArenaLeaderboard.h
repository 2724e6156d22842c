#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"

namespace korvel {

class ArenaLeaderboardInfo;
class RecyclingList;

/// The lobby's main panel: the ranked players by rating, and a fixed row for the player. Its
/// answers tell the lobby the player's own record.
class ArenaLeaderboard : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// With the lobby's buttons.
    void Show();
    /// With the lobby's buttons.
    void OnClose();

    /// Sorted by rating, highest first, keeping the server's order among equals, unranked left
    /// out.
    static std::vector<LeaderboardArenaInfo> OrderList(std::vector<LeaderboardArenaInfo> rows);

    /// Asks for the board again, and meanwhile redraws what it holds.
    void UpdateScore();
    /// By rank, highest first and without the unranked, or lowest first with everyone.
    void SortByScore();
    void SortByScoreUpToDown();

    /// A rating kept in the preferences for the board's refresh. Nothing in the game stores a first
    /// one: while it is 0 the refresh shows the server's rating.
    static int CurrentElo();
    static void SetCurrentElo(int elo);
    /// The player's rating on the board, or the stored one when the player is not on it.
    float GetMeScore() const;

    /// The answer just arrived: the lobby shows the player's rank.
    Signal<> ownRecordKnown;

private:
    void OnEnable() override;

    void CompleteLoadLeaderboard(int status, const std::vector<LeaderboardArenaInfo>& rows,
                                 const std::optional<LeaderboardArenaInfo>& own);
    void CompleteLoadLeaderboardUpdateScore(int status,
                                            const std::vector<LeaderboardArenaInfo>& rows,
                                            const std::optional<LeaderboardArenaInfo>& own);
    void UpdateUIMe();
    void Redraw();

    Ref<ArenaLeaderboardInfo> leaderboardUi;
    Ref<RecyclingList> listView;
    std::vector<Ref<Node>> listButton;
    /// Medals of the first three places.
    std::vector<Picture> iconRank;
    /// Backgrounds of the first three places, and of the rest.
    std::vector<Picture> iconBg;

    std::vector<LeaderboardArenaInfo> listdataLeaderboard;
    std::vector<Picture> rankIcons;
};

}  // namespace korvel
