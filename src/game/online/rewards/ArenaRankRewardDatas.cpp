/*
 * Loads the reward tables of the arena and the tournament and picks the reward for a place.
 */
#include "game/online/rewards/ArenaRankRewardDatas.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "game/core/toolbox/Texts.h"

namespace korvel {
namespace {

const ContentRule seasonRewardsRead([] {
    ArenaRankRewardDatas::OfArena();
    ArenaRankRewardDatas::OfTournament();
});

}  // namespace

ArenaRankRewardDatas ArenaRankRewardDatas::OfArena() {
    return LoadTable<ArenaRankRewardDatas>("online/arena-rewards");
}

ArenaRankRewardDatas ArenaRankRewardDatas::OfTournament() {
    return LoadTable<ArenaRankRewardDatas>("online/tournament-rewards");
}

GiftCodeInfor ArenaRankRewardDatas::ForPlace(int place) const {
    GiftCodeInfor reward;
    for (const ArenaRankRewardData& row : listReward) {
        // Only the start of a range is compared, so rows must be in ascending order. With "1",
        // "4-10" and "21+", place 7 passes the first two and gets the second. No match leaves the
        // reward empty.
        if (Extension::ConvertStringToInt(row.rank) <= place) reward = row.giftCodeData;
    }
    return reward;
}

}  // namespace korvel
