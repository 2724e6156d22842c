#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/online/protocol/Records.h"

namespace korvel {

class Image;
class RecyclingList;
class Text;

/// One row of the season's score board, or the player's own.
class LeaderboardUIInfo : public Component {
public:
    struct Data {
        /// The place shown; -1 for a player who has no row.
        int index = -1;
        std::string name;
        int64_t score = 0;
        std::string userId;
    };

    void Fields(FieldVisitor& field) override;

    void SetData(const Data& data, const std::vector<Picture>& iconRank,
                 const std::vector<Picture>& iconBg);

private:
    Ref<Text> txtName;
    Ref<Text> txtScore;
    Ref<Text> txtIndex;
    Ref<Image> imgIndex;
    Ref<Image> imgBg;
    bool isMe = false;
};

/// The season's survival scores, best first, and the player's own below them.
class LeaderboardUI : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Best first, keeping ties in the server's order, without scores of 0, numbered from 1.
    static std::vector<LeaderboardInfo> OrderList(std::vector<LeaderboardInfo> rows);

    void ShowData();
    /// After a run: the stored best counts as the player's score until the board comes again.
    void UpdateScore();
    /// Best first without empty scores, or lowest first with everyone; the places stay.
    void SortByScore();
    void SortByScoreUpToDown();

private:
    void Start() override;

    /// Numbers `rows` in place and gives them in order; `withOwnBest`, the player's row takes the
    /// stored best score, without ordering again.
    static std::vector<LeaderboardInfo> Ordered(std::vector<LeaderboardInfo>& rows,
                                                bool withOwnBest);

    void Complete(int status, const std::vector<LeaderboardInfo>& rows, bool withOwnBest);
    void Redraw();
    void UpdateUIMe();

    Ref<LeaderboardUIInfo> leaderboardUi;
    Ref<RecyclingList> listView;
    bool isAuto = false;
    /// Medals of the first three places.
    std::vector<Picture> iconRank;
    /// Backgrounds of the first three places, and of the rest.
    std::vector<Picture> iconBg;

    std::vector<LeaderboardInfo> listdataLeaderboard;
};

}  // namespace korvel
