#pragma once

#include "engine/scene/SceneCall.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// The choice between the campaign, the arena and the tournament. The last two need a network and
/// a login, and other screens go through it to reach them.
class ModeUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickModeCampaign();
    void OnClickModePVP(bool isShowShop);
    void OnClickModeTouranment();
    /// The way into the tournament.
    void CheckLogin();

private:
    void Enter(const SceneCall& showScreen, Action afterLogin);

    Ref<Node> selectLevelGo;
    SceneCall showArena;
    SceneCall showArenaShop;
    SceneCall showTournament;
};

}  // namespace korvel
