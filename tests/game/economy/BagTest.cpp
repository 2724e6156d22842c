/*
 * Plays the bag, upgrade, forge and sale screens through the taps a player would make, and checks
 * the result on screen and in the saved bag, wallet and preferences. A test on BagScreen first
 * shapes its data (catalogue figures in DataControl::Ins, bag entries, balances), then opens the
 * bag with BtnEquipment and reads texts and buttons by path. The catalogue is edited in place and
 * is the one the screens read, so figures are set before the screen that shows them is opened or
 * redrawn. New entries are numbered on from the two a new game has, so the first one added is
 * entry 3. Forge adds known forge figures to this, and FirstSetUpgrade runs one upgrade test over
 * several items and rarities.
 */
#include "game/economy/bag/Bag.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/pointer/ScreenSurvey.h"
#include "game/battle/hero/HeroStats.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/economy/bag/DialogSlot.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/Loadout.h"
#include "game/economy/forge/ForgeRules.h"
#include "game/menu/popups/QuitGame.h"
#include "game/menu/store/Stock.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

// Catalogue ids. A new game's bag holds a worn sword, entry 1, and a tonic, entry 2.
constexpr int sword = 1;
// Used where the hero on screen must be refused an item: Player1 and Player3 cannot wear it, while
// Player2 can.
constexpr int hammer = 101;
constexpr int jerkin = 1001;
// The same number as the sword. Potions are kept in a catalogue list of their own, so an item id
// names one item only together with its kind.
constexpr int tonic = 1;

// Adds shortcuts to the menu fixture. The static ones read or change global state directly,
// without a tap, so a screen that is already open shows such a change only once it is redrawn.
class BagScreen : public MenuTest {
protected:
    static void Add(int item, int count = 1, TypeItemDetail rarity = TypeItemDetail::Normal,
                    int stars = 0) {
        Stock::AddItem(item, rarity, count, stars);
    }
    // Loads the saved bag afresh on each call, so it counts what was stored and not what the
    // screen shows. A stack of potions counts as one.
    static size_t CountIn(int tab) { return DataItem2::Load().FindItemByTab(tab).size(); }
    static HeroInfo& Hero(HeroType type) { return *DataControl::Ins->FindHero(type); }
    static EquipStatic& Page() { return CanvasMenu::Screen<EquipStatic>(); }
    // Returns a reference into the live catalogue, so a test that writes to it changes what the
    // game computes afterwards. An item has one variant for each rarity it comes in, and a pair
    // that does not exist ends the test with an exception instead of a null reference.
    static ItemInfo& Variant(int item, TypeItemDetail rarity) {
        for (DataItemInfo& entry : DataControl::Ins->dataItem.list) {
            if (entry.id != item) continue;
            for (ItemInfo& variant : entry.list)
                if (variant.typeItemDetail == rarity) return variant;
        }
        throw std::runtime_error("no such item");
    }
    /// By the lit dot, from 1.
    static int ShownPage() {
        // Stops at the first lit dot, so the result is right only while a single dot is lit.
        for (int dot = 1; dot <= Bag::pageCount; ++dot)
            if (IsShown("EquipUI/Dot" + std::to_string(dot) + "/Lit")) return dot;
        // No page has this number, so a comparison with a real page fails when no dot is lit.
        return 0;
    }
    // Keeps the colour tags and leading spaces that belong to the text, which lets a test check
    // which part of a line is highlighted.
    static std::string MarkupOf(std::string_view path) {
        return Ref<Text>(At(path).GetInChildren<Text>())->Markup();
    }

    // Taps strictly in order, so a later path may name something that only an earlier tap brings
    // up.
    void TapAll(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) Tap(path);
    }

    /// Pays for a roll on the first sword.
    void StartRoll(int ratioSuccess) {
        // The first variant row of the first weapon. Every star gets the same chance and price, so
        // the roll does not depend on how many stars the sword already has.
        auto& row = DataControl::Ins->epItemData.epItemsWeapon.front().epTypeItem[0];
        row.ratioSuccess.assign(mostStars, ratioSuccess);
        row.stoneNeed.assign(mostStars, 12);
        // Exactly the price of one roll, so the balance is 0 once the roll is paid for.
        SetBalance(Currency::stone, 12);
        // No cell is tapped, because the bag opens with its first item, the starting sword,
        // selected.
        TapAll({"BtnEquipment", "Actions/Forge", "ForgeUI/Confirm"});
    }
};

TEST_F(BagScreen, OnlyTheEquipmentTabsMakeTheBagFull) {
    // One open slot, which the starting tonic already fills, so the potion tab has none free. The
    // bag must still not count as full in the checks that follow.
    Prefs::SetInt("DataSlot3", 1);
    EXPECT_EQ(Bag::FindEmtySlot(Bag::potionTab), 0);
    // A tab has 15 open slots until more are bought: 14 jerkins leave one free and the next fills
    // the tab.
    Add(jerkin, 14);
    EXPECT_FALSE(Bag::IsFullSlot());
    Add(jerkin);
    EXPECT_TRUE(Bag::IsFullSlot());
    // Adding is not stopped by a full tab. With 17 jerkins in 15 open slots the count of free
    // slots goes below zero, 15 - 17 = -2, so callers must not take it for a count that is at
    // least 0.
    Add(jerkin, 2);
    EXPECT_EQ(Bag::FindEmtySlot(Bag::armourTab), -2);
    // A stored number above the cells that exist is cut down to cellCount before the 17 entries
    // are taken off.
    Prefs::SetInt("DataSlot1", 1000);
    EXPECT_EQ(Bag::FindEmtySlot(Bag::armourTab), Bag::cellCount - 17);
}

TEST_F(BagScreen, EntriesAreNumberedOnAndPotionsStack) {
    // An empty bag numbers from 1, and otherwise the next id is the largest one plus 1. With 3 and
    // 7 present that is 8, and the free ids 4 to 6 are not used.
    EXPECT_EQ(DataItem2{}.GetNextId(), 1);
    DataItem2 bag;
    for (const int id : {3, 7}) {
        bag.listData.push_back(
            {.id = id, .id2 = sword, .typeItemDetail = TypeItemDetail::Normal, .level = 1});
    }
    EXPECT_EQ(bag.GetNextId(), 8);
    bag.Save();
    // Gaps stay; the largest id comes back once it is gone.
    EXPECT_TRUE(Bag::RemoveItem(3, sword));
    Add(hammer);
    EXPECT_TRUE(Bag::Find(8, hammer));
    // Once 8 is gone, 7 is the largest id again, so the jerkin is given 8 as well. An id kept
    // anywhere else can therefore come to mean another item.
    EXPECT_TRUE(Bag::RemoveItem(8, hammer));
    Add(jerkin);
    EXPECT_TRUE(Bag::Find(8, jerkin));
    Add(sword);
    ASSERT_TRUE(Bag::Find(9, sword));

    Stock::SaveExp(tonic, 3);
    // Joins the stack the first call made: one entry, number 10, holding 3 + 2 = 5 potions.
    Stock::SaveExp(tonic, 2);
    EXPECT_EQ(CountIn(Bag::potionTab), 1u);
    EXPECT_EQ(Bag::Find(10, tonic)->countEXP, 5);
    // A pair that names no entry takes nothing; each use takes one potion, the last the stack.
    const std::tuple<int, int, bool, int> removals[] = {
        {10, hammer, false, 5}, {8, tonic, false, 5}, {10, tonic, false, 4}};
    // RemoveItem returns true only when the entry itself is gone, so taking one potion from a
    // stack returns false although it did its work.
    for (const auto& [id, id2, gone, left] : removals) {
        EXPECT_EQ(Bag::RemoveItem(id, id2), gone) << id << " " << id2;
        EXPECT_EQ(Bag::Find(10, tonic)->countEXP, left);
    }
    // Brings the stack from 4 down to 1, so that the call after the loop takes the last potion and
    // the entry with it.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Bag::RemoveItem(10, tonic));
    EXPECT_TRUE(Bag::RemoveItem(10, tonic));
    EXPECT_FALSE(Bag::Find(10, tonic));
    EXPECT_TRUE(Bag::Find(9, sword));

    // Entry 9 is a sword, so asking for it as a hammer must leave the whole saved list as it was.
    // Both the entry id and the item id have to match.
    const DataItem2 before = DataItem2::Load();
    Bag::UpdateDataItem(9, hammer);
    Bag::UpdateForge(9, hammer);
    EXPECT_EQ(DataItem2::Load().listData, before.listData);
}

