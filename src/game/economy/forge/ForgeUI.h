#pragma once

#include <vector>

#include "game/core/items/DataItem2.h"
#include "game/core/items/EpItemData.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class ItemCard;
class ItemCell;
class StatTable;
class Text;

/// Tries, for coins and stones, to add a star to a piece of equipment.
class ForgeUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Open(const DataItemInfo2& equipment);

private:
    enum class Roll { none, undecided, won, lost };

    void OnDisable() override;
    void OnBackground(bool away) override;

    void Init();
    void ShowSpecial(const EpWeaponData& row);
    /// The row shows this many stars, and no empty places.
    static void ShowStars(const Node& row, int shown);
    bool IsMax() const { return entry.star >= MaxStars(entry.typeItemDetail); }
    bool CanPay() const;

    void OnForge();
    Routine PlayRoll();
    /// Decides the roll that has been paid for, and saves its star or its refund.
    void Settle();
    void ShowResult();
    void EndRoll();

    Ref<ItemCard> card;
    Ref<StatTable> stats;
    Ref<Node> starsCurrent;
    Ref<Node> starsRate;
    Ref<Text> txtStone;
    Ref<Text> txtCoin;
    Ref<Text> txtRate;
    Ref<Text> txtSpecial;
    Ref<Button> btnForge;
    /// All that is about the next attempt; `txtMax` replaces it when there is none.
    std::vector<Ref<Node>> nextAttempt;
    Ref<Node> txtMax;

    Ref<Node> result;
    Ref<ItemCell> workpiece;
    Ref<Node> process;
    Ref<Node> txtSuccess;
    Ref<Node> txtFail;
    Ref<Text> txtRefund;

    DataItemInfo2 entry;
    ForgeAttempt attempt;
    Roll roll = Roll::none;
};

}  // namespace korvel
