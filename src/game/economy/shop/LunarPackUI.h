#pragma once

#include "game/economy/shop/CanvasBigSale.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Text;

/// What the festival pack brings: the table `economy/shop/festival`.
struct FestivalGoods {
    void Fields(FieldVisitor& field);

    int coin = 0;
    int gem = 0;
    BigSaleData::Potion potion;
    int stone = 0;
    int ticket = 0;
};

/// The festival pack, on offer for the first twenty days: coins, gems, potions, stones, tickets
/// and no more ads, for one purchase.
class LunarPackUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Pays out as soon as the purchase completes, and then shows what it brought.
    void CompleteBuy();
    void OnClame();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Node> offer;
    /// The claim panel.
    Ref<Node> complete;
    FestivalGoods goods;
};

/// An older festival pack of boosters. Nothing offers it.
class ChristmasUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;

    /// A line for each of the first boosters of the catalogue, beside their icons.
    std::vector<Ref<Text>> lines;
};

}  // namespace korvel
