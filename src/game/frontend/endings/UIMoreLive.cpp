/*
 * Trades a rewarded video for a revival. A completed video closes the popup and gives the hero
 * back a share of health, while closing the popup by hand shows the defeat. A video that is broken
 * off changes nothing, so the popup stays open with both choices.
 */
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/publisher/API.h"

namespace korvel {

/// Offers a fallen hero one more life for a watched video.
class UIMoreLive : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("perHp", perHp);
        field("txtOffer", txtOffer);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickYes", [this] { OnClickYes(); });
        operation("OnClickClose", [this] { OnClickClose(); });
    }

private:
    void OnEnable() override { txtOffer->SetParameter("N", std::to_string(perHp)); }

    void OnClickYes() {
        API::ShowReward({*this, [this](bool isComplete) { Complete(isComplete); }});
    }

    void Complete(bool isComplete) {
        if (!isComplete || !IsLive()) return;
        // Marked on the battle screen, which outlasts this popup's closing.
        GameManager::Ins->screen->isRevied = true;
        node().SetActive(false);
        // perHp is a whole percentage, so 10 becomes 0.1. Without the cast the integer division
        // would give 0.
        GameManager::Ins->spawnManager->playerControl->MoreLive(static_cast<float>(perHp) / 100);
    }

    void OnClickClose() {
        node().SetActive(false);
        GameManager::Ins->screen->ShowResult(BattleResult::defeat);
    }

    /// The percentage of full health that comes back.
    int perHp = 10;
    Ref<Text> txtOffer;
};

REGISTER_COMPONENT(UIMoreLive);

}  // namespace korvel
