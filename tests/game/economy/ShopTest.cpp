/*
 * Plays the shop, the hero screen and the investment offer through taps, and checks what they
 * show, what they charge and what they save. The tests edit the catalogue, the hero records or the
 * saved preferences first and then open the screen, since the screens take up their figures on
 * opening. Tests that run through a table of cases mostly load the menu again for each one, but
 * saved data can carry over, so they reset what a previous case changed. The shop fixtures share
 * access to the heroes and to the offers on display, and the outcome tests also record the quests
 * and badges sent over the event bus.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/pointer/ScreenSurvey.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/EpItemData.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/time/Dates.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/DialogSlot.h"
#include "game/economy/roster/EquipUI.h"
#include "game/economy/roster/SkillDescription.h"
#include "game/economy/shop/Shop.h"
#include "game/economy/shop/ShopItemUI.h"
#include "game/frontend/map/MapInfo.h"
#include "game/menu/popups/DialogBuyCoin.h"
#include "game/menu/store/Stock.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalPurchases.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class ShopScreen : public MenuTest {
protected:
    // Returns the hero's own entry, so a price or figure written through it is what the shop
    // shows. The type must be one the hero data holds, as the pointer is followed at once.
    static HeroInfo& Hero(HeroType type) { return *DataControl::Ins->dataHero.FindHero(type); }
    // The list behind the open item tab, in the order of its cells: the cell Item3 stands for
    // Offers()[2]. It is empty on the booster tab.
    static const std::vector<const ItemInfo*>& Offers() {
        return CanvasMenu::Screen<ShopItemUI>().Offers();
    }
};

TEST_F(ShopScreen, TheWeaponTabListsThePickedHerosWeapons) {
    Tap("BtnShop");
    Tap("TabWeapons");
    ASSERT_FALSE(Offers().empty());
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::WeaponSwood);
    // Every rarity of every sword, three to a row.
    EXPECT_EQ(Offers().size() % 3, 0u);

    // The hero can be picked in two places, on the item tab itself and on the roster, and the
    // weapon list follows both.
    Tap("Items/Heroes/Hero2");
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::WeaponHammer);
    Tap("TabHeroes");
    // The table turns back to the selected hero first.
    Advance(0.5f);
    Tap("Roster/Hero4");
    Tap("TabWeapons");
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::WeaponSpear);
    Tap("TabBoosters");
    EXPECT_TRUE(Offers().empty());
}

TEST_F(ShopScreen, ALegendaryPieceIsSoldForGemsAloneOnTheDetail) {
    Tap("BtnShop");
    Tap("TabArmour");
    Tap("Item3/Cell");
    EXPECT_EQ(CanvasMenu::Screen<ShopItemUI>().Offers()[2]->typeItemDetail,
              TypeItemDetail::Legendary);
    EXPECT_FALSE(IsShown("Chosen/Coin"));
    // The cell in the list keeps its coin button; only the detail leaves it out.
    EXPECT_TRUE(IsTappable("Item3/Coin"));
}

TEST_F(ShopScreen, CoinsBuyAHeroOnlyOnceTheCampaignReachesIt) {
    // Plenty of coins, so that only the progress of the campaign can hold the purchase back.
    SetBalance(Currency::coin, 100000);
    Tap("BtnShop");
    Tap("Roster/Hero2");
    EXPECT_FALSE(IsTappable("Roster/Info/Coin"));
    EXPECT_TRUE(IsTappable("Roster/Info/Gem"));
    EXPECT_EQ(TextOf("Roster/Info/Unlock"),
              Tr("Coins can buy this hero from level {[N]}", {{"N", "2-1"}}));
    Tap("Roster/Hero3");
    EXPECT_EQ(TextOf("Roster/Info/Unlock"),
              Tr("Coins can buy this hero from level {[N]}", {{"N", "3-1"}}));
}

TEST_F(ShopScreen, AHeroWithoutAGemPriceIsNotSoldForGems) {
    Hero(HeroType::Player2).gem = 0;
    // A balance of 0 would cover a price of 0. The missing button is what keeps the hero from
    // being handed out for nothing.
    SetBalance(Currency::gem, 0);
    Tap("BtnShop");
    Tap("Roster/Hero2");
    EXPECT_FALSE(IsShown("Roster/Info/Gem"));
    EXPECT_FALSE(Hero(HeroType::Player2).LoadRecord().isUnlock);
}

TEST_F(ShopScreen, ABoughtHeroWaitsToBeSelected) {
    SetBalance(Currency::gem, 1000);
    Tap("BtnShop");
    Tap("Roster/Hero2");
    Tap("Roster/Info/Gem");
    Tap("ShopDialog/Yes");
    EXPECT_TRUE(Hero(HeroType::Player2).LoadRecord().isUnlock);
    EXPECT_FALSE(IsShown("Roster/Info/Unlock"));
    // Buying only unlocks. The hero in play changes with Select, which also saves the choice,
    // counted from one.
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player1);
    Tap("Roster/Info/Select");
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player2);
    EXPECT_EQ(Prefs::GetInt("DataHeroEquip"), 2);
    EXPECT_FALSE(IsTappable("Roster/Info/Select"));
}

TEST_F(ShopScreen, AHeldSkillDescribesTheShownHero) {
    Tap("BtnShop");
    Input::Press("Skill1");
    // The press is taken up when a frame runs, so a step comes before each look at the
    // description, after pressing and after letting go.
    Step();
    EXPECT_TRUE(IsShown("Roster/Info/SkillInfo"));
    const std::string first = TextOf("Roster/Info/SkillInfo/Text");
    Input::Release("Skill1");
    Step();
    EXPECT_FALSE(IsShown("Roster/Info/SkillInfo"));

    Tap("Roster/Hero2");
    Input::Press("Skill1");
    Step();
    EXPECT_NE(TextOf("Roster/Info/SkillInfo/Text"), first);
    Input::Release("Skill1");
}

TEST_F(ShopScreen, AFourthBoosterIsNotTicked) {
    // A booster needs stock before its tick is offered, so all four get one; the limit of three is
    // then the only thing that can refuse the last.
    for (int id = 0; id < 4; ++id) Stock::SaveBosster(id, 1);
    Tap("BtnShop");
    Tap("TabBoosters");
    for (const char* cell : {"Booster1", "Booster2", "Booster3", "Booster4"})
        Tap(std::string("Shop/Boosters/") + cell + "/Tick");
    // The saved value is 2 for a ticked booster and 1 for one whose tick was taken away.
    const auto ticked = [](int id) { return Prefs::GetInt("Skill" + std::to_string(id) + "use"); };
    EXPECT_EQ(ticked(0), 2);
    EXPECT_EQ(ticked(2), 2);
    // Only a 2 is ruled out here, because a booster that was never ticked need not hold a 1.
    EXPECT_NE(ticked(3), 2);
    Tap("Shop/Boosters/Booster1/Tick");
    EXPECT_EQ(ticked(0), 1);
}

// The shop has not been open before in this test, so the page asked for must win over whatever a
// first opening would show.
TEST_F(ShopScreen, TheFirstOpeningShowsTheOffersThatWereAskedFor) {
    Tap("SelectLevel/Coins/Plus");
    EXPECT_TRUE(IsShown("CoinPage"));
    EXPECT_FALSE(IsShown("GemPage"));
    SetBalance(Currency::gem, 0);
    // Asking for 10 gems with none in hand brings up the question by itself, so the answer of the
    // call is not needed here.
    CanvasMenu::CanAfford(Currency::gem, 10);
    Advance(0.5);
    Tap("DialogBuyCoin/Yes");
    EXPECT_TRUE(IsShown("GemPage"));
}

TEST_F(ShopScreen, ASkillIsUpgradedFromItsHeroLevelUpToItsLastLevel) {
    HeroInfo& aldric = Hero(HeroType::Player1);
    // Enough coins that no price along the way ends the climb.
    SetBalance(Currency::coin, 1000000);
    Tap("BtnEquipment");
    Tap("EquipUI/Tabs/Skills");
    Tap("EquipUI/Skills/Skill3");
    // Below the hero level that opens it, a skill says so and sells nothing.
    ASSERT_LT(aldric.LoadRecord().currentLevel, aldric.dataSkill.listSkill[2].levelUnlock);
    EXPECT_FALSE(IsShown("EquipUI/Skills/About/Upgrade"));
    EXPECT_TRUE(IsShown("EquipUI/Skills/About/Unlock"));

    Tap("EquipUI/Skills/Skill1");
    // A skill starts at level index 0, so a table of, say, 5 levels takes 4 upgrades and ends at
    // index 4. That is why the loop starts at 1.
    const int levels = static_cast<int>(aldric.dataSkill.listSkill[0].dataLevel.size());
    for (int i = 1; i < levels; ++i) Tap("EquipUI/Skills/About/Upgrade");
    EXPECT_EQ(aldric.dataSkill.GetLevelSkill(0), levels - 1);
    EXPECT_TRUE(IsShown("EquipUI/Skills/About/Max"));
    const int64_t coins = Wallet::Balance(Currency::coin);
    EXPECT_FALSE(IsTappable("EquipUI/Skills/About/Upgrade"));
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins);
}

// What the shop shows and does, to the figure, for each of its screens.
class ShopOutcomes : public ShopScreen {
protected:
    /// The catalogue's first armour, whose three rarities are the first row of the armour tab.
    static DataItemInfo& FirstArmour() {
        // Returns the entry by reference, so that tests can change prices and figures before the
        // shop is opened.
        for (DataItemInfo& entry : DataControl::Ins->dataItem.list)
            if (entry.typeItem == TypeItem::Skin) return entry;
        throw std::runtime_error("no armour in the catalogue");
    }
    // Gives the text with its colour tags, where TextOf gives it as it is read on the screen.
    static std::string Markup(std::string_view path) {
        return Ref<Text>(At(path).GetInChildren<Text>())->Markup();
    }
    /// Every quest the bus carries from now on, and the badges.
    void Listen() {
        // The listeners are tied to the Shop node, so the menu must be loaded first, and a test
        // that loads it again has to call this again.
        EventDispatcher::RegisterListener<TypeQuest>(EventID::Quest, At("Shop"),
                                                     [this](TypeQuest q) { quests.push_back(q); });
        EventDispatcher::RegisterListener<int>(EventID::notification, At("Shop"),
                                               [this](int code) { badges.push_back(code); });
    }
    // Both lists outlive a menu, so a test with several cases empties them before it listens
    // again.
    std::vector<TypeQuest> quests;
    std::vector<int> badges;
};

TEST_F(ShopOutcomes, TheChosenItemShowsItsFiguresAsTheyAreSold) {
    struct Case {
        float damage, hp, critHit, critRate;
        int coin, gem;
        const char *shownDamage, *shownHp, *shownHit, *shownRate, *shownCoin, *shownGem;
    };
    // The first row rounds 12.6 up and 1480.4 down, and holds a critical hit of 150 at 100%. The
    // rates show decimals only where they have some, and prices are grouped in thousands. In the
    // last row a gem price of 0 is still written out on an item, while a hero priced at 0 gems
    // loses the button.
    const Case cases[] = {
        {12.6f, 1480.4f, 150, 12.5f, 12500, 1500, "13", "1480", "100%", "12.5%", "12,500", "1,500"},
        {0, 0, 30, 8, 900, 5, "0", "0", "30%", "8%", "900", "5"},
        {1, 2, 100, 99.75f, 1000000, 0, "1", "2", "100%", "99.75%", "1,000,000", "0"},
    };
    for (const Case& c : cases) {
        // Entry 0 is the Normal rarity, the one that the first cell of the armour tab shows. It is
        // changed before the menu is loaded and the tab is drawn.
        ItemInfo& normal = FirstArmour().list.at(0);
        normal.minDamage = c.damage;
        normal.minHp = c.hp;
        normal.minCritHit = c.critHit;
        normal.minCritRate = c.critRate;
        normal.coin = c.coin;
        normal.gem = c.gem;
        OpenMenu();
        Tap("BtnShop");
        Tap("TabArmour");
        // The first cell of the list is chosen as it comes into view.
        EXPECT_EQ(TextOf("Chosen/Name"), TextOf("Item1/Name"));
        EXPECT_EQ(TextOf("Chosen/Stats/Damage/Value"), c.shownDamage) << c.damage;
        EXPECT_EQ(TextOf("Chosen/Stats/Hp/Value"), c.shownHp) << c.hp;
        EXPECT_EQ(TextOf("Chosen/Stats/CritHit/Value"), c.shownHit) << c.critHit;
        EXPECT_EQ(TextOf("Chosen/Stats/CritRate/Value"), c.shownRate) << c.critRate;
        // The detail and the list cell draw their price tags separately, so both are compared with
        // the same figures.
        for (const char* panel : {"Chosen", "Item1"}) {
            EXPECT_EQ(TextOf(std::string(panel) + "/Coin/PriceTag/Price"), c.shownCoin) << panel;
            EXPECT_EQ(TextOf(std::string(panel) + "/Gem/PriceTag/Price"), c.shownGem) << panel;
        }
    }
}

TEST_F(ShopOutcomes, ATappedCellIsTheOneOnTheDetail) {
    Tap("BtnShop");
    Tap("TabAmulets");
    EXPECT_TRUE(IsShown("Item1/Cell/Selection"));
    Tap("Item2/Cell");
    EXPECT_EQ(TextOf("Chosen/Name"), TextOf("Item2/Name"));
    EXPECT_TRUE(IsShown("Item2/Cell/Selection"));
    EXPECT_FALSE(IsShown("Item1/Cell/Selection"));
    // The prices on the detail must move with the choice as well, or a player would be shown one
    // price and charged another.
    EXPECT_EQ(TextOf("Chosen/Gem/PriceTag/Price"), TextOf("Item2/Gem/PriceTag/Price"));
    // Another list starts from its own first cell.
    Tap("TabArmour");
    EXPECT_EQ(TextOf("Chosen/Name"), TextOf("Item1/Name"));
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::Skin);
}

TEST_F(ShopOutcomes, EachTabShowsItsOwnGroup) {
    const std::pair<const char*, const char*> tabs[] = {
        {"TabHeroes", "Roster"}, {"TabWeapons", "Items"},     {"TabArmour", "Items"},
        {"TabAmulets", "Items"}, {"TabBoosters", "Boosters"}, {"TabOffers", "Offers"}};
    Tap("BtnShop");
    // Three of the tabs share the group Items and differ in its list alone. All four groups are
    // checked for each tab, so one left visible behind another is caught.
    for (const auto& [tab, group] : tabs) {
        Tap(tab);
        for (const char* each : {"Roster", "Items", "Boosters", "Offers"})
            EXPECT_EQ(IsShown(std::string("Shop/") + each), std::string_view(each) == group)
                << tab << " " << each;
    }
}

TEST_F(ShopOutcomes, TheShopAlwaysOpensOnTheHeroesAndTeachesOnlyDuringTheMenuTour) {
    // With 2 saved, the shop shows its lesson; with 3 it opens without it.
    for (const int intro : {2, 3}) {
        Prefs::SetInt("DataIntroStart", intro);
        Tap("BtnShop");
        EXPECT_TRUE(IsShown("Shop/Roster"));
        EXPECT_EQ(IsShown("Shop/IntroShop"), intro == 2) << intro;
        CanvasMenu::Screen<Shop>().Hide();
        // Lets the closing run out, so that the next tap on the menu finds the shop gone.
        Advance(0.6);
    }
    Prefs::SetInt("DataIntroStart", 3);
    Tap("BtnShop");
    // Leaves the shop on another tab, to show that the next opening does not resume there.
    Tap("TabBoosters");
    CanvasMenu::Screen<Shop>().Hide();
    Advance(0.6);
    Tap("BtnShop");
    EXPECT_TRUE(IsShown("Shop/Roster"));
    EXPECT_FALSE(IsShown("Shop/Boosters"));
}

TEST_F(ShopOutcomes, ABoughtPieceIsANewEntryAtLevelOneWithNoStars) {
    struct Case {
        const char* cell;
        const char* price;
        Currency paid;
        TypeItemDetail rarity;
        std::vector<TypeQuest> quests;
    };
    // The quest depends on the rarity: none for a Normal piece, collector1 for a Rare one and
    // grandMaster1 for a Legendary one. The third is paid in gems, so both currencies are covered.
    const Case cases[] = {
        {"Item1", "Coin", Currency::coin, TypeItemDetail::Normal, {}},
        {"Item2", "Coin", Currency::coin, TypeItemDetail::Rare, {TypeQuest::collector1}},
        {"Item3", "Gem", Currency::gem, TypeItemDetail::Legendary, {TypeQuest::grandMaster1}},
    };
    for (const Case& c : cases) {
        OpenMenu();
        // The rarities count from one and the list from zero, so Rare, the second, is at index 1.
        // The assertion below confirms that the catalogue keeps this order.
        const ItemInfo& offer = FirstArmour().list.at(static_cast<size_t>(c.rarity) - 1);
        ASSERT_EQ(offer.typeItemDetail, c.rarity);
        const int price = c.paid == Currency::coin ? offer.coin : offer.gem;
        SetBalance(c.paid, price);
        // Read before the purchase, because the new entry uses this id up.
        const int nextId = DataItem2::Load().GetNextId();
        Tap("BtnShop");
        Tap("TabArmour");
        Tap(std::string(c.cell) + "/" + c.price);
        EXPECT_TRUE(IsShown("ShopDialog"));
        // Emptied and connected only once the question is up, so that the events of opening the
        // shop and of earlier cases don't count as part of the purchase.
        quests.clear();
        badges.clear();
        Listen();
        Tap("ShopDialog/Yes");
        EXPECT_FALSE(IsShown("ShopDialog"));
        // Exactly the price: nothing is left.
        EXPECT_EQ(Wallet::Balance(c.paid), 0);
        const DataItem2 bag = DataItem2::Load();
        ASSERT_FALSE(bag.listData.empty());
        // A bought piece is added at the end of the bag. It has two numbers: id is its own within
        // the bag, and id2 points to the catalogue item it was made from.
        const DataItemInfo2& entry = bag.listData.back();
        EXPECT_EQ(entry.id, nextId);
        EXPECT_EQ(entry.id2, offer.id);
        EXPECT_EQ(entry.typeItem, TypeItem::Skin);
        EXPECT_EQ(entry.typeItemDetail, c.rarity);
        EXPECT_EQ(std::pair(entry.level, entry.star), std::pair(1, 0));
        EXPECT_EQ(LastToast(), "Success !!");
        EXPECT_EQ(quests, c.quests) << c.cell;
        EXPECT_EQ(badges, std::vector<int>{10}) << c.cell;
    }
}

TEST_F(ShopOutcomes, AnEmptyBagGivesTheFirstBoughtPieceTheFirstId) {
    // These are the two pieces a new bag starts with. After they are gone the next purchase gets
    // id 1 again, so the id follows from what the bag holds and not from a count of everything
    // ever owned.
    ASSERT_TRUE(Bag::RemoveItem(1, 1));
    ASSERT_TRUE(Bag::RemoveItem(2, 1));
    ASSERT_TRUE(DataItem2::Load().listData.empty());
    SetBalance(Currency::coin, 1000000);
    Tap("BtnShop");
    Tap("TabArmour");
    Tap("Item1/Coin");
    Tap("ShopDialog/Yes");
    ASSERT_EQ(DataItem2::Load().listData.size(), 1u);
    EXPECT_EQ(DataItem2::Load().listData.front().id, 1);
}

TEST_F(ShopOutcomes, AFullTabStopsAPurchaseBeforeItsQuestion) {
    SetBalance(Currency::coin, 1000000);
    const int armour = FirstArmour().id;
    // Adds as many pieces as there are free places, which fills the armour tab exactly.
    Stock::AddItem(armour, TypeItemDetail::Normal, Bag::FindEmtySlot(Bag::armourTab), 0);
    ASSERT_EQ(Bag::FindEmtySlot(Bag::armourTab), 0);
    // The weapon tab still has room, which shows that the limit counts for each tab and not for
    // the whole bag.
    ASSERT_GT(Bag::FindEmtySlot(Bag::weaponTab), 0);
    const size_t entries = DataItem2::Load().listData.size();
    Tap("BtnShop");
    Tap("TabArmour");
    Tap("Item2/Coin");
    EXPECT_TRUE(IsShown("DialogSlot"));
    EXPECT_FALSE(IsShown("ShopDialog"));
    EXPECT_EQ(DataItem2::Load().listData.size(), entries);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 1000000);
    // Declining only closes it: no battle starts.
    Tap("DialogSlot/No");
    Advance(2);
    EXPECT_FALSE(IsShown("DialogSlot"));
    EXPECT_TRUE(CanvasMenu::Ins);
}

TEST_F(ShopOutcomes, TooLittleAsksToBuyMoreOfWhatIsShort) {
    const std::pair<const char*, const char*> prices[] = {
        {"Coin", "Do you want to buy more coins?"}, {"Gem", "Do you want to buy more gems?"}};
    for (const auto& [price, question] : prices) {
        OpenMenu();
        SetBalance(Currency::coin, 0);
        SetBalance(Currency::gem, 0);
        const size_t entries = DataItem2::Load().listData.size();
        Tap("BtnShop");
        Tap("TabArmour");
        Tap(std::string("Item2/") + price);
        // For an item the balance is checked only after Yes, so the purchase question comes first
        // and then gives way to the one about buying more. A hero that costs too much skips the
        // first question.
        Tap("ShopDialog/Yes");
        EXPECT_FALSE(IsShown("ShopDialog")) << price;
        EXPECT_TRUE(IsShown("DialogBuyCoin")) << price;
        EXPECT_EQ(TextOf("DialogBuyCoin/Question"), question);
        EXPECT_EQ(DataItem2::Load().listData.size(), entries);
    }
}

TEST_F(ShopOutcomes, TheBuyMoreQuestionLeadsToTheOffersOfWhatIsShort) {
    struct Case {
        Currency lacking;
        const char* question;
        const char* page;
    };
    // Tickets and stones share one question, and both lead to the gem page and not to the ticket
    // page.
    const Case cases[] = {
        {Currency::coin, "Do you want to buy more coins?", "CoinPage"},
        {Currency::gem, "Do you want to buy more gems?", "GemPage"},
        {Currency::ticket, "Do you want to buy more tickets?", "GemPage"},
        {Currency::stone, "Do you want to buy more tickets?", "GemPage"},
    };
    for (const Case& c : cases) {
        OpenMenu();
        Tap("BtnShop");
        Tap("TabArmour");
        // Setting the currency is enough to bring the question up. It is called directly because
        // no item here is priced in tickets or stones.
        CanvasMenu::Screen<DialogBuyCoin>().SetText(c.lacking);
        Advance(0.6);
        EXPECT_EQ(TextOf("DialogBuyCoin/Question"), c.question);
        Tap("DialogBuyCoin/Yes");
        EXPECT_FALSE(IsShown("DialogBuyCoin"));
        EXPECT_TRUE(IsShown("Shop/Offers")) << c.question;
        EXPECT_TRUE(IsShown(c.page)) << c.question;
        for (const char* other : {"CoinPage", "GemPage", "TicketPage"})
            if (std::string_view(other) != c.page) {
                EXPECT_FALSE(IsShown(other)) << other;
            }
    }
}

TEST_F(ShopOutcomes, ABoosterCellShowsWhatItsStockAllows) {
    struct Case {
        int count, video, tick;
        bool videoShown, gemShown, tickShown, ticked, hint;
    };
    // The video is offered only while there is no stock and it has not been watched; otherwise
    // gems are asked for. The third row has a saved tick of 2 but no stock, so no tick is shown.
    // The fourth has stock and an unwatched video, and still asks for gems. The hint appears as
    // soon as there is something to tick.
    const Case cases[] = {
        {0, 0, 0, true, false, false, false, false}, {0, 1, 0, false, true, false, false, false},
        {0, 1, 2, false, true, false, false, false}, {3, 0, 2, false, true, true, true, true},
        {1, 1, 1, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        OpenMenu();
        // The price is kept in the field coin but paid in gems, and it is shown without grouping:
        // 1500, where an armour would read 1,500.
        DataControl::Ins->dataItem.listSkillItem.at(1).coin = 1500;
        // The saved keys count boosters from zero and the cells from one, so key 1 belongs to
        // Booster2.
        Prefs::SetInt("CountBuyBosster1", c.count);
        Prefs::SetInt("PlayBuySkill1", c.video);
        Prefs::SetInt("Skill1use", c.tick);
        Tap("BtnShop");
        Tap("TabBoosters");
        const std::string cell = "Shop/Boosters/Booster2/";
        EXPECT_EQ(IsShown(cell + "Video"), c.videoShown) << c.count << c.video;
        EXPECT_EQ(IsShown(cell + "Gem"), c.gemShown) << c.count << c.video;
        EXPECT_EQ(IsShown(cell + "Tick"), c.tickShown) << c.count << c.video;
        if (c.tickShown) {
            EXPECT_EQ(At(cell + "Tick").Get<Toggle>()->IsOn(), c.ticked);
        }
        EXPECT_EQ(IsShown("Shop/Boosters/Hint"), c.hint) << c.count;
        EXPECT_EQ(TextOf(cell + "Icon/Count"), std::to_string(c.count));
        EXPECT_EQ(TextOf(cell + "Gem/PriceTag/Price"), "1500");
    }
}

TEST_F(ShopOutcomes, AFreeBoosterComesOnlyWithAWatchedVideo) {
    const std::string cell = "Shop/Boosters/Booster3/";
    // The broken-off video comes first, since it must leave nothing saved; the watched one would
    // use up the offer for the case after it.
    for (const Outcome outcome : {Outcome::cancel, Outcome::accept}) {
        OpenMenu();
        LocalPlatform::Ins->SetAds(outcome);
        Tap("BtnShop");
        Tap("TabBoosters");
        Tap(cell + "Video");
        Advance(1);
        const bool watched = outcome == Outcome::accept;
        EXPECT_EQ(Prefs::GetInt("PlayBuySkill2"), watched ? 1 : 0);
        EXPECT_EQ(Stock::CountBosster(2), watched ? 1 : 0);
        EXPECT_EQ(IsShown(cell + "Video"), !watched);
        EXPECT_EQ(IsShown(cell + "Tick"), watched);
    }
}

TEST_F(ShopOutcomes, GemsBuyABoosterWithoutAQuestion) {
    const int price = DataControl::Ins->dataItem.listSkillItem.at(0).coin;
    // Marks the free video as used, as the cell would otherwise offer that in place of the gem
    // price.
    Prefs::SetInt("PlayBuySkill0", 1);
    SetBalance(Currency::gem, price);
    Tap("BtnShop");
    Tap("TabBoosters");
    Tap("Shop/Boosters/Booster1/Gem");
    EXPECT_EQ(Stock::CountBosster(0), 1);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    EXPECT_FALSE(IsShown("ShopDialog"));
    EXPECT_TRUE(IsShown("Shop/Boosters/Booster1/Tick"));
    // A bought booster is not ticked by itself; the hint invites the player to do it.
    EXPECT_FALSE(At("Shop/Boosters/Booster1/Tick").Get<Toggle>()->IsOn());
    EXPECT_TRUE(IsShown("Shop/Boosters/Hint"));
    // The balance covered one booster exactly, so the second tap adds nothing and goes straight to
    // the question about more gems.
    Tap("Shop/Boosters/Booster1/Gem");
    EXPECT_EQ(Stock::CountBosster(0), 1);
    EXPECT_EQ(TextOf("DialogBuyCoin/Question"), "Do you want to buy more gems?");
}

TEST_F(ShopOutcomes, TheRosterShowsAHerosOwnFiguresAtItsLevel) {
    HeroInfo& sylwen = Hero(HeroType::Player3);
    // Over the limit on purpose: the roster stops at 100 and writes it with a decimal, as 100.0%,
    // where the detail of an item writes 100%.
    sylwen.critHitStart = 150;
    sylwen.critRateStart = 12.5f;
    HeroInfo2& record = sylwen.LoadRecord();
    // Level index 3 stands for three raises of the starting figures, while index 0 leaves them as
    // they are. The attack comes to 16.38 and is shown as a whole number.
    record.currentLevel = 3;
    sylwen.SaveRecord();
    Tap("BtnShop");
    Tap("Roster/Hero3");
    EXPECT_EQ(TextOf("Roster/Info/Name"), "Sylwen");
    // (13 + 8 %) x 1.08 x 1.08 and (2000 + 10 %) x 1.1 x 1.1.
    EXPECT_EQ(TextOf("Roster/Info/Stats/Damage/Value"), "16");
    EXPECT_EQ(TextOf("Roster/Info/Stats/Hp/Value"), "2662");
    EXPECT_EQ(TextOf("Roster/Info/Stats/CritHit/Value"), "100.0%");
    EXPECT_EQ(TextOf("Roster/Info/Stats/CritRate/Value"), "12.5%");
    EXPECT_EQ(TextOf("Roster/Info/Coin/PriceTag/Price"), "15,000");
    EXPECT_EQ(TextOf("Roster/Info/Gem/PriceTag/Price"), "200");
    EXPECT_TRUE(IsShown("Roster/Table/Lock"));
    EXPECT_FALSE(IsShown("Roster/Info/Select"));

    // The shop opens on the selected hero, who is owned.
    OpenMenu();
    Tap("BtnShop");
    EXPECT_EQ(TextOf("Roster/Info/Name"), "Aldric");
    EXPECT_FALSE(IsShown("Roster/Table/Lock"));
    EXPECT_FALSE(IsShown("Roster/Info/Coin"));
    EXPECT_EQ(TextOf("Roster/Info/Select/Label"), Tr("Selected"));
}

TEST_F(ShopOutcomes, CoinsBuyAHeroFromTheLevelItsTextNames) {
    // A campaign has ten levels. Level 20 is still the tenth of the second, and 21 starts the
    // third: (21 - 1) / 10 + 1 = 3 and (21 - 1) % 10 + 1 = 1.
    const std::pair<int, const char*> levels[] = {{1, "1-1"},  {2, "1-2"},   {10, "1-10"},
                                                  {11, "2-1"}, {20, "2-10"}, {21, "3-1"}};
    for (const auto& [level, shown] : levels) {
        OpenMenu();
        Hero(HeroType::Player2).levelToUnlock = level;
        Tap("BtnShop");
        Tap("Roster/Hero2");
        // Only the first level of a new campaign is open.
        const bool coins = level <= 1;
        EXPECT_EQ(IsTappable("Roster/Info/Coin"), coins) << level;
        EXPECT_FLOAT_EQ(Ref<Text>(At("Roster/Info/Coin").GetInChildren<Text>())->color.a,
                        coins ? 1.f : 128.f / 255.f)
            << level;
        // The progress of the campaign holds back coins alone.
        EXPECT_TRUE(IsTappable("Roster/Info/Gem"));
        if (!coins) {
            EXPECT_EQ(TextOf("Roster/Info/Unlock"),
                      Tr("Coins can buy this hero from level {[N]}", {{"N", shown}}));
        }
    }
}

TEST_F(ShopOutcomes, AHeroIsPaidForOnceAndNotSelected) {
    struct Case {
        const char* button;
        Currency paid;
        const char* question;
    };
    const Case cases[] = {{"Roster/Info/Coin", Currency::coin, "Do you want to buy more coins?"},
                          {"Roster/Info/Gem", Currency::gem, "Do you want to buy more gems?"}};
    for (const Case& c : cases) {
        OpenMenu();
        HeroInfo& brunna = Hero(HeroType::Player2);
        brunna.levelToUnlock = 1;
        // The previous case bought her, and the record outlives the menu, so she is locked again
        // before this one.
        brunna.LoadRecord().isUnlock = false;
        brunna.SaveRecord();
        const int price = c.paid == Currency::coin ? brunna.coin : brunna.gem;
        // One short of the price: the roster asks about buying more before it ever shows the
        // purchase question.
        SetBalance(c.paid, price - 1);
        Tap("BtnShop");
        Tap("Roster/Hero2");
        Tap(c.button);
        EXPECT_FALSE(IsShown("ShopDialog")) << c.button;
        EXPECT_EQ(TextOf("DialogBuyCoin/Question"), c.question);
        Tap("DialogBuyCoin/No");

        // The same page stays open, so the button must look at the balance when it is tapped and
        // not when the page was drawn.
        SetBalance(c.paid, price);
        Tap(c.button);
        quests.clear();
        Listen();
        Tap("ShopDialog/Yes");
        // Comparing the whole list shows that the quest is sent exactly once and that nothing else
        // goes with it.
        EXPECT_EQ(quests, std::vector{TypeQuest::SohuuHero}) << c.button;
        EXPECT_EQ(Wallet::Balance(c.paid), 0);
        EXPECT_TRUE(brunna.LoadRecord().isUnlock);
        EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player1);
        EXPECT_EQ(TextOf("Roster/Info/Select/Label"), Tr("Select"));
    }
}

TEST_F(ShopOutcomes, AHeldSkillTellsItsDamageFromTheBaseAttack) {
    // Replaces the whole list by a single hit, as a skill of several hits uses numbered places in
    // its text.
    Hero(HeroType::Player2).dataSkill.listSkill.at(0).dataLevel.at(0).attackPer = {110};
    Tap("BtnShop");
    Tap("Roster/Hero2");
    Input::Press("Skill1");
    Step();
    // Brunna's base attack is 11, and 11 x 110 / 100 = 12.1.
    EXPECT_EQ(Markup("Roster/Info/SkillInfo/Text"),
              Tr("P2S1", {{"@%", " <color=#00ff00ff>12</color>"}}));
    EXPECT_NE(TextOf("Roster/Info/SkillInfo/Text").find(" 12 "), std::string::npos);
    Input::Release("Skill1");
}

TEST_F(ShopOutcomes, SevenOffersFillThreeRowsAndTheLastShowsOne) {
    // Two armours of three rarities and one of a single rarity; the others become amulets.
    int armours = 0;
    // Keeps 3 + 3 + 1 offers: the first two armours stay whole, the third is cut to its first
    // rarity, and the rest change type so that the tab no longer lists them. Seven offers at three
    // to a row make three rows, with one cell used in the last.
    for (DataItemInfo& entry : DataControl::Ins->dataItem.list) {
        if (entry.typeItem != TypeItem::Skin) continue;
        if (++armours == 3) entry.list.resize(1);
        if (armours > 3) entry.typeItem = TypeItem::Crytal;
    }
    Tap("BtnShop");
    Tap("TabArmour");
    ASSERT_EQ(Offers().size(), 7u);
    RecyclingList& list = *At("Shop/Items/Well/List").Get<RecyclingList>();
    EXPECT_EQ(list.Count(), 3);
    // Brings the last row into view and gives the list frames to fill it before its node is asked
    // for, as the list may have none for a row out of sight.
    list.ScrollToItem(2);
    Step(2);
    Node* last = list.RowOf(2);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->Find("Item1")->IsActive());
    // The cells without an offer are switched off, so they can't show or sell anything.
    EXPECT_FALSE(last->Find("Item2")->IsActive());
    EXPECT_FALSE(last->Find("Item3")->IsActive());
}

TEST_F(ShopOutcomes, EveryDoorOpensTheShopOnItsOwnPage) {
    const std::pair<const char*, const char*> doors[] = {
        {"SelectLevel/Gems/Plus", "GemPage"},
        {"SelectLevel/Coins/Plus", "CoinPage"},
        {"SelectLevel/Tickets/Plus", "TicketPage"},
    };
    for (const auto& [door, page] : doors) {
        OpenMenu();
        Tap(door);
        EXPECT_TRUE(IsShown("Shop/Offers")) << door;
        for (const char* each : {"GemPage", "CoinPage", "TicketPage"})
            EXPECT_EQ(IsShown(each), std::string_view(each) == page) << door << " " << each;
    }
    const std::pair<const char*, const char*> preLevel[] = {
        {"MissionTargetUI/ChangeHero", "Shop/Roster"},
        {"MissionTargetUI/ChangeSkill", "Shop/Boosters"},
    };
    for (const auto& [door, group] : preLevel) {
        OpenMenu();
        // Choosing the first level brings up the screen before the battle, where the next two
        // doors are.
        MapInfo::Choose({0, 0});
        Advance(0.5);
        Tap(door);
        EXPECT_TRUE(IsShown(group)) << door;
    }
}

TEST_F(ShopOutcomes, ATickedBoosterShowsOnThePreLevelScreenOnceTheShopCloses) {
    Stock::SaveBosster(2, 1);
    MapInfo::Choose({0, 0});
    Advance(0.5);
    EXPECT_FALSE(IsShown("MissionTargetUI/Booster1/Icon"));
    Tap("MissionTargetUI/ChangeSkill");
    Tap("Shop/Boosters/Booster3/Tick");
    EXPECT_EQ(Prefs::GetInt("Skill2use"), 2);
    PressBack();
    Advance(0.6);
    ASSERT_TRUE(IsShown("MissionTargetUI"));
    EXPECT_TRUE(IsShown("MissionTargetUI/Booster1/Icon"));
    // The places fill from the first one on, whatever the booster's number: booster 2 is the only
    // one ticked, so its picture stands in Booster1.
    EXPECT_EQ(At("MissionTargetUI/Booster1/Icon").Get<Image>()->image,
              DataControl::Ins->dataItem.listSkillItem.at(2).icon);
    EXPECT_FALSE(IsShown("MissionTargetUI/Booster2/Icon"));
}

TEST_F(ShopOutcomes, TheTableTurnsToThePickedHero) {
    Tap("BtnShop");
    // Hero 0 stands in front at first, and no index repeats the one before it, so the table has to
    // turn in each round. The last pick returns to where it began.
    for (const int index : {2, 4, 1, 0}) {
        const std::string stand = "Roster/Table/Circle/Hero" + std::to_string(index + 1);
        Tap(stand);
        // The table takes a second to bring the picked hero to the front.
        EXPECT_GT(std::abs(At(stand).position.x), 1) << index;
        Advance(0.5f);
        EXPECT_NEAR(At(stand).position.x, 0, 0.01f) << index;
        EXPECT_NEAR(At(stand).position.y, 0, 0.01f) << index;
        // The panel must describe the hero who arrives at the front, so its name and its five
        // pictures are compared with the entry at the same index.
        const HeroInfo& hero = DataControl::Ins->dataHero.listHeroes.at(static_cast<size_t>(index));
        EXPECT_EQ(TextOf("Roster/Info/Name"), hero.nameHero);
        EXPECT_EQ(At("Roster/Info/Skills/Attack/Icon").Get<Image>()->image, hero.dataSkill.iconAtk);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(At("Roster/Info/Skills/Skill" + std::to_string(k + 1) + "/Icon")
                          .Get<Image>()
                          ->image,
                      hero.dataSkill.listSkill.at(static_cast<size_t>(k)).icon)
                << index << " " << k;
    }
}

TEST_F(ShopOutcomes, OpeningTheShopTurnsTheTableBackToTheSelectedHero) {
    Tap("BtnShop");
    Tap("Roster/Hero3");
    Advance(1);
    PressBack();
    Advance(0.6f);
    Tap("BtnShop");
    EXPECT_EQ(TextOf("Roster/Info/Name"), "Aldric");
    // The text changes at once while the table is still on its way, so the stand is checked before
    // and after the wait.
    EXPECT_GT(std::abs(At("Roster/Table/Circle/Hero1").position.x), 1);
    Advance(0.5f);
    EXPECT_NEAR(At("Roster/Table/Circle/Hero1").position.x, 0, 0.01f);
}

TEST_F(ShopOutcomes, TheRosterOpensOnTheSelectedHero) {
    // Written while the menu is already up, so the roster has to read the saved choice when it
    // opens. The number counts from one.
    Prefs::SetInt("DataHeroEquip", 4);
    Tap("BtnShop");
    EXPECT_EQ(TextOf("Roster/Info/Name"), "Kaelen");
}

TEST_F(ShopOutcomes, SelectingAHeroRedrawsTheHeroScreenWithItsFigureSlidingIn) {
    HeroInfo& brunna = Hero(HeroType::Player2);
    brunna.LoadRecord().isUnlock = true;
    brunna.SaveRecord();
    Tap("BtnShop");
    Tap("Roster/Hero2");
    const Vec2 place = *ScreenSurvey().PlaceOf(At("Roster/Info/Select"));
    // The tap is made by hand, one frame for each half, to keep the test in step with the screen
    // and catch the figure before it has slid in.
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        Input::Post(PointerEvent{phase, 1, place});
        Step();
    }
    // Stops at the first frame with the new name. The figure has to be far to the left at that
    // very moment, and at rest 0.2 s later.
    ASSERT_TRUE(AdvanceUntil([] { return TextOf("EquipUI/HeroName") == "Brunna"; }, 1));
    const Node& figure = At("EquipUI/Figure");
    EXPECT_LT(figure.position.x, -300);
    Advance(0.2f);
    EXPECT_NEAR(figure.position.x, 0, 0.01f);
    EXPECT_EQ(TextOf("Roster/Info/Select/Label"), Tr("Selected"));
}

TEST_F(ShopOutcomes, ASkillOfSeveralHitsNamesEachHitsDamage) {
    HeroInfo& brunna = Hero(HeroType::Player2);
    // The description reads the percentages of the hero's present skill level, so that is the row
    // to change.
    const int level = brunna.dataSkill.GetLevelSkill(1);
    brunna.dataSkill.listSkill.at(1).dataLevel.at(static_cast<size_t>(level)).attackPer = {100,
                                                                                           300};
    // Built without opening a screen. The hits fill numbered places: 11 x 100 / 100 = 11 for the
    // first and 11 x 300 / 100 = 33 for the second.
    const SkillDescription description = SkillDescription::Of(brunna, 1);
    EXPECT_EQ(description.term, "P2S2");
    // Brunna's base attack is 11, whatever her level.
    const TermParameters expected = {{"@1%", " <color=#00ff00ff>11</color>"},
                                     {"@2%", " <color=#00ff00ff>33</color>"}};
    EXPECT_EQ(description.parameters, expected);
}

// Takes over the access to the heroes; the tests here work on the hero screen and leave the offers
// alone.
class HeroScreen : public ShopScreen {};

TEST_F(HeroScreen, LevelAndExperienceAreShownInTheirOwnFigures) {
    struct Case {
        int level;
        float exp;
        const char *shownLevel, *shownExp;
    };
    const Case cases[] = {
        {1, 12.5f, "Level 2", "12.5/400"},
        {1, 0, "Level 2", "0/400"},
        {0, 99.25f, "Level 1", "99.25/100.5"},
        {2, 1234, "Level 3", "1234/2500"},
    };
    for (const Case& c : cases) {
        OpenMenu();
        // The entry at the hero's level index is what the next level takes, so index 1 is measured
        // against 400 and shown as Level 2. Decimals appear only where there are some, and 1234 is
        // not grouped.
        DataControl::Ins->listNextExp = {100.5f, 400, 2500};
        Hero(HeroType::Player1).SaveDataHero(c.level, c.exp);
        Tap("BtnEquipment");
        EXPECT_EQ(TextOf("EquipUI/HeroLevel"), c.shownLevel);
        EXPECT_EQ(TextOf("EquipUI/Experience"), c.shownExp);
    }
}

TEST_F(HeroScreen, CriticalTotalsStayWithinAHundredPercent) {
    // The totals are held at both ends: 150 comes down to 100 and -20 comes up to 0. Both are
    // written with one decimal.
    const std::tuple<float, float, const char*, const char*> cases[] = {
        {150, 12.5f, "100.0%", "12.5%"}, {-20, 8, "0.0%", "8.0%"}};
    for (const auto& [hit, rate, shownHit, shownRate] : cases) {
        OpenMenu();
        Hero(HeroType::Player1).critHitStart = hit;
        Hero(HeroType::Player1).critRateStart = rate;
        Tap("BtnEquipment");
        EXPECT_EQ(TextOf("EquipUI/Totals/CritHit/Value"), shownHit);
        EXPECT_EQ(TextOf("EquipUI/Totals/CritRate/Value"), shownRate);
    }
}

TEST_F(HeroScreen, TheBarShowsTheShareOfTheNextLevel) {
    DataControl::Ins->listNextExp = {100, 400, 2500};
    // The experience counts from the start of the present level: 100 of the 400 that level index 1
    // asks for is a quarter, and the 100 of the level before plays no part.
    Hero(HeroType::Player1).SaveDataHero(1, 100);
    Tap("BtnEquipment");
    EXPECT_FLOAT_EQ(At("EquipUI/Experience/Fill").Get<Image>()->fill, 0.25f);
}

TEST_F(HeroScreen, ABarThatRunsFullStartsAgainFromEmpty) {
    DataControl::Ins->listNextExp = {100, 400, 2500};
    Hero(HeroType::Player1).SaveDataHero(0, 0);
    Tap("BtnEquipment");
    // The bar runs on the interface's own clock.
    Time::SetScale(0);
    // Of the 150 gained, 100 completes the first level and 50 is kept towards the 400 of the next.
    // The texts show this at once, while the bar still has to run.
    ASSERT_TRUE(CanvasMenu::Screen<EquipUI>().SaveExp(150));
    EXPECT_EQ(TextOf("EquipUI/HeroLevel"), "Level 2");
    EXPECT_EQ(TextOf("EquipUI/Experience"), "50/400");
    const auto fill = [] { return At("EquipUI/Experience/Fill").Get<Image>()->fill; };
    // The bar first runs to the full end of the old level, then drops to empty and climbs to 50 /
    // 400 = 0.125. The three looks catch it on the first run, just after the drop and at rest.
    Advance(0.55f);
    EXPECT_GT(fill(), 0.5f);
    Advance(0.1f);
    EXPECT_LT(fill(), 0.125f);
    Advance(0.3f);
    EXPECT_NEAR(fill(), 0.125f, 1e-4f);
    // The scale is shared by everything that uses Time, so it is put back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(HeroScreen, ClosingReturnsToTheGear) {
    Tap("BtnEquipment");
    Tap("EquipUI/Tabs/Skills");
    EXPECT_TRUE(IsShown("EquipUI/Skills"));
    // Closed with the skills open, so a screen that merely kept its last tab would fail below.
    PressBack();
    Advance(0.6);
    Tap("BtnEquipment");
    EXPECT_TRUE(IsShown("EquipUI/EquipStatic"));
    EXPECT_FALSE(IsShown("EquipUI/Skills"));
}

TEST_F(HeroScreen, AWornWeaponAddsItsForgedStarsToTheTotals) {
    // The worn sword is entry 1 of a new bag; make it a Rare one of 100 damage.
    DataControl& data = *DataControl::Ins;
    ItemInfo& rare = data.dataItem.list.front().list.at(1);
    ASSERT_EQ(rare.typeItemDetail, TypeItemDetail::Rare);
    rare.minDamage = 100;
    // The same ratio at all levels of the upgrade, so the result does not depend on the level the
    // sword has.
    for (int& r : data.dataItemUpgrade.weaponUpgrade.at(1).itemUpgrades.ratioDamage) r = 50;
    // The forge data keeps its own list for each weapon and rarity, with index 1 for Rare as in
    // the catalogue. Two stars take the second figure, 20, and not the sum of the first two.
    for (EpWeaponDatas& forge : data.epItemData.epItemsWeapon)
        if (forge.id == rare.id) forge.epTypeItem.at(1).ratioDamage = {10, 20, 30};
    // Aldric at level 0 attacks for 12: (12 + 8 %) / 1.08.
    const std::pair<int, const char*> cases[] = {{0, "162"}, {2, "192"}};
    // The hero's own 12 is added after the weapon is worked out: 100 x 1.5 + 12 = 162 without
    // stars, and 120 x 1.5 + 12 = 192 with two.
    for (const auto& [stars, shown] : cases) {
        DataItem2 bag = DataItem2::Load();
        bag.listData.front().typeItemDetail = TypeItemDetail::Rare;
        bag.listData.front().star = stars;
        // The changes are made to a loaded bag and must be saved before the menu is loaded again,
        // or the screen would not see them.
        bag.Save();
        OpenMenu();
        Tap("BtnEquipment");
        // 100, and 20 % for two stars, then half again for its upgrade.
        EXPECT_EQ(TextOf("EquipUI/Totals/Damage/Value"), shown) << stars;
        PressBack();
    }
}

TEST_F(HeroScreen, AWornPieceThatLeftTheBagIsTakenOff) {
    HeroInfo& aldric = Hero(HeroType::Player1);
    // Slot 1 is made to point to entry 99, which the bag does not hold. Opening the hero screen
    // has to notice this and clear the slot in the record, not just leave it out of the picture.
    aldric.LoadRecord().SetSlot(1, true, 99);
    aldric.SaveRecord();
    Tap("BtnEquipment");
    EXPECT_FALSE(aldric.LoadRecord().slotItems[1].isSet);
}

class Investment : public MenuTest {};

TEST_F(Investment, EachPaymentIsShown) {
    Prefs::SetInt("BuyInvestment", 1);
    // The time of the last payment is stored first and the clock moved on afterwards. In the other
    // order no day would have passed.
    MyUtils::SetTimeNow("investment");
    // An hour more than a full day, so that a payment is due when the menu is loaded again.
    environment.localSeconds += 25 * 3600;
    Scene::Load(Config::SCENE_MENU);
    Step(3);
    EXPECT_TRUE(IsShown("IAPInvestmentResult"));
    EXPECT_EQ(TextOf("IAPInvestmentResult/Amount/Value"), "50");
}

TEST_F(Investment, TheBoxOpensWhenBoughtAndShutsWhenTheWeekIsOver) {
    // Looks the box up on each call, so it reads the clip that is playing at that moment.
    const auto clip = [] { return At("Investment/Box").Get<AnimatedFigure>()->CurrentClip(); };
    Tap("BtnShop");
    Tap("TabOffers");
    Tap("Offers/Packs");
    EXPECT_EQ(clip(), "close");
    // Makes the local store accept the purchase; the box may open only after that.
    LocalPlatform::Ins->purchases->outcome = Outcome::accept;
    Tap("Investment/Buy");
    Advance(0.3);
    EXPECT_EQ(clip(), "opened");
    EXPECT_TRUE(IsShown("IAPInvestmentResult"));

    // Day 7 ends the week. The box is drawn when its page is opened, so the test goes to the coins
    // and back before it looks again.
    Prefs::SetInt(Config::CURRENT_INVESTMENT_DAY, 7);
    Tap("IAPInvestmentResult/Claim");
    Tap("Offers/Coins");
    Tap("Offers/Packs");
    EXPECT_EQ(clip(), "close");
    EXPECT_FALSE(IsShown("Investment/Days"));
    // The box is shut as it was before the purchase, but the offer can't be bought at this point.
    EXPECT_FALSE(IsTappable("Investment/Buy"));
}

}  // namespace
}  // namespace korvel
