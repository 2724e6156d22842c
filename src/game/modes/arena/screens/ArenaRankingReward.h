#pragma once

#include "engine/scene/Template.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class RecyclingList;
struct ArenaRankRewardDatas;

/// What each final place of a season wins. It only shows; the server pays.
class ArenaRankingReward : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// The tournament's list uses the same popup.
    void ShowList(const ArenaRankRewardDatas& rewards);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RecyclingList> parentAll;
    /// The tournament's rewards instead of the arena's.
    bool isTournament = false;
};

/// One place of the rewards list.
class ArenaRewardUIInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<class Text> txtRank;
    Ref<class GiftStrip> parent;
};

}  // namespace korvel
