#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "game/menu/popups/PopupBase.h"
#include "game/modes/daily/FreeRewardData.h"

namespace korvel {

class Button;
class Image;
class Text;

/// One reward of a row.
class FreeRewardItemUI : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(const Picture& icon, int value, TypeDailyGift typeDaily);

private:
    Ref<Image> iconReward;
    Ref<Text> txtReward;
};

/// One row of free rewards: locked, counting down, claimable by a video, or claimed.
class FreeRewardRowUI : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(int rowId, std::function<void(int)> onClaim, float time);
    void CheckNext();
    /// While the row counts down, what is left of it is kept for the next showing.
    void SaveCountdown() const;

    Ref<Text> txtTitle;
    Ref<Node> content;

private:
    void Update() override;
    void OnclickFree();
    bool IsCounting() const;

    int id = 0;
    Ref<Button> btnFree;
    Ref<Text> txtTime;
    std::function<void(int)> callback;
    float timer = 0;
    float timeDelay = 0;
};

/// Five rows of rewards that a video pays, once a day each.
class FreeRewardUI : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void LoadData();
    void CallbackFree(int row);

    Template itemChild;
    Template itemParent;
    Ref<Node> contentRows;
    int maxChild = 5;
    FreeRewardData rewardData;
    std::vector<Ref<FreeRewardRowUI>> rows;
};

/// After a free offer's video: the coins that it gives.
class DialogWatchVideo : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    /// Coins, whatever the name says.
    int gem = 0;
};

}  // namespace korvel