TEST_F(BagScreen, ACellShowsLevelAndStarsOrACountAndExperience) {
    DataItem2 bag = DataItem2::Load();
    // Item 9999 stands ahead of the new sword in the list, yet the sword must land in Cell2, right
    // after the worn one, with no icon in the cell behind it.
    bag.listData.push_back({.id = 3, .id2 = 9999, .level = 1});
    bag.Add(sword, TypeItem::WeaponSwood, TypeItemDetail::Normal, 4, 3);
    // Joins the tonic the new game came with, so the cell reads X12 and not X11.
    bag.AddExp(tonic, 11);
    bag.Save();
    // FindExp hands out a const pointer, so the cast is needed to change the figure. A half is
    // used to show that the fraction reaches the text.
    const_cast<ItemInfo*>(DataControl::Ins->dataItem.FindExp(tonic))->exp = 12.5f;
    Tap("BtnEquipment");
    EXPECT_EQ(TextOf("Cell2/Level"), "+4");
    for (int star = 1; star <= mostStars; ++star)
        EXPECT_EQ(IsShown("Cell2/Stars/Star" + std::to_string(star)), star <= 3) << star;
    EXPECT_FALSE(IsShown("Cell3/Icon"));

    Tap("Tabs/Potions");
    EXPECT_EQ(TextOf("Cell1/Amount"), "X12");
    EXPECT_EQ(TextOf("Cell1/Exp"), "12.5 EXP");
    EXPECT_FALSE(IsShown("Cell1/Stars/Star1"));
    EXPECT_EQ(TextOf("Detail/ItemName"), "12.5 EXP");
    EXPECT_FALSE(IsShown("Detail/Item/Stars/Star1"));
}

TEST_F(BagScreen, EachTabOpensOnThePageItWasLeftOn) {
    // There is no turning back from the first page, or on from the last.
    Tap("BtnEquipment");
    EXPECT_FALSE(IsTappable("EquipUI/PreviousPage"));
    // Two turns reach the third and last page, where the button for the next page goes off.
    TapAll({"EquipUI/NextPage", "EquipUI/NextPage"});
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_FALSE(IsTappable("EquipUI/NextPage"));
    Tap("Tabs/Armours");
    EXPECT_EQ(ShownPage(), 1);
    Tap("Tabs/Weapons");
    EXPECT_EQ(ShownPage(), 3);
    // Cells are numbered across the pages, so Cell31 is found on the third. It is locked in a new
    // game and still takes a tap, since tapping a locked cell is how more slots are bought.
    EXPECT_TRUE(IsTappable("EquipUI/Cell31"));
}

TEST_F(BagScreen, ASwipeTurnsOnePageOnceTheLastTurnIsOver) {
    Tap("BtnEquipment");
    const Vec2 middle = *ScreenSurvey().PlaceOf(At("EquipUI/Cell8"));
    // Sends a press, four moves and a release, with a step after each so that the engine sees them
    // as separate events. For dx = -200 the moves lie at -50, -100, -150 and -200 from the start.
    // A negative dx turns to the next page.
    const auto swipe = [&](float dx) {
        Input::Post(PointerEvent{PointerEvent::Phase::Down, 1, middle});
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input::Post(PointerEvent{PointerEvent::Phase::Move, 1, middle + Vec2{dx * i / 4, 0}});
            Step();
        }
        Input::Post(PointerEvent{PointerEvent::Phase::Up, 1, middle + Vec2{dx, 0}});
        Step();
    };
    swipe(-200);
    // Comes while the first turn is still running and is dropped, so the page is 2 and not 3.
    swipe(-200);
    EXPECT_EQ(ShownPage(), 2);
    Advance(1);
    // Each pair is a swipe and the page after it. The second swipe finds the last page and the
    // fifth finds the first, and both leave the page where it is.
    const std::pair<float, int> swipes[] = {{-200, 3}, {-200, 3}, {200, 2}, {200, 1}, {200, 1}};
    for (const auto& [dx, page] : swipes) {
        swipe(dx);
        Advance(1);
        EXPECT_EQ(ShownPage(), page) << dx;
    }
}

TEST_F(BagScreen, AHeroWearsOnlyItsOwnWeaponAndEveryArmourAndAmulet) {
    MapControl::Ins->heroType = HeroType::Player3;
    // The three items become entries 3, 4 and 5, which is why the amulet slot is expected to hold
    // id 5.
    Add(hammer);
    Add(jerkin);
    Add(2001);
    // Cell1 holds the starting sword, so the hammer is in Cell2. Neither button may work on it:
    // this hero cannot put it on and does not wear it.
    TapAll({"BtnEquipment", "Cell2"});
    EXPECT_FALSE(IsTappable("Actions/Equip"));
    EXPECT_FALSE(IsTappable("Actions/UnEquip"));
    TapAll({"ArmourSlot", "Cell1"});
    EXPECT_TRUE(IsTappable("Actions/Equip"));

    TapAll({"AmuletSlot", "Cell1", "Actions/Equip"});
    EXPECT_TRUE(IsShown("Cell1/Worn"));
    EXPECT_TRUE(IsShown("AmuletSlot/Icon"));
    EXPECT_EQ(TextOf("AmuletSlot/Level"), "+1");
    // The slots of a hero's record are ordered weapon, armour, amulet, so index 2 is the amulet.
    EXPECT_EQ(Hero(HeroType::Player3).LoadRecord().slotItems[2].id, 5);
    EXPECT_TRUE(IsTappable("Actions/UnEquip"));

    Tap("Actions/UnEquip");
    EXPECT_FALSE(IsShown("Cell1/Worn"));
    EXPECT_FALSE(IsShown("AmuletSlot/Icon"));
    // Taking an item off clears only isSet and leaves the old id in the slot. Code that asks
    // whether an item is worn must look at isSet and not at the id alone.
    const SlotItem slot = Hero(HeroType::Player3).LoadRecord().slotItems[2];
    EXPECT_EQ(std::pair(slot.id, slot.isSet), std::pair(5, false));
}

TEST_F(BagScreen, LeavingTheHeroScreenPutsTheBagBadgeOut) {
    std::vector<int> codes;
    EventDispatcher::RegisterListener<int>(EventID::notification, Page(),
                                           [&](int code) { codes.push_back(code); });
    Tap("BtnEquipment");
    // Opening the screen sends no notification, so the single 11 found later comes from leaving
    // it.
    EXPECT_TRUE(codes.empty());
    PressBack();
    Advance(0.5f);
    EXPECT_EQ(codes, std::vector{11});
}

