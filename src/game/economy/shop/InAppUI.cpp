/*
 * Loads the offers for gems, coins, tickets and meat, shows them in cells and grants what a cell
 * sells. InAppUI owns the four lists and passes each entry to an InAppInfo, which keeps the cost
 * and value that it will charge and pay. Real-money offers come back from the PurchaseButton's
 * completed signal into BuySucess, while coin offers go from OnClickBuy through the shop's dialog
 * to Buy. Packages and the investment use the same InAppInfo but pay through callbackBuy, which
 * their own views set.
 */
#include "game/economy/shop/InAppUI.h"

#include <utility>

#include "engine/base/Numbers.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Table.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/shop/Shop.h"
#include "game/economy/shop/StarterPack.h"
#include "game/menu/CanvasMenu.h"
#include "platform/Products.h"
#include "platform/PurchaseButton.h"

namespace korvel {
namespace {

struct Offers {
    void Fields(FieldVisitor& field) {
        field("gem", gem);
        field("coin", coin);
        field("ticket", ticket);
        field("meat", meat);
    }

    std::vector<InAppData> gem;
    std::vector<InAppData> coin;
    std::vector<InAppData> ticket;
    std::vector<InAppData> meat;
};

Offers ReadOffers() {
    Offers offers;
    ReadTable("economy/shop/offers", [&](FieldVisitor& field) { offers.Fields(field); });
    return offers;
}

/// The bake reads them, so that an offer that nothing pays for, or that grants nothing, fails it.
const ContentRule offersRead([] { ReadOffers(); });

void Grant(Currency currency, int value) {
    Wallet::Change(currency, value);
    SoundManager::PlayClip(TypeClip::popupclame);
    CanvasMenu::LogMessage(Tr("Success !!"));
}

}  // namespace

void InAppData::Fields(FieldVisitor& field) {
    field("product", product);
    field("cost", cost);
    ReadPositive(field, "value", value);
    // The checks below judge values just read, so they are skipped when the visitor is not
    // reading.
    if (!field.IsReading()) return;
    // An empty product with cost 0 fails, while cost 50 or -1 passes without a product.
    if (product.empty() && cost == 0)
        field.Fail("needs a product, a cost in gems, or -1 for a video");
    if (!product.empty() && !Products::Find(product)) field.Fail("there is no product " + product);
}

void InAppInfo::Fields(FieldVisitor& field) {
    field("typeInApp", typeInApp);
    field("txtCost", txtCost);
    field("txtDes", txtDes);
}

void InAppInfo::Operations(OperationVisitor& operation) {
    operation("OnClickBuy", [this] { OnClickBuy(); });
    operation("BuySucess", [this] { BuySucess(); });
}

void InAppInfo::OnCreate() {
    if (PurchaseButton* purchase = node().GetInChildren<PurchaseButton>())
        purchase->completed.Connect(*this, [this] { BuySucess(); });
}

void InAppInfo::SetData(const InAppData& data) {
    // Cuts the fraction: a coin offer of 2.9 gems is shown and charged as 2, while -1 stays below
    // 0 and marks a free offer.
    cost = static_cast<int>(data.cost);
    value = data.value;
    const std::string gained = "+" + Numbers::N0(value);
    if (cost < 0) {
        txtDes->SetPlainText(gained);
        txtCost->SetTerm("Free");
    } else if (typeInApp == TypeInApp::gem || typeInApp == TypeInApp::ticket ||
               typeInApp == TypeInApp::meat) {
        txtDes->SetPlainText(gained);
        // The store shows the price.
        if (PurchaseButton* purchase = node().GetInChildren<PurchaseButton>())
            purchase->SetProduct(data.product);
    } else if (typeInApp == TypeInApp::coin) {
        txtDes->SetPlainText(gained);
        txtCost->SetPlainText(Numbers::N0(cost));
    } else if (typeInApp == TypeInApp::energy) {
        txtDes->SetPlainText(gained);
        txtCost->SetPlainText(Numbers::General(data.cost));
    }
}

void InAppInfo::OnClickBuy() {
    // Other kinds are not bought by this click; real-money ones are granted when BuySucess runs.
    if (typeInApp != TypeInApp::coin) return;
    // A free offer is paid for by a video, and the video's own dialog grants it.
    if (cost < 0)
        return API::ShowReward({*this, [](bool watched) {
                                    if (watched) CanvasMenu::Ins->CallBackVideo(true);
                                }});
    const std::string coins = Tr("{[N]} coins", {{"N", Numbers::N0(value)}});
    // Nothing is charged yet: Buy runs only if the player says yes, and reads cost and value at
    // that moment.
    CanvasMenu::Screen<Shop>().Confirm(coins, Currency::gem, cost, [this] { Buy(); });
}

void InAppInfo::Buy() {
    // A failed payment ends here, so the coins are granted only once Pay has reported success.
    if (!CanvasMenu::Pay(Currency::gem, cost)) return;
    Grant(Currency::coin, value);
}

void InAppInfo::BuySucess() {
    switch (typeInApp) {
        case TypeInApp::gem: return Grant(Currency::gem, value);
        case TypeInApp::ticket: return Grant(Currency::ticket, value);
        case TypeInApp::meat: return Grant(Currency::meat, value);
        case TypeInApp::starterPack: return StarterPack::Grant();
        case TypeInApp::package:
        case TypeInApp::invertment:
            // Calling an empty std::function throws, so a purchase without a connected view does
            // nothing here.
            if (callbackBuy) callbackBuy();
            return;
        // Coin lands here because Buy pays it; energy and christmas grant nothing either.
        default: return;
    }
}

void InAppUI::Fields(FieldVisitor& field) {
    field("tabInfo", tabInfo);
    field("pages", pages);
    field("listGem", listGem);
    field("listCoin", listCoin);
    field("listTicket", listTicket);
    field("listMeat", listMeat);
}

void InAppUI::Operations(OperationVisitor& operation) {
    operation("OnClickTab", [this](int tab) {
        SoundManager::PlayClip(TypeClip::click);
        OnClickTab(tab);
    });
    operation("UpdateGem", [this] { UpdateGem(); });
    operation("UpdateCoin", [this] { UpdateCoin(); });
}

void InAppUI::OnCreate() {
    Offers offers = ReadOffers();
    dataGem = std::move(offers.gem);
    dataCoin = std::move(offers.coin);
    dataTicket = std::move(offers.ticket);
    dataMeat = std::move(offers.meat);
    Fill();
    // Called directly, so the first tab opens without the click sound that the operation plays.
    OnClickTab(0);
}

void InAppUI::UpdateGem() {
    // Changes the held list and not the table. Fill then passes the new value to the cells, so 100
    // gems are both shown and paid as 400 at the same cost.
    for (InAppData& data : dataGem) data.value *= 4;
    Fill();
}

void InAppUI::UpdateCoin() {
    for (InAppData& data : dataCoin) data.value *= 20;
    Fill();
}

void InAppUI::Fill() {
    const auto fill = [](const std::vector<Ref<InAppInfo>>& cells,
                         const std::vector<InAppData>& data) {
        for (size_t i = 0; i < cells.size(); ++i) {
            // Six cells and four offers leave cells 4 and 5 hidden; offers beyond the cells have
            // no place.
            cells[i]->node().SetActive(i < data.size());
            if (i < data.size()) cells[i]->SetData(data[i]);
        }
    };
    fill(listGem, dataGem);
    fill(listCoin, dataCoin);
    fill(listTicket, dataTicket);
    fill(listMeat, dataMeat);
}

void InAppUI::OnClickTab(int i) {
    for (size_t tab = 0; tab < tabInfo.size(); ++tab) {
        const bool on = static_cast<int>(tab) == i;
        tabInfo[tab]->SetOn(on);
        if (tab < pages.size()) pages[tab]->SetActive(on);
    }
}

REGISTER_COMPONENT(InAppInfo);
REGISTER_COMPONENT(InAppUI);

}  // namespace korvel
