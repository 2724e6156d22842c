/*
 * Buys real-money offers from the menu and compares the player's whole holdings before and after,
 * so that a missing, doubled or unexpected grant fails. The Pack table holds the taps that lead to
 * an offer and a function that adds its goods to a Holdings; the parameterised tests run on its
 * rows for cancelled, failed and completed purchases. Now takes the snapshot they compare. Further
 * tests cover multiplied offers, the sale countdown, and buying and feeding pets.
 */
#include <functional>
#include <ostream>

#include "engine/io/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/publisher/API.h"
#include "game/economy/pets/UIPet.h"
#include "game/economy/shop/CanvasBigSale.h"
#include "game/economy/shop/InAppUI.h"
#include "game/menu/store/Stock.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalPurchases.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

/// What the player owns that a pack can add to.
struct Holdings {
    // Compares all the fields, so a grant that a pack does not list fails the test just as a
    // missing one does.
    bool operator==(const Holdings&) const = default;

    std::map<Currency, int64_t> balances;
    size_t bagEntries = 0;
    int potions = 0;
    int boosters = 0;
    int pets = 0;
    bool adsRemoved = false;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of Holdings.
void PrintTo(const Holdings& h, std::ostream* out) {
    for (const auto& [currency, balance] : h.balances)
        *out << NameOf(currency) << " " << balance << ", ";
    *out << "bag " << h.bagEntries << ", potions " << h.potions << ", boosters " << h.boosters
         << ", pets " << h.pets << (h.adsRemoved ? ", no ads" : "");
}

// Reads the holdings from where the game keeps them, never from the screen. Currencies come from
// the enum's list of names, so one added there is compared without a change here.
Holdings Now() {
    Holdings now;
    for (const auto& entry : NamesOf(Currency{}).Entries()) {
        const auto currency = static_cast<Currency>(entry.value);
        now.balances[currency] = Wallet::Balance(currency);
    }
    // Entries are stacks, so their number and the number of potions move separately: ten potions
    // of a new kind add 1 to bagEntries and 10 to potions, while potions that join a stack add
    // only to the second.
    const DataItem2 bag = DataItem2::Load();
    now.bagEntries = bag.listData.size();
    for (const DataItemInfo2& entry : bag.listData)
        if (entry.typeItem == TypeItem::Potion) now.potions += entry.countEXP;
    for (int id = 0; id < 6; ++id) now.boosters += Stock::CountBosster(id);
    for (const PetInfos& pet : DataControl::Ins->GetDataPet().listPet) now.pets += pet.IsBuy();
    now.adsRemoved = API::IsRemoveAds();
    return now;
}

/// One real-money offer, from the campaign map of a new game.
struct Pack {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    std::string name;
    // Followed in order from the main screen; the last one is the button that buys.
    std::vector<std::string> taps;
    // Adds the pack's goods to a snapshot taken before the purchase, which turns it into the
    // expected result.
    std::function<void(Holdings&)> gives;
    /// Its button is off once it is bought.
    bool once = false;
};

const Pack packs[] = {
    {.name = "Gems",
     .taps = {"BtnShop", "TabOffers", "GemPage/Offer1/Buy"},
     .gives = [](Holdings& h) { h.balances[Currency::gem] += 60; }},
    {.name = "Meat",
     .taps = {"BtnShop", "TabOffers", "Offers/Meat", "MeatPage/Offer1/Buy"},
     .gives = [](Holdings& h) { h.balances[Currency::meat] += 5; }},
    {.name = "Tickets",
     .taps = {"BtnShop", "TabOffers", "Offers/Tickets", "TicketPage/Offer1/Buy"},
     .gives = [](Holdings& h) { h.balances[Currency::ticket] += 5; }},
    {.name = "StarterPack",
     .taps = {"BtnStarterPack", "StarterPackUI/Buy"},
     .gives =
         [](Holdings& h) {
             h.balances[Currency::coin] += 5000;
             h.balances[Currency::gem] += 30;
             // Three items, and each takes an entry of its own.
             h.bagEntries += 3;
             h.adsRemoved = true;
         },
     .once = true},
    {.name = "Package",
     .taps = {"BtnShop", "TabOffers", "Offers/Packs", "Packages/Buy"},
     .gives = [](Holdings& h) { h.balances[Currency::coin] += 20000; },
     .once = true},
    {.name = "Investment",
     .taps = {"BtnShop", "TabOffers", "Offers/Packs", "Investment/Buy"},
     .gives = [](Holdings& h) { h.balances[Currency::gem] += 150; },
     .once = true},
    {.name = "Festival",
     .taps = {"BtnChristmas", "LunarPackUI/Offer/Buy"},
     .gives =
         [](Holdings& h) {
             h.balances[Currency::coin] += 5000;
             h.balances[Currency::gem] += 50;
             h.balances[Currency::stone] += 50;
             h.balances[Currency::ticket] += 15;
             // A new stack: the bag starts with potions of the first kind only.
             h.potions += 10;
             h.bagEntries += 1;
             h.adsRemoved = true;
         },
     .once = true},
    {.name = "BigSaleOnce",
     .taps = {"BtnBigSale", "Sale1/Buy"},
     .gives =
         [](Holdings& h) {
             h.balances[Currency::coin] += 3000;
             h.balances[Currency::stone] += 10;
             // Two entries for the two items. The potions join a stack that is already in the bag
             // and add none.
             h.bagEntries += 2;
             h.potions += 2;
         },
     .once = true},
    {.name = "BigSaleAgain",
     .taps = {"BtnBigSale", "Sale2/Buy"},
     .gives =
         [](Holdings& h) {
             h.balances[Currency::gem] += 400;
             h.balances[Currency::ticket] += 10;
             h.potions += 5;
             // These potions are of a kind the bag does not hold yet, so they open one new stack.
             h.bagEntries += 1;
             h.adsRemoved = true;
         }},
    {.name = "Pet",
     .taps = {"BtnPet", "UIPet/Pet2", "UIPet/Info/Buy2"},
     .gives = [](Holdings& h) { h.pets += 1; },
     .once = true},
};

class Packs : public MenuTest, public testing::WithParamInterface<Pack> {
protected:
    void Choose(Outcome outcome) { LocalPlatform::Ins->purchases->outcome = outcome; }