TEST_F(BagScreen, AWeaponDressesTheHeroAsItIsPutOnAndOff) {
    // Gives the two rarities of the same sword different skins, so the test can tell whether the
    // skin follows the variant and not merely the item.
    Variant(sword, TypeItemDetail::Normal).skin = static_cast<SkinPlayer>(2);
    Variant(sword, TypeItemDetail::Legendary).skin = static_cast<SkinPlayer>(3);
    const auto skin = [] { return At("EquipUI/Figure").Get<AnimatedFigure>()->skin; };
    const auto named = [](int index) {
        return DataControl::Ins->FindSkin(HeroType::Player1, index);
    };
    // Guards the test itself: if two of these indexes named the same skin, the comparisons below
    // would pass without the figure changing at all.
    ASSERT_NE(named(2), named(0));
    ASSERT_NE(named(3), named(0));
    Add(sword);
    Add(sword, 1, TypeItemDetail::Legendary);
    TapAll({"BtnEquipment", "Cell2", "Actions/Equip"});
    EXPECT_EQ(skin(), named(2));
    Tap("Actions/UnEquip");
    EXPECT_EQ(skin(), named(0));
    TapAll({"Cell3", "Actions/Equip"});
    EXPECT_EQ(skin(), named(3));
    PressBack();
    Advance(0.5f);
    // The screen was left and opened again, so the figure must be dressed from what the hero wears
    // and not only at the moment Equip is tapped.
    Tap("BtnEquipment");
    EXPECT_EQ(skin(), named(3));
}

TEST_F(BagScreen, AnEmptyCellTakesNoTap) {
    Add(hammer);
    // Cell3 lies behind the last weapon. The tap on it must leave both the selection and the
    // details on the hammer in Cell2.
    TapAll({"BtnEquipment", "Cell2", "Cell3"});
    EXPECT_TRUE(IsShown("Cell2/Selection"));
    EXPECT_EQ(TextOf("Detail/ItemName"), Tr(Bag::ItemOf(*Bag::Find(3, hammer))->nameItem));
}

TEST_F(BagScreen, TheDetailsWriteCriticalFiguresInTenths) {
    ItemInfo& amulet = Variant(2001, TypeItemDetail::Normal);
    amulet.minCritHit = 12;
    amulet.minCritRate = 3;
    // Index 0 holds the Normal rarity's table, and its first figure belongs to level 1. A ratio of
    // 0 there leaves the base figures 12 and 3 unchanged.
    DataControl::Ins->dataItemUpgrade.amuletUpgrade[0].itemUpgrades.ratioHit = {0};
    DataControl::Ins->dataItemUpgrade.amuletUpgrade[0].itemUpgrades.ratioRate = {0};
    Add(2001);
    TapAll({"BtnEquipment", "AmuletSlot", "Cell1"});
    EXPECT_EQ(TextOf("Detail/CritHit/Value"), "12.0%");
    EXPECT_EQ(TextOf("Detail/CritRate/Value"), "3.0%");
    EXPECT_EQ(TextOf("Detail/Damage/Value"), "0");
    EXPECT_EQ(TextOf("Detail/Item/Level"), "+1");
}

TEST_F(BagScreen, LevelsAndStarsStopAtTheItemsHighest) {
    Add(sword, 1, TypeItemDetail::Legendary);
    // More rounds than any of the limits, so most calls come when the item is already at its
    // highest and must change nothing. The Normal sword stops at level 8 with 3 stars, the
    // Legendary one at 12 with 5.
    for (int i = 0; i < 20; ++i) {
        for (const int id : {1, 3}) {
            Bag::UpdateDataItem(id, sword);
            Bag::UpdateForge(id, sword);
        }
    }
    EXPECT_EQ(std::pair(Bag::Find(1, sword)->level, Bag::Find(1, sword)->star), std::pair(8, 3));
    EXPECT_EQ(std::pair(Bag::Find(3, sword)->level, Bag::Find(3, sword)->star), std::pair(12, 5));

    TapAll({"BtnEquipment", "Actions/Upgrade"});
    // At the top level the popup still opens, with Confirm off and a gain of 0. The forge instead
    // hides its Confirm and shows a notice.
    EXPECT_FALSE(IsTappable("EquipUpgrade/Confirm"));
    EXPECT_EQ(TextOf("EquipUpgrade/Damage/Gain"), "+0");
    TapAll({"EquipUpgrade/Cancel", "Actions/Forge"});
    EXPECT_FALSE(IsShown("ForgeUI/Confirm"));
    EXPECT_TRUE(IsShown("ForgeUI/Highest"));
}

TEST_F(BagScreen, TheDetailsCountStarsAndTheUpgradePreviewDoesNot) {
    Add(8, 1, TypeItemDetail::Rare, 2);
    TapAll({"BtnEquipment", "Cell2"});
    // The two stars account for 317 - 262 = 55 of this figure. The test overrides no data here, so
    // its numbers change with the catalogue or the upgrade tables.
    EXPECT_EQ(TextOf("Detail/Damage/Value"), "317");
    Tap("Actions/Upgrade");
    EXPECT_EQ(TextOf("EquipUpgrade/Damage/Value"), "262");
    EXPECT_EQ(TextOf("EquipUpgrade/Damage/Gain"), "+34");
}

TEST_F(BagScreen, WhatTheDetailsShowIsWhatTheHeroGetsAtEveryLevelUpToTheLast) {
    for (const TypeItemDetail rarity : {TypeItemDetail::Normal, TypeItemDetail::Legendary}) {
        for (const auto& [item, kind] :
             {std::pair(sword, TypeItem::WeaponSwood), std::pair(jerkin, TypeItem::Skin),
              std::pair(2001, TypeItem::Crytal)}) {
            // A bag and a record that are never saved. SumEquipment takes both as arguments, so
            // the comparison needs neither a screen nor stored data.
            DataItem2 bag;
            bag.Add(item, kind, rarity, 1, 2);
            // A reference on purpose: raising the level through it in the loop also changes the
            // bag that SumEquipment reads.
            DataItemInfo2& entry = bag.listData.front();
            HeroInfo2 record;
            record.SetSlot(0, true, entry.id);
            HeroStats before{};
            // Includes the highest level itself, where a table that is read one place too far
            // would show.
            for (; entry.level <= ItemStats::MaxLevel(entry); ++entry.level) {
                SCOPED_TRACE(testing::Message() << item << " " << static_cast<int>(rarity)
                                                << " at level " << entry.level);
                const HeroStats shown = ItemStats::WithStars(entry, entry.star);
                // The item is the only one worn, so the hero's total from equipment must equal
                // what the details show for it, stars included.
                const HeroStats worn = SumEquipment(record, bag, *DataControl::Ins).stats;
                EXPECT_EQ(std::tuple(shown.attack, shown.hp, shown.critHit, shown.critRate),
                          std::tuple(worn.attack, worn.hp, worn.critHit, worn.critRate));
                // A Legendary sword's damage shows each step.
                if (entry.level > 1 && kind == TypeItem::WeaponSwood &&
                    rarity == TypeItemDetail::Legendary) {
                    EXPECT_GT(worn.attack, before.attack) << "a paid upgrade adds nothing";
                }
                before = worn;
            }
        }
    }
}

TEST_F(BagScreen, ButtonsFollowTheSelectionEvenAfterARedraw) {
    Add(hammer);
    // The first visit to the popup ends without an upgrade and the second one pays for it. Equip
    // must stay off after both, since the hammer is not this hero's weapon.
    TapAll({"BtnEquipment", "Cell2", "Actions/Upgrade", "EquipUpgrade/Cancel"});
    EXPECT_FALSE(IsTappable("Actions/Equip"));
    TapAll({"Actions/Upgrade", "EquipUpgrade/Confirm", "EquipUpgrade/Cancel"});
    EXPECT_EQ(Bag::Find(3, hammer)->level, 2);
    EXPECT_FALSE(IsTappable("Actions/Equip"));
    EXPECT_FALSE(IsTappable("Actions/Use"));

    Tap("Tabs/Potions");
    for (const char* button : {"Actions/Equip", "Actions/Upgrade", "Actions/Forge"})
        EXPECT_FALSE(IsTappable(button)) << button;
    // Tapping a slot of the hero opens the tab of that kind. There is no armour in the bag, so
    // nothing is selected and no button has an item to work on.
    Tap("ArmourSlot");
    EXPECT_TRUE(IsShown("Detail/Nothing"));
    for (const char* button : {"Actions/Equip", "Actions/Upgrade", "Actions/Forge", "SelectAll"})
        EXPECT_FALSE(IsTappable(button)) << button;
}

