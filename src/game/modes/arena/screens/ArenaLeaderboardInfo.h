#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;
class Text;

/// What a row of the arena's board shows.
struct LeaderboardArenaUIInfoData {
    /// From 1; -1 for a player who is not on the board.
    int index = -1;
    std::string userId;
    std::string name;
    int64_t score = 0;
    int rank = 0;
    int totalWin = 0;
    int totalMatch = 0;
};

/// One row of the arena's board, or the player's own.
class ArenaLeaderboardInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Medals of the first three places, rank icons, and backgrounds of those places and the rest.
    void SetData(const LeaderboardArenaUIInfoData& data, const std::vector<Picture>& iconIndex,
                 const std::vector<Picture>& iconRank, const std::vector<Picture>& iconBg);

    LeaderboardArenaUIInfoData leaderboardUiInfoData;

private:
    Ref<Text> txtName;
    Ref<Text> txtScore;
    Ref<Text> txtIndex;
    Ref<Image> imgIndex;
    Ref<Text> txtWinRate;
    Ref<Image> imgRank;
    Ref<Image> imgBg;
    bool isMe = false;
};

/// "100%" for no matches.
std::string WinRateText(int totalWin, int totalMatch);

}  // namespace korvel
