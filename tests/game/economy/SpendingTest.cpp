/*
 * Runs purchases in the menu as a table of cases and checks what is paid against what is received.
 * A row of `purchases` supplies the setup, the taps, the price and a way to count the goods.
 * `Begin` sets the balances, opens the menu and records balances and goods. The tests then tap
 * through to the payment, and `ExpectBought` compares the new state with that record, so it has to
 * come after `Begin`.
 */
#include <functional>
#include <map>

#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/pointer/ScreenSurvey.h"
#include "game/core/DataControl.h"
#include "game/core/progress/DataListMap.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/Loadout.h"
#include "game/menu/store/Stock.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using Amounts = std::map<Currency, int64_t>;

/// One way of spending, starting from the campaign map of a new game.
struct Purchase {
    std::string name;
    // Empty by default, so `Begin` can call it without a check.
    std::function<void()> prepare = [] {};
    /// The last tap is the one that pays.
    std::vector<std::string> taps;
    // Also decides the starting balances and which currencies are made to run short in turn.
    Amounts price;
    /// Counts what is bought, and `gain` is how much one purchase adds to that.
    std::function<int64_t()> goods;
    int64_t gain = 1;
    float deliverySeconds = 0;
    /// Whether the paying tap answers a question. Without one, every tap buys.
    bool confirmed = true;
    /// A currency that is what is bought, which `goods` counts instead of the balances.
    std::optional<Currency> boughtCurrency;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Purchase`.
void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

// Looks the item up again on each call, so `goods` sees its current level and stars. The item must
// exist, as the result is dereferenced unchecked.
DataItemInfo2 FirstSword() {
    return *Bag::Find(1, 1);
}

int64_t CountOf(TypeItem kind) {
    return std::ranges::count(DataItem2::Load().listData, kind, &DataItemInfo2::typeItem);
}

bool OwnsHero(HeroType hero) {
    return DataControl::Ins->dataHero.FindHero(hero)->LoadRecord().isUnlock;
}

// Fills the success list with `mostStars` entries of 100, so that the forging case does not hang
// on a random draw.
void MakeForgingSure() {
    for (EpWeaponDatas& weapon : DataControl::Ins->epItemData.epItemsWeapon)
        weapon.epTypeItem[0].ratioSuccess.assign(mostStars, 100);
}

// The lambdas run only inside a test, so building this table does not touch `DataControl::Ins`.
const Purchase purchases[] = {
    {.name = "Upgrade",
     .taps = {"BtnEquipment", "Actions/Upgrade", "EquipUpgrade/Confirm"},
     .price = {{Currency::coin, 100}},
     .goods = [] { return FirstSword().level; }},
    {.name = "Forge",
     .prepare = MakeForgingSure,
     .taps = {"BtnEquipment", "Actions/Forge", "ForgeUI/Confirm"},
     .price = {{Currency::coin, 200}, {Currency::stone, 2}},
     .goods = [] { return FirstSword().star; },
     .deliverySeconds = 5},
    {.name = "BagSlots",
     .taps = {"BtnEquipment", "EquipUI/NextPage", "EquipUI/Cell16", "BuySlotITem/Yes"},
     .price = {{Currency::gem, 29}},
     .goods = [] { return Bag::CountSlotUnlock(Bag::weaponTab); },
     .gain = 5},
    {.name = "ArmourForGems",
     .taps = {"BtnShop", "TabArmour", "Shop/Items/Chosen/Gem", "ShopDialog/Yes"},
     .price = {{Currency::gem, 5}},
     .goods = [] { return CountOf(TypeItem::Skin); }},
    {.name = "ArmourForCoins",
     .taps = {"BtnShop", "TabArmour", "Shop/Items/Chosen/Coin", "ShopDialog/Yes"},
     .price = {{Currency::coin, 400}},
     .goods = [] { return CountOf(TypeItem::Skin); }},
    {.name = "HeroForGems",
     .taps = {"BtnShop", "Roster/Hero2", "Roster/Info/Gem", "ShopDialog/Yes"},
     .price = {{Currency::gem, 120}},
     .goods = [] { return int64_t{OwnsHero(HeroType::Player2)}; }},
    {.name = "HeroForCoins",
     .prepare =
         [] {
             // The change is made on a loaded object, so it has to be saved before the menu opens.
             DataListMap map = DataListMap::Load();
             map.OpenFullMap();
             map.Save();
         },
     .taps = {"BtnShop", "Roster/Hero2", "Roster/Info/Coin", "ShopDialog/Yes"},
     .price = {{Currency::coin, 6000}},
     .goods = [] { return int64_t{OwnsHero(HeroType::Player2)}; }},
    {.name = "Booster",
     .prepare = [] { Prefs::SetInt("PlayBuySkill0", 1); },
     .taps = {"BtnShop", "TabBoosters", "Shop/Boosters/Booster1/Gem"},
     .price = {{Currency::gem, 3}},
     .goods = [] { return int64_t{Stock::CountBosster(0)}; },
     .confirmed = false},
    {.name = "SkillLevel",
     .taps = {"BtnEquipment", "EquipUI/Tabs/Skills", "EquipUI/Skills/About/Upgrade"},
     .price = {{Currency::coin, 200}},
     .goods = [] { return int64_t{Loadout::SelectedHero().dataSkill.GetLevelSkill(0)}; },
     .confirmed = false},
    {.name = "CoinsForGems",
     .taps = {"BtnShop", "TabOffers", "Offers/Coins", "CoinPage/Offer1/Buy", "ShopDialog/Yes"},
     .price = {{Currency::gem, 50}},
     .goods = [] { return Wallet::Balance(Currency::coin); },
     .gain = 1000,
     .boughtCurrency = Currency::coin},
    {.name = "PetMeal",
     .prepare = [] { DataControl::Ins->GetDataPet().listPet[0].SetIsBuy(true); },
     .taps = {"BtnPet", "Feed/Button"},
     .price = {{Currency::meat, 1}},
     .goods = [] { return int64_t{DataControl::Ins->GetDataPet().listPet[0].CurrLevelPet()}; },
     .confirmed = false},
};

class Spending : public MenuTest, public testing::WithParamInterface<Purchase> {
protected:
    /// Every currency, so that a charge in the wrong one shows.
    static Amounts Balances() {
        Amounts balances;
        for (const auto& entry : NamesOf(Currency{}).Entries()) {
            const auto currency = static_cast<Currency>(entry.value);
            balances[currency] = Wallet::Balance(currency);
        }
        return balances;
    }

    /// Starts with this many times the price, and one less of the `lacking` currency.
    void Begin(int times, std::optional<Currency> lacking = {}) {
        // Preparation comes before the menu opens, so the menu is built on the prepared state.
        GetParam().prepare();
        // An empty `lacking` equals no currency, so nothing is then held back. For Forge with one
        // times the price and stone lacking, this gives 200 coins and 1 stone.
        for (const auto& [currency, price] : GetParam().price)
            SetBalance(currency, times * price - (currency == lacking ? 1 : 0));
        OpenMenu();
        balancesBefore = Balances();
        goodsBefore = GetParam().goods();
    }

    void TapUpToPayment() {
        const std::vector<std::string>& taps = GetParam().taps;
        // Comparing `i + 1` leaves out the last tap and also copes with an empty list, where
        // `size() - 1` would wrap around.
        for (size_t i = 0; i + 1 < taps.size(); ++i) Tap(taps[i]);
    }

    void TapTwice(std::string_view path, float secondsApart) {
        // A failure here leaves only this helper, before the place is dereferenced; the calling
        // test goes on.
        ASSERT_TRUE(IsTappable(path));
        // Found once, so the second tap lands on the same spot even if the first one changes the
        // screen.
        const Vec2 place = *ScreenSurvey().PlaceOf(At(path));
        // The second wait gives the menu a second to react before anything is checked.
        for (const float wait : {secondsApart, 1.0f}) {
            for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
                Input::Post(PointerEvent{phase, 1, place});
                Step();
            }
            Advance(wait);
        }
    }

    void ExpectBought(int count) {
        Advance(GetParam().deliverySeconds);
        Amounts expected = balancesBefore;
        // With a count of 0 the expected balances stay as they were.
        for (const auto& [currency, price] : GetParam().price) expected[currency] -= count * price;
        Amounts balances = Balances();
        // Taken out of both maps, since its rise is checked through `goods`. A currency that is
        // also part of the price would lose its charge check here.
        if (const auto bought = GetParam().boughtCurrency) {
            expected.erase(*bought);
            balances.erase(*bought);
        }
        EXPECT_EQ(balances, expected);
        // One BagSlots purchase, for example, must add 5 slots.
        EXPECT_EQ(GetParam().goods(), goodsBefore + count * GetParam().gain);
    }

private:
    Amounts balancesBefore;
    int64_t goodsBefore = 0;
};

TEST_P(Spending, TooLittleChangesNothing) {
    // A price in two currencies is tried twice: Forge first with 199 coins and 2 stones, then with
    // 200 coins and 1 stone.
    for (const auto& [lacking, price] : GetParam().price) {
        Begin(1, lacking);
        Tap(GetParam().taps.front());
        // The shortage may block the path at any step, so tapping ends at the first target that
        // cannot be tapped.
        for (size_t i = 1; i < GetParam().taps.size() && IsTappable(GetParam().taps[i]); ++i)
            Tap(GetParam().taps[i]);
        ExpectBought(0);
    }
}

TEST_P(Spending, EnoughTakesExactlyThePrice) {
    Begin(1);
    TapUpToPayment();
    Tap(GetParam().taps.back());
    ExpectBought(1);
}

TEST_P(Spending, TwoTapsWithinTheClickBuyOnce) {
    // Ten times the price, so a second purchase could be paid for and would show up in the
    // balances.
    Begin(10);
    TapUpToPayment();
    TapTwice(GetParam().taps.back(), 0);
    ExpectBought(1);
}

TEST_P(Spending, ADoubleTapOnAQuestionBuysOnce) {
    if (!GetParam().confirmed) GTEST_SKIP() << "each tap buys one, and prices may rise";
    Begin(10);
    TapUpToPayment();
    TapTwice(GetParam().taps.back(), 0.15f);
    ExpectBought(1);
}

TEST_P(Spending, ADoubleTapNeverOverdraws) {
    // Exactly one price, so a second charge would have nothing left to draw on.
    Begin(1);
    TapUpToPayment();
    TapTwice(GetParam().taps.back(), 0.15f);
    ExpectBought(1);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Menu, Spending, testing::ValuesIn(purchases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvel
