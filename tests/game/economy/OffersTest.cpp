/*
 * Checks the shop's offers tab, the packs reached from the menu, and what a purchase leaves behind
 * in balances, bag, boosters and preferences. Tests reach an offer by taps or by path, and some
 * replace its data with a row read from JSON before buying. The local platform answers purchases
 * with the outcome set in the fixture's constructor, and Advance gives the answer time to arrive.
 * Balances are compared with a value read just before the purchase, so the starting amounts of a
 * new game don't matter. Days are passed by moving the environment's clock and opening the menu
 * again.
 */
#include <set>

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/publisher/API.h"
#include "game/core/time/Dates.h"
#include "game/economy/shop/IAPPackages.h"
#include "game/economy/shop/InAppUI.h"
#include "game/menu/store/Stock.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalPurchases.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

/// The shop's offers tab and the packs around it, with every purchase accepted.
class Offers : public MenuTest {
protected:
    // Set before any test body runs, so no test here has to choose an outcome for itself.
    // Advertisements have their own outcome, set through SetAds.
    Offers() { LocalPlatform::Ins->purchases->outcome = Outcome::accept; }

    // With no subTab the page that the offers tab opens on stays in view.
    void OpenOffers(const char* subTab = nullptr) {
        Tap("BtnShop");
        Tap("TabOffers");
        if (subTab) Tap(std::string("Offers/") + subTab);
    }
    // Returns the component on the screen itself, so SetData on the result changes the offer that
    // the next tap buys.
    static InAppInfo& Offer(std::string_view path) {
        return *Ref<InAppInfo>(At(path).Get<InAppInfo>());
    }
    static InAppData Data(const std::string& json) {
        const std::optional<InAppData> data = FromJson<InAppData>(json);
        // A misspelt row ends the test with its text in the message, instead of leaving an empty
        // value to be read.
        if (!data) throw std::runtime_error("unreadable offer " + json);
        return *data;
    }
};

TEST_F(Offers, ACoinOfferDropsTheFractionOfItsCost) {
    // Parsed here without Data so that a refusal of the fraction is reported as a failed
    // expectation with its own message.
    const std::optional<InAppData> data = FromJson<InAppData>(R"({"cost":49.9,"value":1000})");
    ASSERT_TRUE(data) << "an offer's cost may have a fraction";
    OpenOffers("Coins");
    Offer("CoinPage/Offer1").SetData(*data);
    EXPECT_EQ(TextOf("CoinPage/Offer1/Buy/PriceTag/Price"), "49");
    EXPECT_EQ(TextOf("CoinPage/Offer1/Value"), "+1,000");

    const int64_t coins = Wallet::Balance(Currency::coin);
    // The fraction is dropped, not rounded up: 49.9 costs 49. So 48 gems are one too few and 49
    // are exactly enough.
    SetBalance(Currency::gem, 48);
    Tap("CoinPage/Offer1/Buy");
    Tap("ShopDialog/Yes");
    // The shortfall is found only after the player has confirmed with Yes, and neither currency
    // has moved by then.
    EXPECT_TRUE(IsShown("DialogBuyCoin"));
    EXPECT_EQ(TextOf("DialogBuyCoin/Question"), "Do you want to buy more gems?");
    EXPECT_EQ(Wallet::Balance(Currency::gem), 48);
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins);

    PressBack();
    SetBalance(Currency::gem, 49);
    Tap("CoinPage/Offer1/Buy");
    Tap("ShopDialog/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins + 1000);
    EXPECT_EQ(LastToast(), "Success !!");
}

TEST_F(Offers, AnOfferWithANegativeCostIsFreeForAVideo) {
    OpenOffers("Coins");
    Offer("CoinPage/Offer1").SetData(Data(R"({"cost":-1,"value":2500})"));
    EXPECT_EQ(TextOf("CoinPage/Offer1/Buy/PriceTag/Price"), "Free");
    EXPECT_EQ(TextOf("CoinPage/Offer1/Value"), "+2,500");

    const int64_t coins = Wallet::Balance(Currency::coin);
    // With advertisements set to cancel, a tap on a free offer opens neither the video question
    // nor the ordinary purchase dialog.
    LocalPlatform::Ins->SetAds(Outcome::cancel);
    Tap("CoinPage/Offer1/Buy");
    Advance(1);
    EXPECT_FALSE(IsShown("DialogWatchVideo"));
    EXPECT_FALSE(IsShown("ShopDialog"));
    LocalPlatform::Ins->SetAds(Outcome::accept);
    Tap("CoinPage/Offer1/Buy");
    Advance(1);
    EXPECT_TRUE(IsShown("DialogWatchVideo"));
    // Opening the question pays nothing yet; the 2,500 coins are not granted at this point.
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins);
}

