/*
 * On enabling, copies the selected bag entry into offered and fills the cell, the facts and the
 * price from it. The sell click hands that same list to EquipStatic, so the price on display and
 * the sale concern one entry even if the selection changes in between. The list has one element at
 * most; it is a list because Sell and SalePrice both take one.
 */
#include "engine/base/Numbers.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/items/ItemInfo.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/ItemCard.h"
#include "game/economy/bag/ItemStats.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/popups/PopupBase.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {
namespace {

// The label is translated here, while the value goes in as given; a caller translates it first
// where needed, as FactsOf does for name and class.
std::string Fact(std::string_view label, const std::string& value) {
    return Tr(label) + "  <color=#00FF34FF>" + value + "</color>";
}

std::string FactsOf(const DataItemInfo2& entry) {
    const HeroStats stats = ItemStats::At(entry, entry.level);
    return Fact("Name", Tr(Bag::ItemOf(entry)->nameItem)) + "\n" +
           Fact("Class:", Tr(GradeTerm(entry.typeItemDetail))) + "\n" +
           Fact("Damage:", Numbers::F0(stats.attack)) + "\n" + Fact("Hp:", Numbers::F0(stats.hp)) +
           "\n" + Fact("Crit Damage:", Numbers::F0(stats.critHit)) + "\n" +
           Fact("sale.critRate", Numbers::F0(stats.critRate));
}

}  // namespace

/// Sells the entry that is selected in the bag, by itself.
class SellItemUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("cell", cell);
        field("txtFacts", txtFacts);
        field("txtCost", txtCost);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickSell", [this] { OnClickSell(); });
    }

private:
    void OnEnable() override {
        PopupBase::OnEnable();
        // Cleared before the selection is tested, so that with nothing selected a click passes on
        // an empty list and not the entry of the last opening.
        offered.clear();
        const std::optional<DataItemInfo2>& entry = CanvasMenu::Screen<EquipStatic>().Selected();
        if (!entry) return;
        offered = {*entry};
        cell->ShowEntry(*entry);
        txtFacts->SetText(FactsOf(*entry));
        txtCost->SetText(Config::ColorGold + std::to_string(ItemStats::SalePrice(offered)) +
                         Config::ColorClose);
    }

    void OnClickSell() {
        CanvasMenu::Screen<EquipStatic>().Sell(offered);
        Hide();
    }

    Ref<ItemCell> cell;
    Ref<Text> txtFacts;
    Ref<Text> txtCost;
    DataItem2::Entries offered;
};

REGISTER_COMPONENT(SellItemUI);

}  // namespace korvel
