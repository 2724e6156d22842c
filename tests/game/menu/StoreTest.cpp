#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "engine/io/Prefs.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/store/PackShop.h"
#include "game/menu/store/Stock.h"
#include "game/menu/widgets/ItemCell.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Notes the requested tab and whether a click should sound, in the order of the calls, and shows
// nothing.
struct ShopSpy : Component, PackShop {
    void ShowPacks(int subTab, bool playClick) override { visits.emplace_back(subTab, playClick); }

    std::vector<std::pair<int, bool>> visits;
};

class Store : public MenuTest {
protected:
    Node& Show(const std::string& style) {
        Node& node = Scene::Instantiate({"styles/menu/" + style}, &At("Popups"));
        // One frame passes so that the new node has started before its texts are read or its
        // buttons tapped.
        Step();
        return node;
    }

    /// On the root, where it is found before the real shop.
    ShopSpy& shop = Scene::Root().Add<ShopSpy>();
};

TEST_F(Store, EachCurrencyIsSpentDownToNothingAndNoFurther) {
    // Each currency gets a different balance, so reading the wrong one shows up: value 4 must give
    // 14. Numbers outside the enum, 5 and -1, give 0.
    for (const EnumNames::Entry& entry : NamesOf(Currency{}).Entries())
        SetBalance(static_cast<Currency>(entry.value), 10 + entry.value);
    EXPECT_EQ(Wallet::GetDataCoin(4), 14);
    EXPECT_EQ(Wallet::GetDataCoin(5), 0);
    EXPECT_EQ(Wallet::GetDataCoin(-1), 0);

    for (const EnumNames::Entry& entry : NamesOf(Currency{}).Entries()) {
        SCOPED_TRACE(entry.name);
        const auto currency = static_cast<Currency>(entry.value);
        const int all = 10 + entry.value;
        // Covers judges the size of the amount, whatever its sign. With a balance of 10, both 11
        // and -11 are refused, while 10, -10 and 0 pass.
        EXPECT_FALSE(Wallet::Covers(currency, -all - 1));
        EXPECT_FALSE(Wallet::Covers(currency, all + 1));
        EXPECT_TRUE(Wallet::Covers(currency, -all));
        EXPECT_TRUE(Wallet::Covers(currency, 0));
        // A refused change must leave the balance whole, or the next two checks would fail.
        EXPECT_FALSE(Wallet::Change(currency, -all - 1));
        EXPECT_TRUE(Wallet::Covers(currency, all));
        EXPECT_TRUE(Wallet::Change(currency, -all));
        EXPECT_EQ(Wallet::Balance(currency), 0);
    }
}

TEST_F(Store, ACoinPriceThatRoundsToTheBalanceTakesAllOfIt) {
    // 2^24 is 16,777,216, the point from which a float no longer holds every whole number. One
    // more rounds back to it, so the price counts as covered, and the balance must end at 0 and
    // not at -1.
    constexpr int64_t huge = 1 << 24;
    SetBalance(Currency::coin, huge);
    EXPECT_TRUE(CanvasMenu::Pay(Currency::coin, huge + 1));
    EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
}

TEST_F(Store, MeatTellsOfEachChangeButNotOfARefusal) {
    int changes = 0;
    EventDispatcher::RegisterListener(EventID::ChangeMeat, shop, [&] { ++changes; });
    Wallet::SaveDataMeat(2);
    // Only 2 are there, so taking 3 is refused and no event is sent.
    Wallet::SaveDataMeat(-3);
    EXPECT_EQ(changes, 1);
}

