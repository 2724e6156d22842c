#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// The tournament's screen: its panel, its score board, and the ways to the rewards and the
/// hall of fame. Its pictures serve the board and the season's chest.
class TournamentUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Closed chests by place, and the same opened.
    std::vector<Picture> iconGift;
    std::vector<Picture> iconGiftReward;

private:
    Ref<PopupBase> hallOfFame;
    Ref<PopupBase> tournamentRewardUI;
};

}  // namespace korvel
