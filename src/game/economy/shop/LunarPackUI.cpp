#include "game/economy/shop/LunarPackUI.h"

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "game/core/Config.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "platform/PurchaseButton.h"

namespace korvel {
namespace {

constexpr int coins = 5000;
constexpr int gems = 50;
constexpr int potionId = 2;
constexpr int potions = 10;
constexpr int stones = 50;
constexpr int tickets = 15;

}  // namespace

void LunarPackUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("offer", offer);
    field("complete", complete);
}

void LunarPackUI::Operations(OperationVisitor& operation) {
    operation("OnClame", [this] { OnClame(); });
}

void LunarPackUI::OnCreate() {
    if (PurchaseButton* buy = offer->GetInChildren<PurchaseButton>())
        buy->completed.Connect(*this, [this] { CompleteBuy(); });
}

void LunarPackUI::OnEnable() {
    PopupBase::OnEnable();
    offer->SetActive(true);
    complete->SetActive(false);
}

void LunarPackUI::CompleteBuy() {
    // Paid is paid: the goods do not wait for the claim, which the player might never tap.
    Prefs::SetInt(Config::DATA_CHRISTMAS, 1);
    CanvasMenu::Screen<CampaignMap>().RefreshOffers();
    Wallet::Change(Currency::coin, coins);
    Wallet::Change(Currency::gem, gems);
    Stock::SaveExp(potionId, potions);
    Wallet::Change(Currency::stone, stones);
    Wallet::Change(Currency::ticket, tickets);
    API::SetRemoveAds(true);
    API::HideBanner();
    CanvasMenu::Screen<EquipStatic>().LoadData();
    offer->SetActive(false);
    complete->SetActive(true);
}

void LunarPackUI::OnClame() {
    SoundManager::PlayClip(TypeClip::popupclame);
    Hide();
}

REGISTER_COMPONENT(LunarPackUI);
REGISTER_COMPONENT(ChristmasUI);

}  // namespace korvel
