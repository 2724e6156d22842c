#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Routine.h"
#include "game/core/items/TypeItem.h"
#include "game/menu/popups/PopupBase.h"
#include "game/modes/daily/TypeDailyGift.h"

namespace korvel {

class Button;
class Image;
class Text;
struct ItemInfo;

/// Runs a marker round the edge of a rectangle, a side at a time.
class GiftMove : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override { Run(Round()); }
    Routine Round();

    float time = 0.7f;
    Ref<Node> imgBound;
};

/// One day of the single-reward calendar, which says what it gives.
class GiftInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(int status, int day, const std::vector<Picture>& iconReward);
    /// An item of the day's kind, of a rarity rolled for each candidate. None without candidates.
    const ItemInfo* DrawItem();

    Ref<Image> imgValue;
    Ref<Text> txtValue;
    int value = 0;
    TypeDailyGift typeDailyGift = TypeDailyGift::coin;
    TypeItem typeItem = TypeItem::WeaponSwood;
    int ratioNormal = 70;
    int ratioRare = 25;
    const ItemInfo* itemInfo = nullptr;

private:
    Ref<Text> txtDay;
    Ref<Node> imgTick;
    Ref<Node> currentPath;
};

/// The single-reward login calendar, on the same days as the gifts' calendar.
class Gift : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refill();
    void OnClickClame();
    void OnClickGet();
    /// Pays the claimed day once, also when the game closes over the claim panel.
    void PayClaimed();

    int totalDay = 15;
    float timeReset = 23;
    std::vector<Ref<GiftInfo>> giftInfo;
    /// Coins, gems, and everything else.
    std::vector<Picture> iconReward;
    Ref<Button> btnClame;
    Ref<Node> popupClame;
    Ref<Image> imgItem;
    Ref<Text> txtValue2;
    bool isInIt = false;
    int claimedDay = -1;
};

}  // namespace korvel