TEST_F(Offers, EachKindOfOfferShowsItsAmountAndCostAsItsRowSays) {
    struct Case {
        TypeInApp kind;
        const char* data;
        const char* value;  // what the amount says after it
        const char* cost;   // and the price
    };
    // The rows run in order on one and the same offer, so a row that leaves a text alone expects
    // the text of the row before it. The starterPack row still shows +1,000 and 1234.5 from the
    // energy row above it, and the package row shows +99 and Free from the christmas row. Moving a
    // row changes what its neighbours must expect. A coin cost of -0.5 loses its fraction and
    // becomes 0, which is not negative and so not free.
    const Case cases[] = {
        {TypeInApp::coin, R"({"cost":1500,"value":25000})", "+25,000", "1,500"},
        {TypeInApp::coin, R"({"cost":-0.5,"value":100})", "+100", "0"},
        {TypeInApp::energy, R"({"cost":-2,"value":7})", "+7", "Free"},
        {TypeInApp::energy, R"({"cost":1234.5,"value":1000})", "+1,000", "1234.5"},
        // Kinds that show no amount keep what was there, unless they are free.
        {TypeInApp::starterPack, R"({"cost":10,"value":99})", "+1,000", "1234.5"},
        {TypeInApp::christmas, R"({"cost":-1,"value":99})", "+99", "Free"},
        // A package takes nothing from such a row, free or not.
        {TypeInApp::package, R"({"cost":5,"value":3})", "+99", "Free"},
    };
    OpenOffers("Coins");
    InAppInfo& offer = Offer("CoinPage/Offer2");
    for (const Case& c : cases) {
        // The kind has to be set before SetData, which chooses the texts to write by it.
        offer.typeInApp = c.kind;
        offer.SetData(Data(c.data));
        EXPECT_EQ(TextOf("CoinPage/Offer2/Value"), c.value) << c.data;
        EXPECT_EQ(TextOf("CoinPage/Offer2/Buy/PriceTag/Price"), c.cost) << c.data;
    }
}

TEST_F(Offers, AnEnergyOfferShowsItsCostAsItIs) {
    OpenOffers("Coins");
    InAppInfo& offer = Offer("CoinPage/Offer2");
    offer.typeInApp = TypeInApp::energy;
    // The same 49.9 that a coin offer turns into 49 keeps its fraction here.
    offer.SetData(Data(R"({"cost":49.9,"value":3})"));
    EXPECT_EQ(TextOf("CoinPage/Offer2/Buy/PriceTag/Price"), "49.9");
    EXPECT_EQ(TextOf("CoinPage/Offer2/Value"), "+3");
}