TEST_F(BagScreen, AnotherHeroDoesNotInheritTheWornMark) {
    Add(jerkin);
    TapAll({"BtnEquipment", "ArmourSlot", "Actions/Equip"});
    EXPECT_TRUE(IsShown("Cell1/Worn"));
    MapControl::Ins->heroType = HeroType::Player2;
    // Redraws the open page for the hero just set. The worn mark has to come from that hero's
    // record, so the jerkin Player1 wears is unmarked here and can be put on by Player2.
    Page().LoadData();
    EXPECT_FALSE(IsShown("Cell1/Worn"));
    EXPECT_TRUE(IsTappable("Actions/Equip"));
}

TEST_F(BagScreen, SellingAllSparesWhatIsWornAndWhatLiesBehindALock) {
    // With the worn sword there are 17 weapons: 15 in open cells and 2 behind locks. The sale
    // takes 15 - 1 = 14 of them, at 20 coins each for 280, and leaves 3.
    Add(sword, 16);
    SetBalance(Currency::coin, 0);
    TapAll({"BtnEquipment", "SelectAll", "Actions/Sell"});
    EXPECT_EQ(TextOf("SellItemPopup/Total"), "+280");
    Tap("SellItemPopup/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::coin), 280);
    EXPECT_EQ(CountIn(Bag::weaponTab), 3u);
    EXPECT_TRUE(Bag::Find(1, sword));
}

TEST_F(BagScreen, ARedrawEndsTheSaleSelection) {
    Add(sword);
    // An upgrade redraws the bag in the middle of a selection. The ticks must not outlive that, or
    // a later sale could take items nobody sees as ticked.
    TapAll({"BtnEquipment", "SelectAll", "Actions/Upgrade", "EquipUpgrade/Confirm",
            "EquipUpgrade/Cancel"});
    EXPECT_FALSE(IsShown("Actions/Sell"));
    EXPECT_TRUE(Page().Ticked().empty());
}

TEST_F(BagScreen, ASoldItemComesOffEveryHeroBeforeItsIdIsReused) {
    Add(jerkin);
    // Puts the jerkin on a hero who is not on screen, so the bag shows it as unworn and offers it
    // for sale.
    Loadout::SetWorn(Hero(HeroType::Player2), *Bag::Find(3, jerkin), true);
    TapAll({"BtnEquipment", "ArmourSlot", "SelectAll", "Actions/Sell", "SellItemPopup/Yes"});
    // With entry 3 sold the largest id is 2, so the hammer is given 3. Had Player2's armour slot
    // stayed set, it would now point at a weapon.
    Add(hammer);
    ASSERT_TRUE(Bag::Find(3, hammer));
    EXPECT_FALSE(Hero(HeroType::Player2).LoadRecord().slotItems[1].isSet);
}

TEST_F(BagScreen, TheSinglePanelSellsOnePotionOfAStack) {
    Stock::SaveExp(tonic, 4);
    SetBalance(Currency::coin, 0);
    TapAll({"BtnEquipment", "Tabs/Potions"});
    // Opened by name and not through a button. It works on the selected item, here a stack of 5,
    // and sells one potion for 50 coins.
    Open("SellItemUI");
    Tap("SellItemUI/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::coin), 50);
    EXPECT_EQ(TextOf("Cell1/Amount"), "X4");
}

TEST_F(BagScreen, TheLastPotionRaisesSeveralLevels) {
    // The potion must carry the hero over two levels at once: 100 and 150 are used up and 50
    // remain towards the 400 of the next.
    DataControl::Ins->listNextExp = {100, 150, 400};
    int levelUps = 0;
    // Quest is raised once for every level gained and not once for every potion, so two are
    // expected.
    EventDispatcher::RegisterListener(EventID::Quest, Page(), [&] { ++levelUps; });
    TapAll({"BtnEquipment", "Tabs/Potions", "Actions/Use"});
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(TextOf("EquipUI/HeroLevel"), "Level 3");
    EXPECT_EQ(TextOf("EquipUI/Experience"), "50/400");
    EXPECT_EQ(CountIn(Bag::potionTab), 0u);
    EXPECT_FALSE(IsTappable("Actions/Use"));
}

TEST_F(BagScreen, TheLastLevelIsSavedAndAUselessPotionKept) {
    // With one threshold there is only one level to gain. The record counts levels from 0, so the
    // last level is saved as 1.
    DataControl::Ins->listNextExp = {200};
    Stock::SaveExp(tonic, 1);
    // The first use reaches the last level. The second has nothing to raise, so it must not take
    // the remaining potion.
    TapAll({"BtnEquipment", "Tabs/Potions", "Actions/Use", "Actions/Use"});
    EXPECT_EQ(Hero(HeroType::Player1).LoadRecord().currentLevel, 1);
    EXPECT_EQ(Bag::Find(2, tonic)->countEXP, 1);
}

TEST(ForgeRules, ChanceAndRefund) {
    // The first argument is the roll and the second the chance. The roll wins when it is not above
    // the chance, so a chance of 0 still wins on a roll of 0.
    EXPECT_TRUE(ForgeRules::Succeeds(0, 0));
    EXPECT_FALSE(ForgeRules::Succeeds(1, 0));
    EXPECT_TRUE(ForgeRules::Succeeds(ForgeRules::highestRoll, 100));
    // The pairs fit one stone back for every five begun, up to 10, with nothing for a single
    // stone: 6 paid gives 2, 45 gives 9, 46 gives 10, and 60 still gives 10.
    const std::pair<int, int> refunds[] = {{0, 0}, {1, 0},  {2, 1},   {5, 1},
                                           {6, 2}, {45, 9}, {46, 10}, {60, 10}};
    for (const auto& [paid, back] : refunds) EXPECT_EQ(ForgeRules::GetStone(paid), back) << paid;
}

TEST_F(BagScreen, AFailedRollCannotBeLeftAndRefundsSomeStones) {
    // A chance of 0 could still win on a roll of 0, so only a negative one is sure to lose.
    StartRoll(-1);
    PressBack();
    EXPECT_FALSE(IsTappable("ForgeUI/Close"));
    // The stones are taken when the roll starts, not when its result appears.
    EXPECT_EQ(Wallet::Balance(Currency::stone), 0);
    Advance(3);
    EXPECT_TRUE(IsShown("ForgeUI/Lost"));
    Advance(1);
    // The refund follows the loss notice: 12 stones paid are two full fives and a part of a third,
    // so 3 come back.
    EXPECT_EQ(Wallet::Balance(Currency::stone), 3);
    EXPECT_EQ(Bag::Find(1, sword)->star, 0);
    PressBack();
    EXPECT_FALSE(IsShown("ForgeUI"));
}

TEST_F(BagScreen, QuittingInMidRollSettlesIt) {
    StartRoll(100);
    // The game ends before the result is shown. The roll was paid for, so the star has to be in
    // the saved bag after the restart.
    Relaunch();
    EXPECT_EQ(Bag::Find(1, sword)->star, 1);
}

TEST_F(BagScreen, ARollThatWasSettledInTheBackgroundCountsOnce) {
    StartRoll(100);
    engine->SetBackground(true);
    // Going to the background settles the roll at once, because the game may not come back from
    // there. The animation that runs on afterwards must find it settled and not add a second star.
    EXPECT_EQ(Bag::Find(1, sword)->star, 1);
    engine->SetBackground(false);
    Advance(5);
    EXPECT_EQ(Bag::Find(1, sword)->star, 1);
    // The lock is held while a roll runs, and it has to be released on this path too.
    EXPECT_FALSE(*QuitGame::isLock);
}

TEST_F(BagScreen, AnUpgradeCostsItsLevelsPriceUpToTheHighest) {
    ItemInfo& rare = Variant(sword, TypeItemDetail::Rare);
    rare.minDamage = 100;
    rare.minCritHit = rare.minCritRate = 0;
    ItemUpgrade& table = DataControl::Ins->dataItemUpgrade.weaponUpgrade[1].itemUpgrades;
    // Place 0 belongs to level 1 and each ratio is a percentage of the base damage. Level 3 gives
    // 100 + 20% = 120. The step to a level is paid at that level's place, so going from 1 to 2
    // costs 100.
    table.ratioDamage = {0, 10, 20, 30};
    table.coin = {0, 100, 250, 600};
    // The sum of all three steps, 100 + 250 + 600, so the balance ends at exactly 0 only if each
    // is charged once.
    SetBalance(Currency::coin, 950);
    Add(sword, 1, TypeItemDetail::Rare);
    TapAll({"BtnEquipment", "Cell2", "Actions/Upgrade"});

    const std::tuple<int, std::string, std::string, std::string> steps[] = {
        {1, " <color=#F6BB14FF>100</color>", "100", "+10"},
        {2, " <color=#F6BB14FF>250</color>", "110", "+10"},
        {3, " <color=#F6BB14FF>600</color>", "120", "+10"},
        {4, "", "130", "+0"},
    };
    for (const auto& [level, price, damage, gain] : steps) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The popup stays open after Confirm, so each round reads the state that the tap of the
        // round before has left.
        EXPECT_EQ(Bag::Find(3, sword)->level, level);
        EXPECT_EQ(TextOf("EquipUpgrade/Step"), "+" + std::to_string(level));
        EXPECT_EQ(TextOf("EquipUpgrade/Damage/Value"), damage);
        EXPECT_EQ(TextOf("EquipUpgrade/Damage/Gain"), gain);
        EXPECT_EQ(TextOf("EquipUpgrade/CritHit/Value"), "0%");
        EXPECT_EQ(TextOf("EquipUpgrade/CritHit/Gain"), "+0%");
        EXPECT_EQ(IsShown("EquipUpgrade/Price"), !price.empty());
        EXPECT_EQ(IsTappable("EquipUpgrade/Confirm"), !price.empty());
        EXPECT_EQ(IsShown("EquipUpgrade/Confirm/Label"), !price.empty());
        // At the last level the price and the Confirm button are hidden, so there is nothing more
        // to read or tap.
        if (price.empty()) break;
        EXPECT_EQ(MarkupOf("EquipUpgrade/Price"), price);
        Tap("EquipUpgrade/Confirm");
    }
    EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
}

TEST_F(BagScreen, ArmourAndAmuletsRiseByTheirOwnTables) {
    ItemInfo& armour = Variant(jerkin, TypeItemDetail::Rare);
    armour.minHp = 200;
    ItemInfo& amulet = Variant(2001, TypeItemDetail::Rare);
    amulet.minCritHit = 10;
    amulet.minCritRate = 5;
    ItemInfoUpgrade& tables = DataControl::Ins->dataItemUpgrade;
    // At level 2 the armour gives 200 + 10% = 220 and at level 3 it would give 260, hence +40 for
    // 70 coins. The amulet is at level 1, where +50% of 10 is 5 and +20% of 5 is 1.
    tables.armorUpgade[1].itemUpgrades.ratiohp = {0, 10, 30};
    tables.armorUpgade[1].itemUpgrades.coin = {0, 40, 70};
    tables.amuletUpgrade[1].itemUpgrades.ratioHit = {0, 50};
    tables.amuletUpgrade[1].itemUpgrades.ratioRate = {0, 20};
    tables.amuletUpgrade[1].itemUpgrades.coin = {0, 30};
    Add(jerkin, 1, TypeItemDetail::Rare);
    // Raises the level directly, without a popup or a price, so the armour is read from the middle
    // of its table.
    Bag::UpdateDataItem(3, jerkin);
    Add(2001, 1, TypeItemDetail::Rare);

    const std::tuple<std::string, std::string, std::string, std::string> shown[] = {
        {"ArmourSlot", " <color=#F6BB14FF>70</color>", "Hp", "220 +40"},
        {"AmuletSlot", " <color=#F6BB14FF>30</color>", "CritHit", "10% +5%"},
        {"AmuletSlot", " <color=#F6BB14FF>30</color>", "CritRate", "5% +1%"},
    };
    Tap("BtnEquipment");
    for (const auto& [tab, price, row, figures] : shown) {
        SCOPED_TRACE(row);
        TapAll({tab, "Cell1", "Actions/Upgrade"});
        EXPECT_EQ(MarkupOf("EquipUpgrade/Price"), price);
        EXPECT_EQ(TextOf("EquipUpgrade/" + row + "/Value") + " " +
                      TextOf("EquipUpgrade/" + row + "/Gain"),
                  figures);
        Tap("EquipUpgrade/Cancel");
    }
}

TEST_F(BagScreen, WithoutTheCoinsAnUpgradeOffersMore) {
    SetBalance(Currency::coin, 99);
    // Confirm takes the tap although the coins are short, and leads to the offer. The forge
    // differs: there the button is off when coins are missing.
    TapAll({"BtnEquipment", "Actions/Upgrade", "EquipUpgrade/Confirm"});
    EXPECT_EQ(TextOf("DialogBuyCoin/Question"), "Do you want to buy more coins?");
    EXPECT_EQ(Bag::Find(1, sword)->level, 1);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 99);
}

