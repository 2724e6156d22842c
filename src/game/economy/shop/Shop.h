#pragma once

#include <functional>
#include <vector>

#include "game/core/heroes/HeroType.h"
#include "game/menu/popups/PopupBase.h"
#include "game/menu/store/PackShop.h"
#include "game/menu/store/Wallet.h"

namespace korvel {

class InAppUI;
class ShopDialog;
class ShopItemUI;
class ShopSkillUI;
class Toggle;

/// The shop: heroes, weapons, armour, amulets, boosters and offers, a tab each.
class Shop : public PopupBase, public PackShop {
public:
    static constexpr int heroTab = 0;
    static constexpr int weaponTab = 1;
    static constexpr int boosterTab = 4;
    static constexpr int inAppTab = 5;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickTab(int i, bool isSound);
    void ShowPacks(int subTab, bool playClick) override;
    /// Asks whether to buy the thing at the price, and runs `purchase` on yes.
    void Confirm(const std::string& name, Currency currency, int64_t price,
                 std::function<void()> purchase);
    void WarningSkill();

    int CurrentTab() const { return currTab; }
    /// The hero whose weapons the weapon tab lists; set by the roster.
    HeroType heroTypeSelect = HeroType::None;

private:
    void OnEnable() override;

    std::vector<Ref<Toggle>> tabShop;
    /// Roster, item lists, boosters, offers.
    std::vector<Ref<Node>> parentGrid;
    Ref<ShopDialog> dialogBuy;
    Ref<ShopItemUI> gridItem;
    Ref<ShopSkillUI> shopSkillUI;
    Ref<InAppUI> UIInApp;
    Ref<Node> txtWarningSkill;
    /// The heroes whose weapons the weapon tab can list.
    Ref<Node> parentCircleHero;
    Ref<Node> introShop;
    int currTab = heroTab;
};

}  // namespace korvel
