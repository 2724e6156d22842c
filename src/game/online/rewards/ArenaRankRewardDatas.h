#pragma once

#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

struct ArenaRankRewardData {
    void Fields(FieldVisitor& field) {
        field("rank", rank);
        field("giftCodeData", giftCodeData);
    }

    /// The places that win it, as shown: "1", "4-10", "21+".
    std::string rank;
    GiftCodeInfor giftCodeData;
};

/// What each place wins when a season ends. The screens show it and the server pays it.
struct ArenaRankRewardDatas {
    static ArenaRankRewardDatas OfArena();
    static ArenaRankRewardDatas OfTournament();

    void Fields(FieldVisitor& field) { field("listReward", listReward); }

    /// That of the last row which begins at or before the place.
    GiftCodeInfor ForPlace(int place) const;

    std::vector<ArenaRankRewardData> listReward;
};

}  // namespace korvel