TEST_F(BagScreen, TheTutorialsUpgradeIsFree) {
    SetBalance(Currency::coin, 0);
    Tap("BtnEquipment");
    // Set when the bag is already open, so it is the tap on the Weapons tab that runs with the
    // tutorial at this step.
    Prefs::SetInt(Config::DataIntroStart, 2);
    TapAll({"Tabs/Weapons", "IntroUpgrade"});
    EXPECT_EQ(TextOf("EquipUpgrade/Price"), "Free");
    Tap("IntroConfirm");
    EXPECT_EQ(Bag::Find(1, sword)->level, 2);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
    // An ordinary upgrade leaves the popup open for the next step. This one closes it, so that the
    // tutorial can go on to the button that leaves the bag.
    EXPECT_FALSE(IsShown("EquipUpgrade"));
    EXPECT_TRUE(IsShown("EquipUI/IntroClose"));
}

TEST_F(BagScreen, MoreSlotsCostGemsAndOpenOnlyTheTabOnScreen) {
    // One gem less than the price. The refused purchase must also leave no slot count behind in
    // the preferences.
    SetBalance(Currency::gem, 28);
    TapAll({"BtnEquipment", "EquipUI/NextPage", "EquipUI/Cell16"});
    EXPECT_EQ(TextOf("BuySlotITem/Question"), "Unlock 5 more slots for 29 gems?");
    Tap("BuySlotITem/Yes");
    EXPECT_FALSE(IsShown("BuySlotITem"));
    EXPECT_EQ(TextOf("DialogBuyCoin/Question"), "Do you want to buy more gems?");
    EXPECT_FALSE(Prefs::Has("DataSlot0"));
    Tap("DialogBuyCoin/No");

    // Enough for exactly two purchases of 29, one on the weapon tab and one on the potion tab.
    SetBalance(Currency::gem, 58);
    TapAll({"EquipUI/Cell16", "BuySlotITem/Yes"});
    EXPECT_EQ(Prefs::GetInt("DataSlot0"), 20);
    // Five slots on top of the first 15 open cells 16 to 20, so of the cells checked only 21 is
    // still locked.
    for (int cell = 15; cell <= 21; ++cell)
        EXPECT_EQ(IsShown("Cell" + std::to_string(cell) + "/Lock"), cell == 21) << cell;

    // Each tab keeps its own page, so the potions open on the first one and have to be turned to
    // the second again.
    TapAll({"Tabs/Potions", "EquipUI/NextPage", "EquipUI/Cell16", "BuySlotITem/Yes"});
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    // The preference key ends in the tab's number, 0 for weapons, 1 for armour and 3 for potions,
    // which keeps a purchase on one tab from opening slots on another.
    EXPECT_EQ(Prefs::GetInt("DataSlot3"), 20);
    EXPECT_EQ(Prefs::GetInt("DataSlot0"), 20);
    EXPECT_FALSE(Prefs::Has("DataSlot1"));
}

