/*
 * Lists the rewards for each final place, taking the arena's or the tournament's table by a flag
 * set on the component. Enabling the popup shows a banner and fills the list; disabling it hides
 * the banner again.
 */
#include "game/modes/arena/screens/ArenaRankingReward.h"

#include "engine/scene/SceneCall.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/online/rewards/ArenaRankRewardDatas.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/GiftStrip.h"

namespace korvel {

REGISTER_COMPONENT(ArenaRankingReward);
REGISTER_COMPONENT(ArenaRewardUIInfo);

void ArenaRankingReward::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("parentAll", parentAll);
    field("isTournament", isTournament);
}

void ArenaRankingReward::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void ArenaRankingReward::OnEnable() {
    API::ShowBanner();
    PopupBase::OnEnable();
    // The flag is read at each enabling, so one class serves both popups.
    ShowList(isTournament ? ArenaRankRewardDatas::OfTournament() : ArenaRankRewardDatas::OfArena());
}

void ArenaRankingReward::ShowList(const ArenaRankRewardDatas& rewards) {
    // The list is copied into the callback because OnEnable may pass a temporary, which would be
    // gone if a row were filled later.
    parentAll->Fill<ArenaRewardUIInfo>(
        rewards.listReward.size(), [list = rewards.listReward](ArenaRewardUIInfo& row, int index) {
            const ArenaRankRewardData& reward = list.at(index);
            row.txtRank->SetPlainText(reward.rank);
            // A reward may hold several gifts; the flags passed to the strip below are made from
            // the cell count so that each cell has one.
            const GiftCells cells = GiftControl::GetGift(reward.giftCodeData);
            // What a place wins is shown as plain amounts, without a sign.
            row.parent->Show(cells, std::vector<bool>(cells.size(), true));
        });
}

void ArenaRankingReward::OnDisable() {
    // Balances the ShowBanner call in OnEnable.
    API::HideBanner();
    PopupBase::OnDisable();
}

void ArenaRewardUIInfo::Fields(FieldVisitor& field) {
    field("txtRank", txtRank);
    field("parent", parent);
}

}  // namespace korvel
