#pragma once

#include <optional>
#include <vector>

#include "game/frontend/endings/BattlePopup.h"
#include "game/modes/campaign/Victory.h"

namespace korvel {

class ArenaResult;
class Button;
class DetailItemWin;
class ExperienceBar;
class HeroFigure;
class ItemCollectInfo;

/// The victory screen. A level is settled as it opens, shown piece by piece, and credited when the
/// screen goes, however that comes about.
class Win : public BattlePopup {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;
    std::string Problem() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenCampaign();
    void ResetCampaignPanel();
    Routine ShowStar();
    Routine ShowCoins();
    Routine ShowItem();
    void CountCoins(int64_t from, std::string prefix);
    void ViewSlotItem();

    void OpenDetail(int index);
    void SellItem(int index);
    void OnClickReward();
    void DoubleReward();
    void OnClickBtnReplay();
    void SetClick(bool interactable);

    Ref<Node> parentCampaign;
    Ref<ArenaResult> parentArena;
    std::vector<Ref<Node>> star;
    Ref<HeroFigure> figure;
    Ref<ExperienceBar> experience;
    Ref<Text> txtMaxHit;
    Ref<Text> txtCoin;
    Ref<Text> txtGem;
    Ref<Text> txtStone;
    Ref<Button> btnReward;
    std::vector<Ref<ItemCollectInfo>> listItemCollect;
    Ref<Node> noItems;
    Ref<Node> txtWarning;
    Ref<DetailItemWin> detail;
    /// Home, Replay and Next.
    std::vector<Ref<Button>> exits;

    /// Only while a campaign victory is on show.
    std::optional<Victory> victory;
    int freeSlots = 0;
};

}  // namespace korvel