TEST_F(BagScreen, TheBagFullNoticeFromTheShopOpensTheBagInItsPlace) {
    // The notice is opened over the shop, so Yes has to close both of them before the bag can be
    // used.
    Tap("BtnShop");
    CanvasMenu::Screen<DialogSlot>().Open(false);
    Advance(1);
    Tap("DialogSlot/Yes");
    EXPECT_FALSE(IsShown("Shop"));
    EXPECT_FALSE(IsShown("DialogSlot"));
    EXPECT_TRUE(IsTappable("Cell1"));
}

TEST(SalePrice, ByLevelAndRarity) {
    // Each row gives the item, its kind, rarity, catalogue price and level, and the coins
    // expected. Item 9999 is not in the list built below: as a weapon at level 3 it still brings
    // 10, and as a potion nothing.
    const std::tuple<int, TypeItem, TypeItemDetail, int, int, int64_t> prices[] = {
        {sword, TypeItem::WeaponSwood, TypeItemDetail::Rare, 100, 3, 18},
        {sword, TypeItem::WeaponSwood, TypeItemDetail::Legendary, 1000, 10, 750},
        {sword, TypeItem::WeaponSwood, TypeItemDetail::Normal, 15, 1, 0},
        {9999, TypeItem::WeaponSwood, TypeItemDetail::Rare, 0, 3, 10},
        {tonic, TypeItem::Potion, TypeItemDetail::None, 50, 0, 50},
        {9999, TypeItem::Potion, TypeItemDetail::None, 0, 0, 0},
    };
    // A catalogue of the test's own, so the prices do not depend on the game's data.
    DataControl data;
    data.dataItem.list.push_back({.id = sword, .typeItem = TypeItem::WeaponSwood});
    for (const TypeItemDetail rarity :
         {TypeItemDetail::Normal, TypeItemDetail::Rare, TypeItemDetail::Legendary})
        data.dataItem.list.back().list.push_back({.id = sword, .typeItemDetail = rarity});
    data.dataItem.listExps.push_back({.id = tonic, .typeItem = TypeItem::Potion, .coin = 50});
    for (const auto& [item, kind, rarity, coin, level, price] : prices) {
        // Rewrites the price of the one variant the row names. The potion rows match no variant,
        // and the tonic keeps the 50 it was given above.
        for (ItemInfo& variant : data.dataItem.list.back().list)
            if (variant.typeItemDetail == rarity) variant.coin = coin;
        EXPECT_EQ(data.GetSellItem(item, kind, rarity, level), price)
            << item << " at level " << level;
    }
}