TEST_F(Offers, EveryCompletedPurchaseOfAGoodGrantsAndSaysSo) {
    const std::tuple<const char*, const char*, const char*, Currency> goods[] = {
        {"Gems", "GemPage/Offer4", "gems4", Currency::gem},
        {"Tickets", "TicketPage/Offer2", "tickets2", Currency::ticket},
        {"Meat", "MeatPage/Offer3", "meat3", Currency::meat},
    };
    for (const auto& [tab, offer, product, currency] : goods) {
        // Each good starts from a newly opened menu, because OpenOffers begins with the shop
        // button on the main screen.
        OpenMenu();
        OpenOffers(tab);
        // The row has a product and no cost: these goods are sold for real money, so the test sets
        // only the amount.
        Offer(offer).SetData(Data(std::string(R"({"product":")") + product + R"(","value":1500})"));
        EXPECT_EQ(TextOf(std::string(offer) + "/Value"), "+1,500") << tab;
        // The store tells the price.
        EXPECT_NE(TextOf(std::string(offer) + "/Buy/PriceTag/Price"), "") << tab;
        const int64_t before = Wallet::Balance(currency);
        // Bought twice to show that the offer stays on sale and pays in full again: 1500 more
        // after the first purchase, 3000 after the second.
        for (int time = 1; time <= 2; ++time) {
            Tap(std::string(offer) + "/Buy");
            Advance(1);
            EXPECT_EQ(Wallet::Balance(currency), before + 1500 * time) << tab;
            EXPECT_EQ(LastToast(), "Success !!") << tab;
        }
    }
}

TEST_F(Offers, APackageListsItsGoodsAndIsBoughtOnce) {
    // The last entry has no value because a doubled coin income is a switch and not an amount. It
    // therefore gets a line of text but no icon, which makes four lines and three goods.
    const std::optional<IAPPackageDataInfo> info = FromJson<IAPPackageDataInfo>(R"({
        "namePack": "Trial", "packageInfos": [
            {"typeDailyGift": "coin", "value": 10000}, {"typeDailyGift": "gem", "value": 50},
            {"typeDailyGift": "bosster", "value": 5, "id": 2}, {"typeDailyGift": "doubleCoin"}]})");
    ASSERT_TRUE(info);
    OpenOffers("Packs");
    IAPPackages& view = *Ref<IAPPackages>(At("Packages").Get<IAPPackages>());
    view.SetData(*info);
    // The booster's name is looked up by the same id as in the JSON, so the expected line follows
    // the item table and the current language.
    const std::string booster = Tr(DataControl::Ins->dataItem.FindBoster(2)->nameItem);
    EXPECT_EQ(TextOf("Packages/Name"), "Trial");
    const std::string lines[] = {"+10000 coins", "+50 gems", "+5 " + booster, "Double Coin"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(TextOf("Packages/Lines/Line" + std::to_string(k + 1)), lines[k]);
    EXPECT_FALSE(IsShown("Packages/Lines/Line5"));
    const char* amounts[] = {"10000", "50", "5"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(TextOf("Packages/Goods/Good" + std::to_string(k + 1) + "/Amount"), amounts[k]);
    EXPECT_FALSE(IsShown("Packages/Goods/Good4")) << "double coin has no icon";

    const int64_t coins = Wallet::Balance(Currency::coin);
    const int64_t gems = Wallet::Balance(Currency::gem);
    // Read before the purchase because the pack adds to whatever boosters the player already has.
    const int boosters = Stock::CountBosster(2);
    Tap("Packages/Buy");
    Advance(1);
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins + 10000);
    EXPECT_EQ(Wallet::Balance(Currency::gem), gems + 50);
    EXPECT_EQ(Stock::CountBosster(2), boosters + 5);
    EXPECT_EQ(Prefs::GetInt(Config::BUY_DOUBLE_COIN), 1);
    // The key that marks the pack as bought is its namePack followed by "buy", so two packs with
    // one name would share the mark.
    EXPECT_EQ(Prefs::GetInt("Trialbuy"), 1);
    EXPECT_EQ(LastToast(), "Success !!");
    EXPECT_FALSE(IsTappable("Packages/Buy"));
}

TEST_F(Offers, APackagesItemIsShownBlankAndGrantsNothing) {
    // The item sits between two other goods, which shows that its blank line keeps its place and
    // that the coins after it are still paid.
    const std::optional<IAPPackageDataInfo> info = FromJson<IAPPackageDataInfo>(R"({
        "namePack": "Scholar", "packageInfos": [
            {"typeDailyGift": "doubleExp"}, {"typeDailyGift": "item", "value": 1, "id": 5},
            {"typeDailyGift": "coin", "value": 300}]})");
    ASSERT_TRUE(info);
    OpenOffers("Packs");
    IAPPackages& view = *Ref<IAPPackages>(At("Packages").Get<IAPPackages>());
    view.SetData(*info);
    const char* lines[] = {"Double Exp", "", "+300 coins"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(TextOf("Packages/Lines/Line" + std::to_string(k + 1)), lines[k]) << k;
    EXPECT_FALSE(IsShown("Packages/Lines/Line4"));
    // An icon for the coins and one, empty, for the item; none for double experience.
    std::multiset<std::string> amounts;
    // The amounts are gathered from whichever cells are visible and compared as a multiset, so the
    // check does not depend on which cells hold the two icons.
    for (int k = 1; k <= 4; ++k)
        if (const std::string cell = "Packages/Goods/Good" + std::to_string(k); IsShown(cell))
            amounts.insert(TextOf(cell + "/Amount"));
    EXPECT_EQ(amounts, (std::multiset<std::string>{"1", "300"}));

    const int64_t coins = Wallet::Balance(Currency::coin);
    // The number of bag entries is compared before and after, which is how the test sees that the
    // item was not added.
    const size_t entries = DataItem2::Load().listData.size();
    Tap("Packages/Buy");
    Advance(1);
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins + 300);
    EXPECT_EQ(Prefs::GetInt(Config::BUY_DOUBLE_EXP), 1);
    EXPECT_EQ(DataItem2::Load().listData.size(), entries);
    EXPECT_EQ(Prefs::GetInt("Scholarbuy"), 1);
}

