/*
 * Runs the shop popup, whose tabs share four groups of content. Opening the shop, a tap on a tab
 * and ShowPacks all end in OnClickTab, which sets the toggles and groups and then posts an event
 * that names the item list to show. Purchases ask for consent through Confirm, which hands them to
 * the one dialog.
 */
#include "game/economy/shop/Shop.h"

#include <algorithm>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Toggle.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/shop/InAppUI.h"
#include "game/economy/shop/ShopDialog.h"
#include "game/economy/shop/ShopItemUI.h"
#include "game/economy/shop/ShopSkillUI.h"
#include "game/menu/Onboarding.h"

namespace korvel {
namespace {

/// What `EventID::UpdateUiShop` says for each tab: the item list that it shows, if any.
constexpr int tabIds[] = {-1, 0, 1, 2, 4, 5};

/// The group that each tab shows.
constexpr int groupOfTab[] = {0, 1, 1, 1, 2, 3};

}  // namespace

void Shop::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("tabShop", tabShop);
    field("parentGrid", parentGrid);
    field("dialogBuy", dialogBuy);
    field("gridItem", gridItem);
    field("shopSkillUI", shopSkillUI);
    field("UIInApp", UIInApp);
    field("txtWarningSkill", txtWarningSkill);
    field("parentCircleHero", parentCircleHero);
    field("introShop", introShop);
}

void Shop::Operations(OperationVisitor& operation) {
    operation("OnClickTab", [this](int tab) { OnClickTab(tab, true); });
    operation("OpenTab", [this](int tab) {
        Show();
        OnClickTab(tab, true);
    });
}

void Shop::OnEnable() {
    PopupBase::OnEnable();
    // An opening starts on the heroes, so OpenTab and ShowPacks choose their tab after Show, or
    // this would override it.
    OnClickTab(heroTab, false);
    introShop->SetActive(CurrentOnboarding() == Onboarding::menuTutorial);
}

void Shop::OnClickTab(int i, bool isSound) {
    // With six toggles, 9 becomes 5 and -1 becomes 0. currTab indexes tabIds and groupOfTab, so a
    // further toggle needs an entry in both.
    currTab = std::clamp(i, 0, static_cast<int>(tabShop.size()) - 1);
    if (isSound) SoundManager::PlayClip(TypeClip::click);
    for (size_t tab = 0; tab < tabShop.size(); ++tab)
        tabShop[tab]->SetOn(static_cast<int>(tab) == currTab);
    for (size_t group = 0; group < parentGrid.size(); ++group)
        parentGrid[group]->SetActive(static_cast<int>(group) == groupOfTab[currTab]);
    parentCircleHero->SetActive(currTab == weaponTab);
    // Posted last, when currTab and the groups are set. Tab 2 sends 1, and the heroes send -1 for
    // no list.
    EventDispatcher::PostEvent(EventID::UpdateUiShop, tabIds[currTab]);
}

void Shop::ShowPacks(int subTab, bool playClick) {
    Show();
    OnClickTab(inAppTab, playClick);
    UIInApp->OnClickTab(subTab);
}

void Shop::Confirm(const std::string& name, Currency currency, int64_t price,
                   std::function<void()> purchase) {
    dialogBuy->SetCallBack(name, currency, price, std::move(purchase));
}

void Shop::WarningSkill() {
    txtWarningSkill->SetActive(true);
}

REGISTER_COMPONENT(Shop);

}  // namespace korvel