TEST_F(BagScreen, SellingTheTickedWeaponsPaysTheirSum) {
    Variant(sword, TypeItemDetail::Rare).coin = 100;
    Add(sword, 3, TypeItemDetail::Rare);
    // Raises one of the three Rare swords, so the total of 24 has to be added up item by item and
    // cannot be one price times three.
    Bag::UpdateDataItem(5, sword);
    SetBalance(Currency::coin, 0);
    TapAll({"BtnEquipment", "Cell3", "SelectAll"});
    for (int cell = 1; cell <= 4; ++cell) {
        const std::string tick = "Cell" + std::to_string(cell) + "/Tick";
        // The worn sword in Cell1 gets no tick box at all, not just an empty one.
        EXPECT_EQ(IsShown(tick), cell > 1) << cell;
        EXPECT_EQ(IsShown(tick + "/Box/On"), cell > 1) << cell;
    }
    EXPECT_FALSE(IsShown("Actions/SelectAll"));
    EXPECT_TRUE(IsShown("Actions/UnSelect"));
    Tap("Actions/Sell");
    EXPECT_EQ(TextOf("SellItemPopup/Total"), "+24");
    Tap("SellItemPopup/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::coin), 24);
    EXPECT_EQ(CountIn(Bag::weaponTab), 1u);
    EXPECT_TRUE(Bag::Find(1, sword));
    EXPECT_TRUE(IsShown("Actions/SelectAll"));
    EXPECT_FALSE(IsShown("Actions/Sell"));
    // The selected item was sold along with the rest, so the selection falls back to the first
    // cell.
    EXPECT_TRUE(IsShown("Cell1/Selection"));

    TapAll({"Tabs/Potions", "SelectAll"});
    // The stack grows from 1 to 5 after it was ticked. A tick on potions stands for a single one,
    // so the sale still brings 50 and leaves 4.
    Stock::SaveExp(tonic, 4);
    TapAll({"Actions/Sell"});
    EXPECT_EQ(TextOf("SellItemPopup/Total"), "+50");
    Tap("SellItemPopup/Yes");
    EXPECT_EQ(TextOf("Cell1/Amount"), "X4");
}

TEST_F(BagScreen, LeavingTheSaleTakesEveryTickAway) {
    Add(sword, 2);
    TapAll({"BtnEquipment", "SelectAll", "Actions/UnSelect"});
    for (const char* cell : {"Cell2", "Cell3"}) {
        EXPECT_FALSE(IsShown(std::string(cell) + "/Tick"));
        // Looks at the toggle itself as well, since a hidden box could still be on and count in
        // the next sale.
        EXPECT_FALSE(At(std::string(cell) + "/Tick").Get<Toggle>()->IsOn());
    }
    EXPECT_FALSE(IsShown("Actions/Sell"));
    // Starts a sale with nothing ticked. Confirming it closes the popup and takes no item.
    TapAll({"SellSelect", "Actions/Sell", "SellItemPopup/Yes"});
    EXPECT_EQ(CountIn(Bag::weaponTab), 3u);
    EXPECT_FALSE(IsShown("SellItemPopup"));
}

TEST_F(BagScreen, ATabWhoseOnlyItemIsWornCannotBeSold) {
    Tap("BtnEquipment");
    EXPECT_FALSE(IsTappable("SelectAll"));
    EXPECT_FALSE(IsTappable("SellSelect"));
}

TEST_F(BagScreen, TheSinglePanelNamesWhatItSells) {
    Variant(sword, TypeItemDetail::Rare).coin = 100;
    Variant(sword, TypeItemDetail::Rare).minDamage = 100;
    DataControl::Ins->dataItemUpgrade.weaponUpgrade[1].itemUpgrades.ratioDamage = {0, 10, 20};
    Add(sword, 1, TypeItemDetail::Rare);
    Bag::UpdateDataItem(3, sword);
    // The second of two raises brings the sword to level 3, where its damage is 100 + 20% = 120.
    Bag::UpdateDataItem(3, sword);
    TapAll({"BtnEquipment", "Cell2"});
    Open("SellItemUI");
    const ItemInfo& rare = Variant(sword, TypeItemDetail::Rare);
    // All the facts are in one text. Each line is searched for separately, so the test does not
    // depend on their order.
    const std::string facts = MarkupOf("SellItemUI/Question");
    for (const std::string& line : {"Name  <color=#00FF34FF>" + rare.nameItem + "</color>",
                                    std::string("Class:  <color=#00FF34FF>Rare</color>"),
                                    std::string("Damage:  <color=#00FF34FF>120</color>"),
                                    std::string("Hp:  <color=#00FF34FF>0</color>"),
                                    std::string("Crit Damage:  <color=#00FF34FF>0</color>"),
                                    std::string("Crit Rate:  <color=#00FF34FF>0</color>")})
        EXPECT_NE(facts.find(line), std::string::npos) << line << "\nin " << facts;
    EXPECT_EQ(MarkupOf("SellItemUI/Cost"), " <color=#F6BB14FF>18</color>");
    EXPECT_EQ(TextOf("SellItemUI/Item/Level"), "+3");
}

// The forge, with a Rare sword on it whose figures are known: 100 damage, no upgrade ratio at
// level 1, and a forge row whose every figure is its own.
class Forge : public BagScreen {
protected:
    Forge() {
        // This constructor runs after that of the base fixture, which must have DataControl::Ins
        // ready by then.
        ItemInfo& rare = Variant(sword, TypeItemDetail::Rare);
        rare.minDamage = 100;
        rare.minCritHit = rare.minCritRate = 0;
        DataControl::Ins->dataItemUpgrade.weaponUpgrade[1].itemUpgrades.ratioDamage = {0, 10, 20};
        EpWeaponData& row = Row(TypeItemDetail::Rare);
        row.coinNeed = {900, 2500, 4000, 5000, 6000};
        row.stoneNeed = {3, 12, 20, 30, 40};
        row.ratioSuccess = {70, 50, 30, 20, 10};
        row.ratioDamage = {10, 20, 30};
        // The gain lists differ on purpose: one is empty, two fall from the first star to the
        // second, and damage rises. Prices, chances and gains are thus checked for each of these
        // cases.
        row.ratiohp = {};
        row.ratioHit = {4, 2};
        row.ratioRate = {5, 3};
        row.forgeCooldown = {5, 8, 12, 15, 20};
    }

    static EpWeaponData& Row(TypeItemDetail rarity) {
        const EpWeaponDatas* found = DataControl::Ins->epItemData.FindItem(sword);
        // The rows lie in the order of the rarities, whose numbers start at 1. FindItem returns a
        // const pointer, so the cast is needed to change the live data.
        return const_cast<EpWeaponDatas*>(found)->epTypeItem[static_cast<int>(rarity) - 1];
    }
    /// Which of a row's five stars are shown, as "11100".
    static std::string ShownStars(const std::string& row) {
        std::string shown;
        for (int i = 1; i <= mostStars; ++i)
            shown += IsShown("ForgeUI/" + row + "/Star" + std::to_string(i)) ? '1' : '0';
        return shown;
    }
    /// Puts a sword of this rarity and stars in the bag as entry 3 and opens the forge on it.
    void OpenOn(TypeItemDetail rarity, int stars) {
        // This becomes entry 3 only while the bag holds just the two starting entries, so a test
        // that calls this in a loop has to remove the sword after each round.
        Add(sword, 1, rarity, stars);
        if (!IsShown("EquipStatic")) Tap("BtnEquipment");
        // From the second call on the bag is already open and does not know the new sword yet.
        // Opening the tab anew draws it in Cell2.
        Page().OnClickTab(Bag::weaponTab);
        TapAll({"Cell2", "Actions/Forge"});
    }
};

TEST_F(Forge, ShowsTheStarsEarnedAndTheNextOne) {
    const std::tuple<TypeItemDetail, int, std::string, std::string> cases[] = {
        {TypeItemDetail::Rare, 0, "00000", "10000"},
        {TypeItemDetail::Rare, 2, "11000", "11100"},
        {TypeItemDetail::Legendary, 4, "11110", "11111"},
    };
    for (const auto& [rarity, stars, now, next] : cases) {
        SCOPED_TRACE(testing::Message() << stars << " stars");
        OpenOn(rarity, stars);
        EXPECT_EQ(ShownStars("StarsNow"), now);
        EXPECT_EQ(ShownStars("StarsNext"), next);
        Tap("ForgeUI/Close");
        Bag::RemoveItem(3, sword);
    }
}

TEST_F(Forge, ShowsTheNextAttemptsPriceChanceAndGains) {
    // One coin short of the price, with just enough stones, so the coins alone keep Confirm off.
    SetBalance(Currency::coin, 2499);
    SetBalance(Currency::stone, 12);
    OpenOn(TypeItemDetail::Rare, 1);
    // Price, chance and special figure are read at the place given by the stars, here 1: 2500
    // coins, 12 stones, 50 and 8.
    EXPECT_EQ(TextOf("ForgeUI/CoinCost/Amount"), "2,500");
    EXPECT_EQ(TextOf("ForgeUI/StoneCost/Amount"), "12");
    EXPECT_EQ(At("ForgeUI/Chance").GetInChildren<Text>()->Term(), "Chance of success:{[N]}");
    EXPECT_EQ(MarkupOf("ForgeUI/Chance"), "Chance of success: <color=#ffff00ff>50 %</color>");
    EXPECT_EQ(TextOf("ForgeUI/Special"), Tr("ForgeArmor", {{"N", "8%"}}));

    // Each value is the number alone; a gain that would fall shows as none.
    const std::tuple<std::string, std::string, std::string, std::string> stats[] = {
        {"Damage", "Damage :", "110", "+10"},
        {"Hp", "Hp :", "0", "+0"},
        {"CritHit", "Crit Damage :", "4", "0"},
        {"CritRate", "Crit Rate:", "5", "+0"},
    };
    for (const auto& [stat, name, value, gain] : stats) {
        SCOPED_TRACE(stat);
        EXPECT_EQ(TextOf("ForgeUI/Stats/" + stat + "/Name"), name);
        EXPECT_EQ(TextOf("ForgeUI/Stats/" + stat + "/Value"), value);
        EXPECT_EQ(TextOf("ForgeUI/Stats/" + stat + "/Gain"), gain);
    }
    EXPECT_FALSE(IsTappable("ForgeUI/Confirm"));
    Tap("ForgeUI/Close");
    // The forge is closed before the balance changes and opened again after, so the button is
    // judged anew against the exact price.
    SetBalance(Currency::coin, 2500);
    Tap("Actions/Forge");
    EXPECT_TRUE(IsTappable("ForgeUI/Confirm"));

    // A row without these figures must leave the text empty and not read past the end of the list.
    Row(TypeItemDetail::Rare).forgeCooldown.clear();
    Tap("ForgeUI/Close");
    Tap("Actions/Forge");
    EXPECT_EQ(TextOf("ForgeUI/Special"), "");
}

TEST_F(Forge, TheNextAttemptIsReadAtTheStarsUpToTheFifth) {
    const std::tuple<TypeItemDetail, int, std::string> cases[] = {
        {TypeItemDetail::Legendary, 3, "3,000"},
        {TypeItemDetail::Legendary, 4, "4,000"},
        {TypeItemDetail::Rare, 3, ""},
    };
    Row(TypeItemDetail::Legendary).coinNeed = {0, 1000, 2000, 3000, 4000};
    for (const auto& [rarity, stars, price] : cases) {
        SCOPED_TRACE(testing::Message() << stars << " stars");
        OpenOn(rarity, stars);
        EXPECT_EQ(IsShown("ForgeUI/Highest"), price.empty());
        EXPECT_EQ(IsShown("ForgeUI/Confirm"), !price.empty());
        if (!price.empty()) {
            EXPECT_EQ(TextOf("ForgeUI/CoinCost/Amount"), price);
        }
        Tap("ForgeUI/Close");
        Bag::RemoveItem(3, sword);
    }
}

TEST_F(Forge, AWonRollShowsTheNextAttemptAtOnceAndTheStarInTheBag) {
    Row(TypeItemDetail::Rare).ratioSuccess.assign(mostStars, 100);
    SetBalance(Currency::coin, 900);
    SetBalance(Currency::stone, 3);
    OpenOn(TypeItemDetail::Rare, 0);
    // The tap's own 0.6 s counts towards the roll. The checks below therefore fall at about 2.8,
    // 3.2, 3.8 and 4.2 s after the start.
    Tap("ForgeUI/Confirm");  // and 0.6 s later
    EXPECT_EQ(std::pair(Wallet::Balance(Currency::coin), Wallet::Balance(Currency::stone)),
              std::pair(int64_t{0}, int64_t{0}));
    Advance(2.2f);
    EXPECT_FALSE(IsShown("ForgeUI/Won"));
    EXPECT_TRUE(*QuitGame::isLock);
    Advance(0.4f);
    EXPECT_TRUE(IsShown("ForgeUI/Won"));
    EXPECT_EQ(Bag::Find(3, sword)->star, 1);
    EXPECT_EQ(TextOf("ForgeUI/CoinCost/Amount"), "2,500");
    EXPECT_EQ(ShownStars("StarsNow"), "10000");
    // The bag behind the forge must be redrawn when the roll is won, both in the cell and in the
    // details, without the forge being closed first.
    for (const char* stars : {"Cell2/Stars", "Detail/Item/Stars"}) {
        EXPECT_TRUE(IsShown(std::string(stars) + "/Star1")) << stars;
        EXPECT_FALSE(IsShown(std::string(stars) + "/Star2")) << stars;
    }
    Advance(0.6f);
    EXPECT_TRUE(IsShown("ForgeUI/Roll"));
    Advance(0.4f);
    EXPECT_FALSE(IsShown("ForgeUI/Roll"));
    // The lock ends together with the roll's animation and not already when the star is given.
    EXPECT_FALSE(*QuitGame::isLock);
}

TEST_F(BagScreen, TheBagFullNoticeLeadsToTheBagAndNeverToABattle) {
    CanvasMenu::Screen<DialogSlot>().Open(false);
    Advance(1);
    Tap("DialogSlot/No");
    // The menu has to be there still after No. The test stops here if it is not, since all that
    // follows needs it.
    ASSERT_TRUE(CanvasMenu::Ins);
    EXPECT_TRUE(IsTappable("BtnEquipment"));
    Open("DialogSlot");
    Tap("DialogSlot/Yes");
    EXPECT_TRUE(IsTappable("Cell1"));
}

// The first set is what a new player starts with and first finds: each of its items, in each
// rarity, is worn and upgraded to its last level on the screens, and every step has to show.
struct StartingItem {
    // The hero is part of the case because a weapon can be worn only by its own hero. The slot
    // names the tab to open, and the stat names the row that is read both in the popup and in the
    // hero's totals.
    HeroType hero;
    int item;
    const char* slot;
    const char* stat;
};

// GoogleTest finds this by its name and argument types when it prints a parameter. Without it the
// struct would be printed as raw bytes, including the addresses of its two strings.
void PrintTo(const StartingItem& start, std::ostream* out) {
    *out << "item " << start.item;
}

class FirstSetUpgrade
    : public BagScreen,
      public testing::WithParamInterface<std::tuple<StartingItem, TypeItemDetail>> {
protected:
    // Reads the leading number and ignores what follows it, so "+5%" gives 5. A text that does not
    // start with a number throws and fails the test.
    static float FigureOf(const std::string& path) { return std::stof(TextOf(path)); }
};

// A test name may hold only letters, digits and underscores and must be unique. No two cases share
// both item and rarity, so these two numbers are enough.
std::string NameOfCase(const testing::TestParamInfo<FirstSetUpgrade::ParamType>& info) {
    const StartingItem& start = std::get<0>(info.param);
    const int rarity = static_cast<int>(std::get<1>(info.param));
    return "Item" + std::to_string(start.item) + "Rarity" + std::to_string(rarity);
}

TEST_P(FirstSetUpgrade, EveryStepRaisesWhatThePopupAndTheHeroShow) {
    const auto& [start, rarity] = GetParam();
    // Empties the saved bag, so that the item added next is entry 1, stands first in the list and
    // is the one selected when its tab opens.
    DataItem2{}.Save();
    MapControl::Ins->heroType = start.hero;
    Add(start.item, 1, rarity);
    SetBalance(Currency::coin, 1'000'000);
    TapAll({"BtnEquipment", start.slot});
    // The first hero still wears entry 1, which the new item takes.
    if (IsShown("Actions/Equip")) Tap("Actions/Equip");

    const std::string stat = start.stat;
    const std::string hero = "EquipUI/Totals/" + stat + "/Value";
    const std::string popup = "EquipUpgrade/" + stat + "/Value";
    const DataItemInfo2 entry = DataItem2::Load().listData.front();
    const int last = ItemStats::MaxLevel(entry);
    // With a single level the loop below would not run and the test would pass without having
    // checked a step.
    ASSERT_GT(last, 1);
    for (int level = 1; level < last; ++level) {
        SCOPED_TRACE(testing::Message() << "from +" << level);
        // Read before the popup opens, so that the comparison after Confirm covers exactly one
        // upgrade.
        const float heroBefore = FigureOf(hero);
        Tap("Actions/Upgrade");
        const float popupBefore = FigureOf(popup);
        EXPECT_GT(FigureOf("EquipUpgrade/" + stat + "/Gain"), 0.0f);
        Tap("EquipUpgrade/Confirm");
        EXPECT_GT(FigureOf(popup), popupBefore);
        EXPECT_GT(FigureOf(hero), heroBefore);
        Tap("EquipUpgrade/Cancel");
    }
    // Each of the last - 1 rounds must have raised the saved level by one. A tap on Confirm
    // without effect would show here as well.
    EXPECT_EQ(DataItem2::Load().listData.front().level, last);
}

// Seven items in three rarities make 21 cases. Each weapon comes with the hero it belongs to,
// while the armour and the amulet can be worn by any hero and so are tried on the first one.
INSTANTIATE_TEST_SUITE_P(
    AllRarities, FirstSetUpgrade,
    testing::Combine(
        testing::Values(StartingItem{HeroType::Player1, sword, "WeaponSlot", "Damage"},
                        StartingItem{HeroType::Player2, hammer, "WeaponSlot", "Damage"},
                        StartingItem{HeroType::Player3, 201, "WeaponSlot", "Damage"},
                        StartingItem{HeroType::Player4, 301, "WeaponSlot", "Damage"},
                        StartingItem{HeroType::Player5, 401, "WeaponSlot", "Damage"},
                        StartingItem{HeroType::Player1, jerkin, "ArmourSlot", "Hp"},
                        StartingItem{HeroType::Player1, 2001, "AmuletSlot", "CritHit"}),
        testing::Values(TypeItemDetail::Normal, TypeItemDetail::Rare, TypeItemDetail::Legendary)),
    NameOfCase);

}  // namespace
}  // namespace korvel
