/*
 * Draws one board row, for a listed player or for the player's fixed row, from plain data and
 * three picture lists owned by the caller. Place picks the medal and background, rank picks the
 * icon, and a picture list that is empty leaves the image as it was.
 */
#include "game/modes/arena/screens/ArenaLeaderboardInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace korvel {
namespace {

// Clamps instead of failing: in a list of 4, index 7 gives the last picture and -1 the first. Null
// means only that the list is empty.
const Picture* Entry(const std::vector<Picture>& pictures, int index) {
    if (pictures.empty()) return nullptr;
    return &pictures[std::clamp(index, 0, static_cast<int>(pictures.size()) - 1)];
}

}  // namespace

REGISTER_COMPONENT(ArenaLeaderboardInfo);

std::string WinRateText(int totalWin, int totalMatch) {
    if (totalMatch <= 0) return "100%";
    const float rate = static_cast<float>(totalWin) / static_cast<float>(totalMatch) * 100;
    // Rounds to the nearest percent, so 2 wins in 3 matches read 67%.
    return fmt::format("{}%", std::lround(rate));
}

void ArenaLeaderboardInfo::Fields(FieldVisitor& field) {
    field("txtName", txtName);
    field("txtScore", txtScore);
    field("txtIndex", txtIndex);
    field("imgIndex", imgIndex);
    field("txtWinRate", txtWinRate);
    field("imgRank", imgRank);
    field("imgBg", imgBg);
    field("isMe", isMe);
}

void ArenaLeaderboardInfo::SetData(const LeaderboardArenaUIInfoData& data,
                                   const std::vector<Picture>& iconIndex,
                                   const std::vector<Picture>& iconRank,
                                   const std::vector<Picture>& iconBg) {
    const bool podium = data.index >= 1 && data.index <= 3;
    // Set on every call, as a reused row may still show the medal of another place. The player's
    // own row shows none, even in the first three.
    imgIndex->node().SetActive(!isMe && podium);
    if (podium) {
        if (const Picture* medal = Entry(iconIndex, data.index - 1)) imgIndex->image = *medal;
    }
    // Places 1 to 3 use backgrounds 0 to 2; place 4 and beyond, and -1 for unlisted, share the one
    // at index 3.
    if (const Picture* bg = Entry(iconBg, podium ? data.index - 1 : 3)) imgBg->image = *bg;
    if (const Picture* icon = Entry(iconRank, data.rank - 1)) imgRank->image = *icon;

    leaderboardUiInfoData = data;
    txtIndex->SetText(data.index < 0 ? "---" : std::to_string(data.index));
    txtScore->SetText(std::to_string(data.score));
    txtName->SetPlainText(data.name);
    txtWinRate->SetText(WinRateText(data.totalWin, data.totalMatch));
}

}  // namespace korvel
