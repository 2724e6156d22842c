#pragma once

#include "engine/scene/Template.h"
#include "game/menu/popups/PopupBase.h"
#include "game/modes/arena/ArenaShopDatas.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

class Button;
class ItemCell;
class Text;

/// The question before a good is bought.
class ArenaAskBuy : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Replaces the action that waits for a yes.
    void Show(const GiftCells& good, const std::string& count, const std::string& cost,
              Action onBuy);

private:
    Ref<ItemCell> imgItem;
    Ref<Text> txtCost;
    Ref<Text> txtCount;
    Action buy;
};

/// One good of the war-coin shop.
class ArenaShopUIInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Init(const ArenaShopData& good, Ref<ArenaAskBuy> ask);
    void OnClickBuy();
    /// Takes the price, and grants the good if the balance covered it.
    void OnCompleteBuy();

private:
    Ref<ItemCell> imgItem;
    Ref<Text> txtCost;
    Ref<Text> txtCount;
    Ref<Button> btnBuy;
    ArenaShopData data;
    Ref<ArenaAskBuy> arenaAsk;
};

/// Spends war coins on the goods of a table.
class ArenaShop : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;

    Ref<Node> parent;
    Template cell;
    Ref<ArenaAskBuy> arenaAsk;
    bool isBuilt = false;
};

}  // namespace korvel
