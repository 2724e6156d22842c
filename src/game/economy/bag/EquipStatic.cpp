/*
 * Runs the equipment page around three pieces of state: the current tab, the selected entry and
 * what the hero wears in that tab's slot. Wearing, using and selling change the stored data and
 * then call `LoadData`, which redraws the slots, the grid, the selection and the sale buttons in
 * that order, as later steps rest on earlier ones. Upgrading and forging pass the selected entry
 * to screens of their own. A sale takes two steps: `StartSelling` offers the ticks, and `Sell` is
 * given the entries to remove.
 */
#include "game/economy/bag/EquipStatic.h"

#include "engine/ui/Toggle.h"
#include "game/core/heroes/HeroesData.h"
#include "game/core/items/ItemInfo.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/BagItem.h"
#include "game/economy/bag/BuySlotITem.h"
#include "game/economy/bag/DetailItemUI.h"
#include "game/economy/bag/GridSlotUI.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/Loadout.h"
#include "game/economy/forge/EquipUpgrade.h"
#include "game/economy/forge/ForgeUI.h"
#include "game/economy/roster/EquipUI.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/Onboarding.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {
namespace {

constexpr int equipmentBadgeOff = 11;

void Enable(Button& button, bool enabled) {
    constexpr float disabledAlpha = 0.5f;
    Extension::HideButton(button, enabled, disabledAlpha);
}

int SkinOf(const DataItemInfo2& weapon) {
    return static_cast<int>(Bag::ItemOf(weapon)->skin);
}

}  // namespace

void EquipStatic::Fields(FieldVisitor& field) {
    field("equipUI", equipUI);
    field("gridSlotUI", gridSlotUI);
    field("detail", detail);
    field("slotInfo", slotInfo);
    field("equipStaticTabs", equipStaticTabs);
    field("btnEquip", btnEquip);
    field("btnUnEquip", btnUnEquip);
    field("btnUpgrade", btnUpgrade);
    field("btnForge", btnForge);
    field("btnUse", btnUse);
    field("btnSellSelect", btnSellSelect);
    field("btnSectAll", btnSectAll);
    field("btnUnSelect", btnUnSelect);
    field("btnSell", btnSell);
    field("introUpgrade", introUpgrade);
    field("introClose", introClose);
}

void EquipStatic::Operations(OperationVisitor& operation) {
    operation("OnClickTab", [this](int tab) { OnClickTab(tab); });
    operation("OnClickEquip", [this] { Wear(true); });
    operation("OnClickUnEquip", [this] { Wear(false); });
    operation("OnUse", [this] { OnUse(); });
    operation("OnClickUpgrade", [this] { OnClickUpgrade(); });
    operation("OnClickForge", [this] { OnClickForge(); });
    operation("OnClickSellSelect", [this] { StartSelling(false); });
    operation("OnClickSelectAll", [this] { StartSelling(true); });
    operation("LoadData", [this] { LoadData(); });
}

void EquipStatic::OnCreate() {
    gridSlotUI->tapped.Connect(*this, [this](const BagItem& cell) { OnClickCell(cell); });
}

void EquipStatic::OnEnable() {
    OnClickTab(currTab);
}

void EquipStatic::OnDisable() {
    introUpgrade->SetActive(false);
    introClose->SetActive(false);
    // Posts only while the dispatcher exists, so it does not matter which of the two goes first.
    if (EventDispatcher::HasInstance())
        EventDispatcher::PostEvent(EventID::notification, equipmentBadgeOff);
}

void EquipStatic::OnClickTab(int tab) {
    // A number outside the range goes to the nearest tab, so 7 opens the potions and -1 the
    // weapons.
    currTab = std::clamp(tab, 0, Bag::tabCount - 1);
    for (int i = 0; i < Bag::tabCount; ++i) equipStaticTabs.at(i)->SetOn(i == currTab);
    // Cleared before `LoadData`, which would otherwise look for the old tab's id in the new one.
    itemSelect.reset();
    LoadData();
    const bool isTutorial = CurrentOnboarding() == Onboarding::menuTutorial;
    // Comes after `LoadData`, because the hint depends on what got selected. It stays away once
    // the pointer to the way back is showing.
    introUpgrade->SetActive(isTutorial && HasEquipmentSelected() && !introClose->IsActiveSelf());
}

void EquipStatic::LoadData() {
    if (!IsLive()) return;
    equipUI->LoadDataHero();
    // Must be set before the next two calls: `View` marks the worn cell by it, and `Select`
    // chooses between the two equip buttons by it.
    curEquip = ShowSlots();
    gridSlotUI->View(currTab, curEquip);
    // Looks the old selection up again by id, which brings in a changed level or star count. An id
    // that no cell holds, as after the last piece is used up, falls back to the first cell.
    Select(itemSelect ? itemSelect->id : 0);
    // Follows the drawing of the grid, since the start buttons are enabled by what the cells now
    // hold.
    ShowSelling(false);
    CanvasMenu::Screen<CampaignMap>().LoadDataHero();
}

