/*
 * Lets a screen's markup put a fixed good into the ItemCell on the same node. OnCreate turns the
 * field that is set into a currency, item, booster or potion shown in the cell. Currency amounts
 * come straight from the markup, while items, boosters and potions are looked up in the catalogue.
 */
#include "engine/scene/Component.h"
#include "game/core/DataControl.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {

/// Fills the `ItemCell` on its node with a fixed good, for the screens that show what a pack holds:
///     <ItemCellShows item="1001" rarity="Rare"/>  <ItemCellShows coin="5000"/>
class ItemCellShows : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("coin", coin);
        field("gem", gem);
        field("stone", stone);
        field("ticket", ticket);
        field("item", item);
        field("rarity", rarity);
        field("booster", booster);
        field("potion", potion);
        field("count", count);
    }

    std::string Problem() const override {
        // OnCreate dereferences the cell without a test and relies on this condition.
        return node().Get<ItemCell>() ? "" : "needs an ItemCell on its node";
    }

private:
    void OnCreate() override {
        ItemCell& cell = *node().Get<ItemCell>();
        const DataItem& catalogue = DataControl::Ins->dataItem;
        const std::string times = ItemCell::Times(count);
        // The tests are separate, so with two goods set both are written to the same cell, in this
        // order.
        if (coin > 0) cell.ShowCurrency(Currency::coin, coin);
        if (gem > 0) cell.ShowCurrency(Currency::gem, gem);
        if (stone > 0) cell.ShowCurrency(Currency::stone, stone);
        if (ticket > 0) cell.ShowCurrency(Currency::ticket, ticket);
        if (const ItemInfo* found = item > 0 ? catalogue.FindItem(item, rarity) : nullptr)
            cell.ShowItem(*found);
        if (const DataSkillInfo* found = booster >= 0 ? catalogue.FindBoster(booster) : nullptr)
            cell.ShowReward(found->icon, times, TypeItemDetail::Rare);
        if (const ItemInfo* found = potion >= 0 ? catalogue.FindExp(potion) : nullptr)
            cell.ShowReward(found->icon, times);
    }

    int coin = 0;
    int gem = 0;
    int stone = 0;
    int ticket = 0;
    int item = 0;
    TypeItemDetail rarity = TypeItemDetail::Normal;
    // -1 means not set, because 0 counts as an id here; an item uses 0 for that.
    int booster = -1;
    int potion = -1;
    // Used for boosters and potions only; currencies carry their own amount.
    int count = 1;
};

REGISTER_COMPONENT(ItemCellShows);

}  // namespace korvel
