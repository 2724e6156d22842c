#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/items/DataItem2.h"

namespace korvel {

class BagItem;
class Button;
class DetailItemUI;
class EquipUI;
class GridSlotUI;
class ItemCell;
class Toggle;

/// The equipment page of the hero screen: the hero's three slots, the bag, and all that can be done
/// with the selected entry.
class EquipStatic : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickTab(int tab);
    /// Redraws the page, the hero and the map's view of the hero from the save files, and ends any
    /// sale selection. The selected entry stays so. A hidden page catches up when it opens.
    void LoadData();

    int CurrentTab() const { return currTab; }
    /// None while the tab is empty.
    const std::optional<DataItemInfo2>& Selected() const { return itemSelect; }
    /// What the sale selection holds.
    DataItem2::Entries Ticked() const;
    /// Sells one of each, and selects the first cell.
    void Sell(const DataItem2::Entries& entries);

    /// Ends the tutorial's visit by pointing at the way back.
    void ShowIntroClose() { introClose->SetActive(true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<DataItemInfo2> ShowSlots();
    void OnClickCell(const BagItem& cell);
    void Select(int id);
    void ShowSelling(bool isSelling);
    void StartSelling(bool tickAll);
    bool HasEquipmentSelected() const;

    void Wear(bool isWorn);
    void OnUse();
    void OnClickUpgrade();
    void OnClickForge();

    Ref<EquipUI> equipUI;
    Ref<GridSlotUI> gridSlotUI;
    Ref<DetailItemUI> detail;
    std::vector<Ref<ItemCell>> slotInfo;
    std::vector<Ref<Toggle>> equipStaticTabs;
    Ref<Button> btnEquip;
    Ref<Button> btnUnEquip;
    Ref<Button> btnUpgrade;
    Ref<Button> btnForge;
    Ref<Button> btnUse;
    Ref<Button> btnSellSelect;
    Ref<Button> btnSectAll;
    Ref<Node> btnUnSelect;
    Ref<Node> btnSell;
    Ref<Node> introUpgrade;
    Ref<Node> introClose;

    int currTab = 0;
    std::optional<DataItemInfo2> itemSelect;
    /// What the hero wears of the current tab.
    std::optional<DataItemInfo2> curEquip;
};

}  // namespace korvel
