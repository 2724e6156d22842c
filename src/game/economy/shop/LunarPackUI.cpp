/*
 * Sells the festival pack in one popup with an offer panel and a claim panel, both filled from the
 * same table. OnCreate loads the goods and connects the purchase, and CompleteBuy pays from that
 * same copy, so the amounts shown are the amounts paid. After paying it swaps the panels, and the
 * claim only plays a sound and closes the popup. ChristmasUI stands apart and lists boosters of
 * the catalogue.
 */
#include "game/economy/shop/LunarPackUI.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Table.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/ItemTable.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/widgets/ItemCell.h"
#include "platform/PurchaseButton.h"

namespace korvel {
namespace {

constexpr const char* table = "economy/shop/festival";

/// The pack's potions are ones that the bag knows.
const ContentRule potionsExist([] {
    const FestivalGoods goods = LoadTable<FestivalGoods>(table);
    // An unknown id would leave the potion cell unfilled in OnCreate, so the content check reports
    // it here.
    if (!LoadItemTable().FindExp(goods.potion.id))
        ContentError(PlaceInTable(table, "potion"), "id", "no such potion");
});

}  // namespace

void FestivalGoods::Fields(FieldVisitor& field) {
    ReadPositive(field, "coin", coin);
    ReadPositive(field, "gem", gem);
    field("potion", potion);
    ReadPositive(field, "stone", stone);
    ReadPositive(field, "ticket", ticket);
}

void LunarPackUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("offer", offer);
    field("complete", complete);
}

void LunarPackUI::Operations(OperationVisitor& operation) {
    operation("OnClame", [this] { OnClame(); });
}

void LunarPackUI::OnCreate() {
    goods = LoadTable<FestivalGoods>(table);
    // The offer and the claim show the same goods, in cells of these names.
    const ItemInfo* potion = DataControl::Ins->dataItem.FindExp(goods.potion.id);
    // Both panels need a Goods node with children named Coins, Gems, Potions, Stones and Tickets,
    // each with an ItemCell, because the lookups are used without a test.
    for (Node* shelf : {offer->Find("Goods"), complete->Find("Goods")}) {
        const auto cell = [&](std::string_view name) -> ItemCell& {
            return *Ref(Ref(shelf)->Find(name))->Get<ItemCell>();
        };
        cell("Coins").ShowCurrency(Currency::coin, goods.coin);
        cell("Gems").ShowCurrency(Currency::gem, goods.gem);
        if (potion) cell("Potions").ShowReward(potion->icon, ItemCell::Times(goods.potion.value));
        cell("Stones").ShowCurrency(Currency::stone, goods.stone);
        cell("Tickets").ShowCurrency(Currency::ticket, goods.ticket);
    }
    if (PurchaseButton* buy = offer->GetInChildren<PurchaseButton>())
        buy->completed.Connect(*this, [this] { CompleteBuy(); });
}

void LunarPackUI::OnEnable() {
    PopupBase::OnEnable();
    // Each opening starts on the offer again, even if the claim panel was up when the popup
    // closed.
    offer->SetActive(true);
    complete->SetActive(false);
}

void LunarPackUI::CompleteBuy() {
    // Paid is paid: the goods do not wait for the claim, which the player might never tap.
    Prefs::SetInt(Config::DATA_CHRISTMAS, 1);
    // Runs after the flag is stored, so a refresh that reads it already finds the pack bought.
    CanvasMenu::Screen<CampaignMap>().RefreshOffers();
    Wallet::Change(Currency::coin, goods.coin);
    Wallet::Change(Currency::gem, goods.gem);
    Stock::SaveExp(goods.potion.id, goods.potion.value);
    Wallet::Change(Currency::stone, goods.stone);
    Wallet::Change(Currency::ticket, goods.ticket);
    API::SetRemoveAds(true);
    API::HideBanner();
    CanvasMenu::Screen<EquipStatic>().LoadData();
    // The panels are swapped last, when the goods have been granted.
    offer->SetActive(false);
    complete->SetActive(true);
}

void LunarPackUI::OnClame() {
    SoundManager::PlayClip(TypeClip::popupclame);
    Hide();
}

void ChristmasUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("lines", lines);
}

void ChristmasUI::OnCreate() {
    const std::vector<DataSkillInfo>& boosters = DataControl::Ins->dataItem.listSkillItem;
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->node().SetActive(i < boosters.size());
        if (i < boosters.size())
            lines[i]->SetTerm("+10 Boosster {[NAME]}", {{"NAME", Tr(boosters[i].nameItem)}});
    }
}

REGISTER_COMPONENT(LunarPackUI);
REGISTER_COMPONENT(ChristmasUI);

}  // namespace korvel
