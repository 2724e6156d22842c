#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneCall.h"

namespace korvel {

class Image;
class Text;
class Toggle;
struct DataSkillInfo;

/// One booster on offer: bought for gems, or the first one free for a video, and ticked for the
/// next battle.
class ShopSkillInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void SetItemData(const DataSkillInfo& booster, int id);
    bool IsTicked() const { return isTick; }

    static int GetCountBosster(int id);
    /// Never below none.
    static void SetCountBosster(int id, int num);
    /// Forgets whether this booster was ticked, as a battle does.
    void ResetValue();

private:
    void UpdateDataBuy();
    void CheckFirst();
    void OnClickBuy();
    void OnClickVideo();
    void CompleteVideo(bool watched);
    void OnClickTick();

    Ref<Text> txtName;
    Ref<Image> imgIcon;
    Ref<Text> txtDescript;
    Ref<Node> btnGem;
    Ref<Node> btnVideo;
    Ref<Text> txtCost;
    Ref<Toggle> btnTick;
    Ref<Text> txtCount;
    bool isTick = false;
    int cost = 0;
    int id = 0;
};

/// The booster tab: a cell for each booster, of which three at most are ticked.
class ShopSkillUI : public Component {
public:
    static constexpr int mostTicked = 3;

    void Fields(FieldVisitor& field) override {
        field("listSkill", listSkill);
        field("onHide", onHide);
    }

    int FindTicked() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ShopSkillInfo>> listSkill;
    /// So that the pre-level screen shows the new ticks.
    SceneCall onHide;
};

}  // namespace korvel