TEST_F(Offers, TheInvestmentPaysAtOnceWhenTheBoxHasOpenedAndCountsItsDays) {
    // No starter-pack offer at the next day's start.
    Prefs::SetInt(Config::DATA_STARTER_PACK, 1);
    OpenOffers("Packs");
    EXPECT_EQ(TextOf("Investment/Days"), "7 Days");
    EXPECT_EQ(TextOf("Investment/Instant/Value"), "100");
    EXPECT_EQ(TextOf("Investment/EachDay/Value"), "50");
    // The total is the instant gems plus seven daily payments: 100 + 7 * 50 = 450.
    EXPECT_EQ(TextOf("Investment/Total/Value"), "450");
    const int64_t gems = Wallet::Balance(Currency::gem);
    Tap("Investment/Buy");
    // The first day's 50 is paid together with the instant 100. The day counter stays at 0, so the
    // label still says 7 Days.
    EXPECT_EQ(Wallet::Balance(Currency::gem), gems + 150);
    EXPECT_TRUE(IsShown("IAPInvestmentResult"));
    EXPECT_EQ(TextOf("IAPInvestmentResult/Amount/Value"), "150");
    EXPECT_EQ(TextOf("Investment/Days"), "7 Days");
    EXPECT_EQ(Prefs::GetInt("InvestmentDay"), 0);
    Tap("IAPInvestmentResult/Claim");

    // Moves the local clock on by one day of 86400 seconds; the daily payment is made when the
    // menu opens again.
    environment.localSeconds += 86400;
    OpenMenu();
    // Measured from before the purchase: 150 on the first day and 50 on the second.
    EXPECT_EQ(Wallet::Balance(Currency::gem), gems + 200);
    EXPECT_EQ(TextOf("IAPInvestmentResult/Amount/Value"), "50");
    // Once it has come in.
    Advance(1);
    Tap("IAPInvestmentResult/Claim");
    EXPECT_FALSE(IsShown("IAPInvestmentResult"));
    OpenOffers("Packs");
    EXPECT_EQ(TextOf("Investment/Days"), "6 Days");
}

TEST_F(Offers, TheInvestmentCountsDownTheDaysLeftOfItsWeek) {
    // The days shown are 7 less the size of the stored count, whatever its sign: 1 gives 6, and -2
    // gives 5. From 7 on nothing is left, and nullptr means that the label is hidden.
    const std::pair<int, const char*> days[] = {{0, "7 Days"},  {1, "6 Days"}, {6, "1 Days"},
                                                {-2, "5 Days"}, {7, nullptr},  {9, nullptr}};
    Prefs::SetInt("BuyInvestment", 1);
    for (const auto& [counted, shown] : days) {
        Prefs::SetInt("InvestmentDay", counted);
        // Opened again for each count, after the preference has been written, so that the label is
        // drawn from the new value.
        OpenMenu();
        OpenOffers("Packs");
        EXPECT_FALSE(IsTappable("Investment/Buy")) << counted;
        EXPECT_EQ(IsShown("Investment/Days"), shown != nullptr) << counted;
        if (shown) {
            EXPECT_EQ(TextOf("Investment/Days"), shown);
        }
    }
}

TEST_F(Offers, TheInvestmentsResultWaitsForTheBoxToOpen) {
    OpenOffers("Packs");
    // Calls the success handler directly, without a tap or the store, so that the wait can be
    // measured from this moment. The result is still missing after 0.1 seconds and is there after
    // 0.2.
    Offer("Investment/Buy").BuySucess();
    Advance(0.1f);
    EXPECT_FALSE(IsShown("IAPInvestmentResult"));
    Advance(0.1f);
    EXPECT_TRUE(IsShown("IAPInvestmentResult"));
}