/// Gives what the current tab's slot holds.
std::optional<DataItemInfo2> EquipStatic::ShowSlots() {
    std::optional<DataItemInfo2> ofTab;
    HeroInfo& hero = Loadout::SelectedHero();
    // Runs over the three equipment tabs, whose numbers double as slot numbers. On the potion tab
    // none matches, so the result stays empty.
    for (int slot = 0; slot < Bag::potionTab; ++slot) {
        const std::optional<DataItemInfo2> worn = Loadout::Worn(hero, slot);
        ItemCell& cell = *slotInfo.at(slot);
        worn ? cell.ShowEntry(*worn) : cell.ShowEmpty();
        if (slot == currTab) ofTab = worn;
        if (slot == Bag::weaponTab && worn && worn->typeItemDetail == TypeItemDetail::Legendary)
            equipUI->ChangeSkin(SkinOf(*worn));
    }
    return ofTab;
}

void EquipStatic::OnClickCell(const BagItem& cell) {
    // A locked cell holds no entry, so it opens the offer and leaves the selection alone. A tap on
    // an empty unlocked cell does nothing.
    if (cell.IsLocked()) CanvasMenu::Screen<BuySlotITem>().Show();
    if (cell.Entry()) Select(cell.Entry()->id);
}

void EquipStatic::Select(int id) {
    // The grid may settle on another entry than the one asked for, or on none, so everything below
    // goes by its answer.
    itemSelect = gridSlotUI->Select(id);
    detail->Init(itemSelect, currTab == Bag::potionTab);

    // The first test matters: with nothing selected and nothing worn, two empty optionals compare
    // equal, and the button for taking off would appear.
    const bool isWorn = itemSelect && itemSelect == curEquip;
    const bool fits = itemSelect && Loadout::CanWear(Loadout::SelectedHero(), itemSelect->typeItem);
    btnEquip->node().SetActive(!isWorn);
    btnUnEquip->node().SetActive(isWorn);
    Enable(*btnEquip, fits);
    Enable(*btnUnEquip, fits);
    Enable(*btnUpgrade, HasEquipmentSelected());
    Enable(*btnForge, HasEquipmentSelected());
    // `HasEquipmentSelected` is also false when nothing is selected, so the selection has to be
    // tested as well.
    Enable(*btnUse, itemSelect && !HasEquipmentSelected());
}

bool EquipStatic::HasEquipmentSelected() const {
    return itemSelect && itemSelect->typeItem != TypeItem::Potion;
}

void EquipStatic::Wear(bool isWorn) {
    HeroInfo& hero = Loadout::SelectedHero();
    if (!itemSelect || !Loadout::CanWear(hero, itemSelect->typeItem)) return;
    // Stored before `LoadData`, because `ShowSlots` reads the worn pieces back through `Loadout`.
    Loadout::SetWorn(hero, *itemSelect, isWorn);
    if (IsWeapon(itemSelect->typeItem)) equipUI->ChangeSkin(isWorn ? SkinOf(*itemSelect) : 0);
    LoadData();
}

void EquipStatic::OnUse() {
    if (!itemSelect || HasEquipmentSelected()) return;
    // The experience is given before the potion is taken, so a hero who can learn no more does not
    // use one up.
    if (!equipUI->SaveExp(Bag::ItemOf(*itemSelect)->exp)) {
        CanvasMenu::LogMessage("This hero has nothing more to learn");
        return;
    }
    Bag::RemoveItem(itemSelect->id, itemSelect->id2);
    LoadData();
}

void EquipStatic::OnClickUpgrade() {
    if (!HasEquipmentSelected()) return;
    introUpgrade->SetActive(false);
    CanvasMenu::Screen<EquipUpgrade>().Open(*itemSelect);
}

void EquipStatic::OnClickForge() {
    if (HasEquipmentSelected()) CanvasMenu::Screen<ForgeUI>().Open(*itemSelect);
}

// Shows either the two buttons that start a sale or the two nodes that belong to a running one.
// The start buttons are enabled only if some cell can be sold.
void EquipStatic::ShowSelling(bool isSelling) {
    for (Button* start : {btnSellSelect.get(), btnSectAll.get()}) {
        start->node().SetActive(!isSelling);
        Enable(*start, gridSlotUI->HasSellable());
    }
    btnUnSelect->SetActive(isSelling);
    btnSell->SetActive(isSelling);
}

// With `tickAll` every sellable cell starts out ticked, otherwise the ticks are offered unset. The
// next `LoadData` ends the selection, since redrawing a cell clears its tick.
void EquipStatic::StartSelling(bool tickAll) {
    if (!gridSlotUI->HasSellable()) return;
    gridSlotUI->ShowTicks(tickAll);
    ShowSelling(true);
}

DataItem2::Entries EquipStatic::Ticked() const {
    return gridSlotUI->Ticked();
}

void EquipStatic::Sell(const DataItem2::Entries& entries) {
    if (entries.empty()) return;
    for (const DataItemInfo2& entry : entries) Bag::RemoveItem(entry.id, entry.id2);
    // The price is worked out from the entries passed in and not from the bag, so the removal
    // above does not affect it. It counts one piece per entry, just as `RemoveItem` takes out one.
    Wallet::SaveDataCoin(ItemStats::SalePrice(entries));
    SoundManager::PlayClip(TypeClip::popupclame);
    itemSelect.reset();
    LoadData();
}

REGISTER_COMPONENT(EquipStatic);

}  // namespace korvel
