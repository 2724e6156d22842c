/*
 * Reads the sale's offers from a table, shows them in cells and pays out a completed purchase.
 * Each time CanvasBigSale is enabled it reads the table again and gives offer i to the UIBigSale
 * at place i, which keeps its own copy. When the PurchaseButton reports completion, BuyComplete
 * pays from that copy and passes it up to the parent CanvasBigSale, whose result popup draws the
 * goods with the same View as the offer itself.
 */
#include "game/economy/shop/CanvasBigSale.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/Table.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/ItemTable.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/widgets/ItemCell.h"
#include "platform/Products.h"
#include "platform/PurchaseButton.h"

namespace korvel {
namespace {

constexpr float boughtAlpha = 0.5f;

// Empty for whatever the wallet does not hold. Good::Fields uses that to reject a type that cannot
// be paid, with removeAds as the one exception, and BuyComplete to decide whether to touch the
// wallet.
std::optional<Currency> CurrencyOf(TypeItemIAP type) {
    switch (type) {
        case TypeItemIAP::coin: return Currency::coin;
        case TypeItemIAP::gem: return Currency::gem;
        case TypeItemIAP::stone: return Currency::stone;
        case TypeItemIAP::ticket: return Currency::ticket;
        default: return std::nullopt;
    }
}

std::vector<BigSaleData> ReadOffers() {
    std::vector<BigSaleData> offers;
    ReadTable("economy/shop/bigsale", [&](FieldVisitor& field) { field("bigSaleDatas", offers); });
    return offers;
}

/// Every good of an offer is one that the purchase pays.
const ContentRule offersPay([] {
    // View passes over an id that the catalogue lacks without a word, so such a row is reported
    // here with its place counted from 0, as in "bigSaleDatas/0/expInfos/2".
    const std::vector<BigSaleData> offers = ReadOffers();
    const DataItem catalogue = LoadItemTable();
    for (size_t i = 0; i < offers.size(); ++i) {
        const auto fault = [i](std::string_view list, size_t k, std::string_view reason) {
            const std::string path = fmt::format("bigSaleDatas/{}/{}/{}", i, list, k);
            ContentError(PlaceInTable("economy/shop/bigsale", path), "id", reason);
        };
        for (size_t k = 0; k < offers[i].datItemInfos.size(); ++k) {
            const BigSaleData::Item& item = offers[i].datItemInfos[k];
            if (!catalogue.FindItem(item.id, item.type)) fault("datItemInfos", k, "no such item");
        }
        for (size_t k = 0; k < offers[i].expInfos.size(); ++k) {
            if (!catalogue.FindExp(offers[i].expInfos[k].id))
                fault("expInfos", k, "no such potion");
        }
    }
});

/// Capitals of the letters that the game's languages write: ASCII and the accented Latin ones.
std::string UpperCase(std::string_view text) {
    // Works on code points, because an accented letter takes more than one byte in UTF-8.
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) {
        // In both ranges the capital lies 0x20 below: é, 0xE9, becomes É, 0xC9. The division sign
        // 0xF7 sits among the letters but is none, and ÿ, 0xFF, is left out because its capital is
        // not 0x20 away. Other characters pass unchanged.
        if ((code >= U'a' && code <= U'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
            code -= 0x20;
    }
    return EncodeUtf8(codes);
}

// A single piece gets no count: 1 gives an empty text, 5 gives "X5".
std::string Times(int value) {
    return value < 2 ? "" : "X" + std::to_string(value);
}

}  // namespace

void BigSaleData::Item::Fields(FieldVisitor& field) {
    field("id", id);
    field("type", type);
    field("star", star);
}

void BigSaleData::Good::Fields(FieldVisitor& field) {
    field("type", type);
    ReadPositive(field, "value", value);
    if (field.IsReading() && !CurrencyOf(type) && type != TypeItemIAP::removeAds)
        field.Fail("a purchase pays coins, gems, stones, tickets or the end of ads");
}

void BigSaleData::Potion::Fields(FieldVisitor& field) {
    field("id", id);
    ReadPositive(field, "value", value);
}

void BigSaleData::Fields(FieldVisitor& field) {
    field("id", id);
    field("sale", sale);
    field("title", title, Names::Term);
    field("product", product);
    field("isBuyOnce", isBuyOnce);
    field("datItemInfos", datItemInfos);
    field("dataBigSales", dataBigSales);
    field("expInfos", expInfos);
    // Checked on reading only, so that an offer cannot name a product that Products does not list.
    if (field.IsReading() && !Products::Find(product)) field.Fail("there is no product " + product);
}

std::string BigSaleData::BoughtKey() const {
    // The bought mark hangs on the id alone. Changing an offer's id forgets its purchase, and two
    // offers with one id share the mark.
    return Config::DATA_BUY_BIGSALE + std::to_string(id);
}

void UIBigSale::Fields(FieldVisitor& field) {
    field("btnBuy", btnBuy);
    field("content", content);
    field("txtSale", txtSale);
    field("txtTitle", txtTitle);
}

void UIBigSale::OnCreate() {
    // Connected once here and not in LoadData, which runs each time the sale opens; repeated
    // connections would pay one purchase several times.
    if (PurchaseButton* purchase = btnBuy->node().Get<PurchaseButton>())
        purchase->completed.Connect(*this, [this] { BuyComplete(); });
}

bool UIBigSale::IsBuy() const {
    // BuyComplete sets this key for buy-once offers only, so other offers stay on sale after a
    // purchase.
    return Prefs::GetInt(bigSaleData.BoughtKey()) == 1;
}

void UIBigSale::LoadData(const BigSaleData& data) {
    // Has to come first, since IsBuy below looks up the key of the stored copy.
    bigSaleData = data;
    txtSale->SetPlainText("-" + std::to_string(data.sale) + "%");
    // Translated before it is capitalised, because the title is a term and capitals would alter
    // the key.
    txtTitle->SetPlainText(UpperCase(Tr(data.title)));
    View(data, content);
    Extension::HideButton(*btnBuy, !IsBuy(), boughtAlpha);
    if (PurchaseButton* purchase = btnBuy->node().Get<PurchaseButton>())
        purchase->SetProduct(data.product);
}

void UIBigSale::View(const BigSaleData& data, const std::vector<Ref<ItemCell>>& cells) {
    const DataItem& catalogue = DataControl::Ins->dataItem;
    size_t next = 0;
    // Hands out the cells in order and turns each on. Once they run out it returns null, and the
    // remaining goods are not drawn, though BuyComplete still pays them.
    const auto cell = [&]() -> ItemCell* {
        if (next >= cells.size()) return nullptr;
        ItemCell* shown = cells[next++].get();
        shown->node().SetActive(true);
        return shown;
    };
    for (const BigSaleData::Item& item : data.datItemInfos) {
        // The lookup comes before cell(), so an unknown id does not use up a cell and leave a gap.
        const ItemInfo* found = catalogue.FindItem(item.id, item.type);
        // Its picture alone: the stars it comes with are not shown.
        if (ItemCell* shown = found ? cell() : nullptr) shown->ShowItem(*found);
    }
    for (const BigSaleData::Good& good : data.dataBigSales) {
        if (ItemCell* shown = cell())
            shown->ShowReward(catalogue.FindIconItem(good.type), Times(good.value));
    }
    for (const BigSaleData::Potion& potion : data.expInfos) {
        const ItemInfo* found = catalogue.FindExp(potion.id);
        if (ItemCell* shown = found ? cell() : nullptr)
            shown->ShowReward(found->icon, Times(potion.value));
    }
    // The result popup reuses its cells, so those left on by a larger pack must be turned off.
    // With 4 goods in 6 cells, cells 4 and 5 are hidden.
    for (; next < cells.size(); ++next) cells[next]->node().SetActive(false);
}

void UIBigSale::BuyComplete() {
    // Marked before the button is refreshed at the end, where IsBuy reads the mark back.
    if (bigSaleData.isBuyOnce) Prefs::SetInt(bigSaleData.BoughtKey(), 1);
    for (const BigSaleData::Item& item : bigSaleData.datItemInfos)
        Stock::AddItem(item.id, item.type, 1, item.star);
    for (const BigSaleData::Good& good : bigSaleData.dataBigSales) {
        if (const std::optional<Currency> currency = CurrencyOf(good.type))
            Wallet::Change(*currency, good.value);
        // The end of ads has no currency, so the wallet step above passes it by and its value
        // plays no part in the payout.
        if (good.type == TypeItemIAP::removeAds) API::SetRemoveAds(true);
    }
    for (const BigSaleData::Potion& potion : bigSaleData.expInfos)
        Stock::SaveExp(potion.id, potion.value);
    // After the goods are in stock, so that the equipment page reloads with them.
    CanvasMenu::Screen<EquipStatic>().LoadData();
    if (CanvasBigSale* sale = node().GetInParents<CanvasBigSale>()) sale->ShowResult(bigSaleData);
    Extension::HideButton(*btnBuy, !IsBuy(), boughtAlpha);
}

void CanvasBigSale::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("offers", offers);
    field("popupResult", popupResult);
    field("contentResult", contentResult);
    field("txtTime", txtTime);
}

void CanvasBigSale::Operations(OperationVisitor& operation) {
    operation("CountTime", [this] { CountTime(); });
    operation("OnClaim", [this] {
        SoundManager::PlayClip(TypeClip::popupclame);
        // Claiming only closes the popup; the goods were paid in BuyComplete.
        popupResult->SetActive(false);
    });
}

void CanvasBigSale::OnEnable() {
    PopupBase::OnEnable();
    popupResult->SetActive(false);
    const std::vector<BigSaleData> data = ReadOffers();
    // The number of places is fixed by the scene: spare ones are hidden, and offers beyond the
    // last place are not shown.
    for (size_t i = 0; i < offers.size(); ++i) {
        const bool shown = i < data.size();
        offers[i]->node().SetActive(shown);
        if (shown) offers[i]->LoadData(data[i]);
    }
}

std::string CanvasBigSale::TimeLeft(float seconds) {
    // Whole seconds, each unit counted below the one above it, so a day and a half reads
    // "01D 12H 00M 00S " and never rounds up to two days.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(seconds));
    // For 93784 seconds: 1 day leaves 7384, which holds 2 hours; the 184 seconds past the hour
    // make 3 minutes, and 4 remain, giving "01D 02H 03M 04S ". Negative time has already become 0.
    return fmt::format("{:02}D {:02}H {:02}M {:02}S ", left / 86400, left % 86400 / 3600,
                       left % 3600 / 60, left % 60);
}

void CanvasBigSale::CountTime() {
    if (txtTime) txtTime->SetPlainText(TimeLeft(timer));
    // Taken off after drawing, so a timer of 2 shows 2, 1, 0. It may go on below zero, where
    // TimeLeft keeps showing zeros.
    timer -= 1;
}

void CanvasBigSale::ShowResult(const BigSaleData& data) {
    UIBigSale::View(data, contentResult);
    popupResult->SetActive(true);
}

REGISTER_COMPONENT(UIBigSale);
REGISTER_COMPONENT(CanvasBigSale);

}  // namespace korvel