TEST_F(Offers, TheStarterPackSwapsItsOfferForItsResult) {
    Tap("BtnStarterPack");
    Tap("StarterPackUI/Buy");
    Advance(1);
    EXPECT_EQ(LastToast(), "Success !!");
    EXPECT_FALSE(IsShown("StarterPackUI"));
    EXPECT_TRUE(IsShown("StarterPackResult"));
    EXPECT_EQ(Prefs::GetInt(Config::DATA_STARTER_PACK), 1);
    // The pack also removes advertisements, which shows in no balance and so is asked of the API.
    EXPECT_TRUE(API::IsRemoveAds());
    // Entries count only if they have no stars, are Rare and carry one of the three ids. The rest
    // of the bag may hold other things without disturbing the count.
    std::vector<std::pair<int, TypeItemDetail>> found;
    for (const DataItemInfo2& entry : DataItem2::Load().listData)
        if (entry.star == 0 && entry.typeItemDetail == TypeItemDetail::Rare &&
            (entry.id2 == 1 || entry.id2 == 1001 || entry.id2 == 2001))
            found.emplace_back(entry.id2, entry.typeItemDetail);
    EXPECT_EQ(found.size(), 3u);
    Tap("StarterPackResult/Claim");
    // Tested after the claim, back on the main screen, where the button must no longer react.
    EXPECT_FALSE(IsTappable("BtnStarterPack"));
}

TEST_F(Offers, TheFestivalPackIsPaidOnceEvenWhenClosedBeforeTheClaim) {
    Tap("BtnChristmas");
    Tap("LunarPackUI/Offer/Buy");
    Advance(1);
    EXPECT_TRUE(IsShown("LunarPackUI/Complete"));
    // Read after the purchase has completed, so the balance already includes the pack. If closing
    // the window paid the goods again, it would differ at the end.
    const int64_t coins = Wallet::Balance(Currency::coin);
    // Leaves with the back key in place of the claim button.
    PressBack();
    Advance(1);
    EXPECT_EQ(Prefs::GetInt("BuyChristmas+Lunnar"), 1);
    EXPECT_FALSE(IsTappable("BtnChristmas"));
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins) << "paid when the purchase completed";
}

TEST_F(Offers, TheWinterPackNamesTenOfEachOfTheFirstSixBoosters) {
    Open("ChristmasUI");
    const std::vector<DataSkillInfo>& boosters = DataControl::Ins->dataItem.listSkillItem;
    // An assertion and not an expectation: the loop below indexes six boosters and must not run on
    // a shorter list.
    ASSERT_GE(boosters.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TextOf("ChristmasUI/Content/Lines/Line" + std::to_string(i)),
                  "+10 Boosster " + Tr(boosters[i].nameItem));
}

TEST_F(Offers, ABigSaleOfferShowsItsDiscountAndGoodsAndSoDoesItsResult) {
    Tap("BtnBigSale");
    EXPECT_EQ(TextOf("Sale1/Off/Label"), "-50%");
    EXPECT_EQ(TextOf("Sale1/Name"), "BLADES OF THE ROAD");
    // Two items, 3000 coins, 10 stones and two potions.
    const char* counts[] = {"", "", "X3000", "X10", "X2"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(TextOf("Sale1/Goods/Good" + std::to_string(k + 1) + "/Amount"), counts[k]) << k;
    EXPECT_FALSE(IsShown("Sale1/Goods/Good6"));
    // An item is its picture alone, whatever stars it comes with.
    for (int k = 1; k <= 2; ++k)
        EXPECT_FALSE(IsShown("Sale1/Goods/Good" + std::to_string(k) + "/Stars/Star1")) << k;
    // A removal of ads is a single thing.
    const char* others[] = {"X400", "X10", "", "X5"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(TextOf("Sale2/Goods/Good" + std::to_string(k + 1) + "/Amount"), others[k]) << k;

    Tap("Sale1/Buy");
    Advance(1);
    EXPECT_TRUE(IsShown("CanvasBigSale/Result"));
    // The result must list the same amounts in the same order as the offer did, so it is checked
    // against the same table.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(TextOf("Result/Panel/Goods/Good" + std::to_string(k + 1) + "/Amount"), counts[k]);
    EXPECT_FALSE(IsShown("Result/Panel/Goods/Good6"));
    // Closes the result, so that the offers underneath can be tapped again.
    Tap("CanvasBigSale/Result/Panel/Claim");
    EXPECT_FALSE(IsTappable("Sale1/Buy"));

    // Sale1 contains no gems, so reading the balance only now changes nothing for the sum below.
    const int64_t gems = Wallet::Balance(Currency::gem);
    // Unlike Sale1, this offer can be bought again: 400 gems after the first purchase and 800
    // after the second.
    for (int time = 1; time <= 2; ++time) {
        Tap("Sale2/Buy");
        Advance(1);
        Tap("CanvasBigSale/Result/Panel/Claim");
        EXPECT_EQ(Wallet::Balance(Currency::gem), gems + 400 * time);
    }
    EXPECT_TRUE(IsTappable("Sale2/Buy"));
}

}  // namespace
}  // namespace korvel