TEST_F(Store, ALabelFollowsTheWalletAndCatchesUpWhenShown) {
    Node& pill = Show("coins");
    // From a million on, the label rounds to the nearest million: 1,234,567 gives 1M and
    // 12,600,000 gives 13M, while 999,999 is still written in full.
    for (const auto& [balance, text] : {std::pair(999'999, "999,999"),
                                        {1'000'000, "1M"},
                                        {1'234'567, "1M"},
                                        {12'600'000, "13M"}}) {
        SetBalance(Currency::coin, balance);
        EXPECT_EQ(TextOf("coins"), text);
    }
    // The balance changes while the label is inactive, so it has to read the wallet again when it
    // is shown.
    pill.SetActive(false);
    SetBalance(Currency::coin, 7);
    pill.SetActive(true);
    EXPECT_EQ(TextOf("coins"), "7");

    Tap("coins/Plus");
    Show("gems");
    Tap("gems/Plus");
    Show("tickets");
    Tap("tickets/Plus");
    EXPECT_THAT(shop.visits, ElementsAre(Pair(1, false), Pair(0, false), Pair(4, false)));
}

TEST_F(Store, EveryBalanceLabelShortensMillionsAlike) {
    const std::pair<const char*, Currency> pills[] = {{"coins", Currency::coin},
                                                      {"gems", Currency::gem},
                                                      {"tickets", Currency::ticket},
                                                      {"stones", Currency::stone}};
    for (const auto& [style, currency] : pills) {
        Show(style);
        for (const auto& [balance, text] :
             {std::pair(999'999, "999,999"), {1'499'999, "1M"}, {12'600'000, "13M"}}) {
            SetBalance(currency, balance);
            EXPECT_EQ(TextOf(style), text) << style;
        }
    }
}

TEST_F(Store, APriceThatIsNotCoveredOffersTheMatchingPacks) {
    for (const Currency currency : {Currency::coin, Currency::gem, Currency::ticket}) {
        // Paying 2 of 5 leaves 3, which does not cover 4. The refusal must leave those 3 alone and
        // open the dialog.
        SetBalance(currency, 5);
        EXPECT_TRUE(CanvasMenu::Pay(currency, 2));
        EXPECT_FALSE(IsShown("DialogBuyCoin"));
        EXPECT_FALSE(CanvasMenu::Pay(currency, 4));
        EXPECT_EQ(Wallet::Balance(currency), 3);
        Advance(0.4f);
        EXPECT_EQ(TextOf("DialogBuyCoin/Question"),
                  fmt::format("Do you want to buy more {}s?", NameOf(currency)));
        Tap("DialogBuyCoin/Yes");
    }
    // From this dialog a shortage of tickets leads to tab 0, as for gems, while the plus beside
    // the ticket balance leads to tab 4. Here the click is asked for as well.
    EXPECT_THAT(shop.visits, ElementsAre(Pair(1, true), Pair(0, true), Pair(0, true)));
}

TEST_F(Store, ItemsGoIntoTheBagWithOneQuestEventForEachCall) {
    std::vector<TypeQuest> quests;
    EventDispatcher::RegisterListener<TypeQuest>(EventID::Quest, shop,
                                                 [&](TypeQuest quest) { quests.push_back(quest); });
    const int id = DataControl::Ins->dataItem.list.back().id;
    const size_t before = DataItem2::Load().listData.size();

    // No item has this id, so nothing may be added and no quest told.
    EXPECT_FALSE(Stock::AddItem(-7, TypeItemDetail::Rare, 1, 0));
    EXPECT_TRUE(Stock::AddItem(id, TypeItemDetail::Normal, 1, 0));
    Stock::AddItem(id, TypeItemDetail::Rare, 0, 0);
    Stock::AddItem(id, TypeItemDetail::Legendary, 2, 4);

    // Two events come from four calls although three entries are added, so events do not follow
    // the number of copies.
    EXPECT_THAT(quests, ElementsAre(TypeQuest::collector1, TypeQuest::grandMaster1));
    const DataItem2 bag = DataItem2::Load();
    // The counts 1, 0 and 2 make three new entries, and each copy gets an entry of its own.
    ASSERT_EQ(bag.listData.size(), before + 3);
    // Taking the maximum needs at least one entry, so the bag must not be empty at the start.
    const auto largest = std::ranges::max(bag.listData | std::views::take(before) |
                                          std::views::transform(&DataItemInfo2::id));
    // An entry's own id runs on from the largest in use, so copies of one item stay distinct. The
    // item they are copies of is kept in id2.
    for (size_t i = before; i < bag.listData.size(); ++i)
        EXPECT_EQ(bag.listData[i].id, largest + 1 + static_cast<int>(i - before)) << i;
    EXPECT_EQ(bag.listData.back().id2, id);
    EXPECT_EQ(bag.listData.back().level, 1);
    EXPECT_EQ(bag.listData.back().star, 4);
}

TEST_F(Store, BoostersNeverGoBelowNone) {
    Stock::SaveBosster(2, 3);
    EXPECT_EQ(Stock::CountBosster(2), 3);
    EXPECT_EQ(Prefs::GetInt("CountBuyBosster2"), 3);
    // Taking 5 from 3 stops at 0 and does not store -2.
    Stock::SaveBosster(2, -5);
    EXPECT_EQ(Stock::CountBosster(2), 0);
}

TEST_F(Store, AReusedCellKeepsNothingOfWhatItShowed) {
    ItemCell& cell = *Show("item-cell").Get<ItemCell>();
    cell.ShowItem(DataControl::Ins->dataItem.list.front().list.at(1), 4, 2);
    EXPECT_EQ(TextOf("item-cell/Level"), "+4");
    EXPECT_TRUE(IsShown("item-cell/Star2"));
    EXPECT_FALSE(IsShown("item-cell/Star3"));

    // The same cell goes from an item to a currency, so the "+4" and the stars must be cleared, or
    // they would stand beside the amount.
    cell.ShowCurrency(Currency::gem, 1500);
    EXPECT_EQ(TextOf("item-cell/Level"), "");
    EXPECT_EQ(TextOf("item-cell/Amount"), "1,500");
    EXPECT_FALSE(IsShown("item-cell/Star1"));
}

}  // namespace
}  // namespace korvel