    void Buy() {
        // The taps stop at the purchase and no claim button is pressed, so the goods have to be
        // granted without it.
        for (const std::string& tap : GetParam().taps) Tap(tap);
        Advance(1);
    }
};

TEST_P(Packs, CancelAndFailureGrantNothing) {
    for (const Outcome outcome : {Outcome::cancel, Outcome::fail}) {
        OpenMenu();
        // Taken after the menu has opened, so that nothing that happens on opening is counted as a
        // grant.
        const Holdings before = Now();
        Choose(outcome);
        Buy();
        EXPECT_EQ(Now(), before) << NameOf(outcome);
    }
}

TEST_P(Packs, ACompletedPurchaseGrantsItsGoodsOnce) {
    // The snapshot must come before Buy; gives then adds the goods to this copy and not to the
    // player.
    Holdings expected = Now();
    GetParam().gives(expected);
    Choose(Outcome::accept);
    Buy();
    EXPECT_EQ(Now(), expected);

    if (!GetParam().once) return;
    // Bought for good: the offer cannot be paid again, now or after a relaunch.
    OpenMenu();
    // Follows the path again for as long as the next node reacts. It may end at the button on the
    // main screen or only at the one that buys; in both cases at least one tap is left over.
    const std::vector<std::string>& taps = GetParam().taps;
    size_t reached = 0;
    while (reached < taps.size() && IsTappable(taps[reached])) Tap(taps[reached++]);
    EXPECT_LT(reached, taps.size());
}

INSTANTIATE_TEST_SUITE_P(Menu, Packs, testing::ValuesIn(packs),
                         [](const auto& row) { return row.param.name; });

class OfferTables : public MenuTest {};

TEST_F(OfferTables, MultipliedOffersShowAndPayTheirNewAmounts) {
    Tap("BtnShop");
    Tap("TabOffers");
    InAppUI& offers = *At("Offers").Get<InAppUI>();
    // Called directly on the open tab, so the offers already on the screen must change. The first
    // gem offer goes from 60 to 240, four times as much.
    offers.UpdateGem();
    offers.UpdateCoin();
    EXPECT_EQ(TextOf("GemPage/Offer1/Value"), "+240");
    const int64_t gems = Wallet::Balance(Currency::gem);
    LocalPlatform::Ins->purchases->outcome = Outcome::accept;
    Tap("GemPage/Offer1/Buy");
    Advance(1);
    EXPECT_EQ(Wallet::Balance(Currency::gem), gems + 240);

    // Exactly the price of the first coin offer, so the balance ends at 0. The new amount of 20000
    // must be paid as well as shown.
    SetBalance(Currency::gem, 50);
    const int64_t coins = Wallet::Balance(Currency::coin);
    Tap("Offers/Coins");
    Tap("CoinPage/Offer1/Buy");
    Tap("ShopDialog/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins + 20000);
}

TEST_F(OfferTables, BigSaleTitlesAreInCapitals) {
    Tap("BtnBigSale");
    EXPECT_EQ(TextOf("Sale2/Name"), "THE GEM VAULT");
}

TEST(BigSaleCountdown, CountsEachUnitBelowTheOneAbove) {
    // Seconds lose their fraction, so 59.9 gives 59, and time that has run out stays at zero. 3661
    // is 3600 + 60 + 1, one of each unit below a day. The space at the end belongs to the text.
    const std::pair<float, std::string> cases[] = {
        {0, "00D 00H 00M 00S "},
        {59.9f, "00D 00H 00M 59S "},
        {3661, "00D 01H 01M 01S "},
        {86400 + 43200, "01D 12H 00M 00S "},
        {2 * 86400 + 23 * 3600 + 59 * 60 + 59, "02D 23H 59M 59S "},
        {-5, "00D 00H 00M 00S "},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(CanvasBigSale::TimeLeft(seconds), shown) << seconds;
}

class PetPurchase : public MenuTest {};

TEST_F(PetPurchase, GrantsThePetThatWasBoughtAndEquipsIt) {
    // With ask the purchase waits for an answer in a sheet, which leaves room to change the chosen
    // pet in between.
    LocalPlatform::Ins->purchases->outcome = Outcome::ask;
    Tap("BtnPet");
    Tap("UIPet/Pet3");
    Tap("UIPet/Info/Buy3");
    // The player looks at another pet while the sheet is up.
    At("UIPet").Get<UIPet>()->OnClickPet(0, false);
    // The grant must go to the pet whose button was tapped, not to the one now in view. Nodes
    // count from 1 and the list from 0, so Pet3 is listPet[2].
    Tap("TestPurchase/Accept");
    EXPECT_TRUE(DataControl::Ins->GetDataPet().listPet[2].IsBuy());
    EXPECT_FALSE(DataControl::Ins->GetDataPet().listPet[0].IsBuy());
    EXPECT_EQ(UIPet::PetEquip(), TypePet::pet3);
}

TEST_F(PetPurchase, WhatWasSaidOfOnePetGoesWhenTheNextIsPicked) {
    LocalPlatform::Ins->purchases->outcome = Outcome::ask;
    // The toast is judged by the alpha of its group, because the text alone does not tell whether
    // it is still visible.
    const auto toastShows = [] { return At("Toast").GetInChildren<Group>()->alpha > 0; };
    Tap("BtnPet");
    Tap("UIPet/Pet2");
    Tap("UIPet/Info/Buy2");
    Tap("TestPurchase/Accept");
    ASSERT_EQ(LastToast(), Tr("Success!"));
    ASSERT_TRUE(toastShows());
    // Picking the pet already in view must not hide its message; only the change to Pet3 does.
    Tap("UIPet/Pet2");
    EXPECT_TRUE(toastShows()) << "the same pet again";
    Tap("UIPet/Pet3");
    EXPECT_FALSE(toastShows());
}

TEST_F(PetPurchase, OneMealRaisesOneLevelAndTheLastLevelTakesNoMeat) {
    const PetInfos& wisp = DataControl::Ins->GetDataPet().listPet[0];
    wisp.SetIsBuy(true);
    SetBalance(Currency::meat, 3);
    Tap("BtnPet");
    Tap("Feed/Button");
    // One meal fills the whole level, so the experience is back at 0 and one of the three meat is
    // gone.
    EXPECT_EQ(wisp.CurrLevelPet(), 1);
    EXPECT_EQ(wisp.CurrExp(), 0);
    EXPECT_EQ(Wallet::Balance(Currency::meat), 2);

    // Levels count from 0, so the last one is the size less 1. The tap on the pet afterwards shows
    // it at the level just written.
    wisp.SetCurrLevelPet(static_cast<int>(wisp.levelPet.size()) - 1);
    Tap("UIPet/Pet1");
    Tap("Feed/Button");
    EXPECT_EQ(Wallet::Balance(Currency::meat), 2);
    EXPECT_EQ(LastToast(), Tr("Upgrade Max"));
}

TEST_F(PetPurchase, WithoutMeatThePlayerIsSentToTheArena) {
    // The pet is owned but no meat is given, so the test relies on a new game starting without
    // enough for a meal.
    DataControl::Ins->GetDataPet().listPet[0].SetIsBuy(true);
    Tap("BtnPet");
    Tap("Feed/Button");
    EXPECT_TRUE(IsShown("PopupAskPet"));
    EXPECT_EQ(DataControl::Ins->GetDataPet().listPet[0].CurrExp(), 0);
    // The back key closes the question and leaves the pets open.
    PressBack();
    EXPECT_FALSE(IsShown("PopupAskPet"));
    EXPECT_TRUE(IsShown("UIPet"));
}

}  // namespace
}  // namespace korvel
