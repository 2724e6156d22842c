#pragma once

#include <string>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;
class PurchaseButton;
class Text;
class Toggle;

NAMED_ENUM(TypeInApp, gem, coin, energy, starterPack, package, invertment, christmas, ticket, meat);

/// An offer of the table `economy/shop/offers`: gems, tickets and meat for real money, coins for
/// gems.
struct InAppData {
    void Fields(FieldVisitor& field);

    /// Real money.
    std::string product;
    /// Gems, for coins; a coin offer drops the fraction. Below 0 the offer is free for a video.
    float cost = 0;
    int value = 0;
};

/// One offer. Its kind decides what a completed purchase grants; a package or the investment
/// grants through `callbackBuy`.
class InAppInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void SetData(const InAppData& data);
    void BuySucess();

    TypeInApp typeInApp = TypeInApp::gem;
    std::function<void()> callbackBuy;

private:
    void OnCreate() override;
    void OnClickBuy();
    void Buy();

    Ref<Text> txtCost;
    Ref<Text> txtDes;
    /// As a whole number.
    int cost = 0;
    int value = 0;
};

/// The shop's offers tab, with its sub-tabs: 0 gems, 1 coins, 2 packs, 3 meat, 4 tickets.
class InAppUI : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void OnClickTab(int i);
    /// Four times the gems of every gem offer, and twenty times the coins of every coin offer:
    /// the offers are shown and paid anew.
    void UpdateGem();
    void UpdateCoin();

private:
    void OnCreate() override;
    void Fill();

    std::vector<InAppData> dataGem;
    std::vector<InAppData> dataCoin;
    std::vector<InAppData> dataTicket;
    std::vector<InAppData> dataMeat;

    std::vector<Ref<Toggle>> tabInfo;
    std::vector<Ref<Node>> pages;
    std::vector<Ref<InAppInfo>> listGem;
    std::vector<Ref<InAppInfo>> listCoin;
    std::vector<Ref<InAppInfo>> listTicket;
    std::vector<Ref<InAppInfo>> listMeat;
};

}  // namespace korvel
