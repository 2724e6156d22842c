/*
 * Shows the packages of the table and pays their goods when a purchase completes. IAPPackageUI
 * hands each view its entry, and the view keeps a copy that serves the bought flag and the payout.
 * The purchase comes back through the InAppInfo on the button's node into CallbackBuy, which pays,
 * stores the flag and updates the button through CheckBuy. A content rule reports goods in the
 * table that the payout cannot handle.
 */
#include "game/economy/shop/IAPPackages.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/ItemTable.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/shop/InAppUI.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {
namespace {

constexpr float boughtAlpha = 0.5f;

/// Every good of a package is one that the purchase can pay.
const ContentRule packagesPay([] {
    const IAPPackageData data = IAPPackageData::Load();
    const DataItem catalogue = LoadItemTable();
    for (size_t i = 0; i < data.packageDataInfos.size(); ++i) {
        const std::vector<IAPPackageItemInfo>& goods = data.packageDataInfos[i].packageInfos;
        for (size_t k = 0; k < goods.size(); ++k) {
            // Names the offending entry by position from 0: the third good of the first package is
            // packageDataInfos/0/packageInfos/2.
            const std::string path = fmt::format("packageDataInfos/{}/packageInfos/{}", i, k);
            // CallbackBuy has no case for an item and would pass over it without a payout, so the
            // table may not contain one.
            if (goods[k].typeDailyGift == TypeIAPPackage::item) {
                ContentError(PlaceInTable("Data/packages", path), "typeDailyGift",
                             "no purchase pays an item");
            } else if (goods[k].typeDailyGift == TypeIAPPackage::bosster &&
                       !catalogue.FindBoster(goods[k].id)) {
                ContentError(PlaceInTable("Data/packages", path), "id", "no such booster");
            }
        }
    }
});

std::string LineOf(const IAPPackageItemInfo& good) {
    const std::string value = std::to_string(good.value);
    switch (good.typeDailyGift) {
        case TypeIAPPackage::coin: return Tr("+{[N]} coins", {{"N", value}});
        case TypeIAPPackage::gem: return Tr("+{[N]} gems", {{"N", value}});
        case TypeIAPPackage::doubleCoin: return Tr("Double Coin");
        case TypeIAPPackage::doubleExp: return Tr("Double Exp");
        case TypeIAPPackage::bosster: {
            // An id that the catalogue lacks gives a null booster, and the line then ends after
            // the amount.
            const DataSkillInfo* booster = DataControl::Ins->dataItem.FindBoster(good.id);
            return "+" + value + " " + (booster ? Tr(booster->nameItem) : "");
        }
        default: return {};
    }
}

}  // namespace

void IAPPackages::Fields(FieldVisitor& field) {
    field("txtNamePack", txtNamePack);
    field("imgItems", imgItems);
    field("lines", lines);
    field("btnBuy", btnBuy);
}

void IAPPackages::OnCreate() {
    // callbackBuy runs only if the offer's typeInApp is package or invertment; without an
    // InAppInfo on the button's node nothing is connected.
    if (InAppInfo* offer = btnBuy->node().Get<InAppInfo>())
        offer->callbackBuy = [this] { CallbackBuy(); };
}

void IAPPackages::SetData(const IAPPackageDataInfo& info) {
    // Stored before CheckBuy, which takes its key from dataInfo.
    dataInfo = info;
    CheckBuy();
    txtNamePack->SetTerm(info.namePack);
    const DataItem& catalogue = DataControl::Ins->dataItem;
    // Counts filled cells apart from goods, since a double bonus takes a line but no cell. Coin,
    // doubleCoin and gem with three cells give three lines, cells 0 and 1 filled, and cell 2
    // hidden at the end.
    size_t cell = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const bool shown = k < info.packageInfos.size();
        lines[k]->node().SetActive(shown);
        if (shown) lines[k]->SetPlainText(LineOf(info.packageInfos[k]));
    }
    for (const IAPPackageItemInfo& good : info.packageInfos) {
        // Goods beyond the last cell are not pictured, but CallbackBuy still goes through them in
        // dataInfo.
        if (cell >= imgItems.size()) break;
        ItemCell& shown = *imgItems[cell];
        const std::string caption = std::to_string(good.value);
        // The amount in plain digits.
        if (good.typeDailyGift == TypeIAPPackage::coin) {
            shown.ShowReward(catalogue.FindIconItem(TypeItemIAP::coin), caption);
        } else if (good.typeDailyGift == TypeIAPPackage::gem) {
            shown.ShowReward(catalogue.FindIconItem(TypeItemIAP::gem), caption);
        } else if (const DataSkillInfo* booster = good.typeDailyGift == TypeIAPPackage::bosster
                                                      ? catalogue.FindBoster(good.id)
                                                      : nullptr) {
            shown.ShowReward(booster->icon, caption, TypeItemDetail::Rare);
        } else if (good.typeDailyGift == TypeIAPPackage::item) {
            // An item names no picture: an empty cell with its count.
            shown.ShowReward({}, caption);
        } else {
            // Double coin, double exp and a booster missing from the catalogue end here, without
            // using up a cell.
            continue;
        }
        shown.node().SetActive(true);
        ++cell;
    }
    for (; cell < imgItems.size(); ++cell) imgItems[cell]->node().SetActive(false);
}

void IAPPackages::CheckBuy() {
    Extension::HideButton(*btnBuy, Prefs::GetInt(dataInfo.BoughtKey()) == 0, boughtAlpha);
}

void IAPPackages::CallbackBuy() {
    for (const IAPPackageItemInfo& good : dataInfo.packageInfos) {
        switch (good.typeDailyGift) {
            case TypeIAPPackage::coin: Wallet::Change(Currency::coin, good.value); break;
            case TypeIAPPackage::gem: Wallet::Change(Currency::gem, good.value); break;
            case TypeIAPPackage::doubleCoin: DataControl::Ins->SetDoubleCoin(); break;
            case TypeIAPPackage::doubleExp: DataControl::Ins->SetDoubleExp(); break;
            case TypeIAPPackage::bosster: Stock::SaveBosster(good.id, good.value); break;
            default: break;
        }
    }
    SoundManager::PlayClip(TypeClip::popupclame);
    CanvasMenu::LogMessage(Tr("Success !!"));
    // CheckBuy reads this flag back, so it has to be stored first for the button to change.
    Prefs::SetInt(dataInfo.BoughtKey(), 1);
    CheckBuy();
}

void IAPPackageUI::OnCreate() {
    const IAPPackageData data = IAPPackageData::Load();
    for (size_t i = 0; i < views.size(); ++i) {
        // Spare views are hidden: with four views and three packages, the fourth is switched off.
        // Packages beyond the views are not shown.
        const bool shown = i < data.packageDataInfos.size();
        views[i]->node().SetActive(shown);
        if (shown) views[i]->SetData(data.packageDataInfos[i]);
    }
}

REGISTER_COMPONENT(IAPPackages);
REGISTER_COMPONENT(IAPPackageUI);

}  // namespace korvel
