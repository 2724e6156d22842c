#include "game/economy/bag/Bag.h"

#include "engine/io/Prefs.h"
#include "game/battle/hero/HeroStats.h"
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
constexpr int hammer = 101;
constexpr int jerkin = 1001;
constexpr int tonic = 1;

class BagScreen : public MenuTest {
protected:
    static void Add(int item, int count = 1, TypeItemDetail rarity = TypeItemDetail::Normal,
                    int stars = 0) {
        Stock::AddItem(item, rarity, count, stars);
    }
    static size_t CountIn(int tab) { return DataItem2::Load().FindItemByTab(tab).size(); }
    static HeroInfo& Hero(HeroType type) { return *DataControl::Ins->FindHero(type); }
    static EquipStatic& Page() { return CanvasMenu::Screen<EquipStatic>(); }

    void TapAll(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) Tap(path);
    }

    /// Pays for a roll on the first sword.
    void StartRoll(int ratioSuccess) {
        auto& row = DataControl::Ins->epItemData.epItemsWeapon.front().epTypeItem[0];
        row.ratioSuccess.assign(mostStars, ratioSuccess);
        row.stoneNeed.assign(mostStars, 12);
        SetBalance(Currency::stone, 12);
        TapAll({"BtnEquipment", "Actions/Forge", "ForgeUI/Confirm"});
    }
};

TEST_F(BagScreen, OnlyTheEquipmentTabsMakeTheBagFull) {
    Prefs::SetInt("DataSlot3", 1);
    EXPECT_EQ(Bag::FindEmtySlot(Bag::potionTab), 0);
    Add(jerkin, 14);
    EXPECT_FALSE(Bag::IsFullSlot());
    Add(jerkin);
    EXPECT_TRUE(Bag::IsFullSlot());
    Add(jerkin, 2);
    EXPECT_EQ(Bag::FindEmtySlot(Bag::armourTab), -2);
    Prefs::SetInt("DataSlot1", 1000);
    EXPECT_EQ(Bag::FindEmtySlot(Bag::armourTab), Bag::cellCount - 17);
}

TEST_F(BagScreen, LevelsAndStarsStopAtTheItemsHighest) {
    Add(sword, 1, TypeItemDetail::Legendary);
    for (int i = 0; i < 20; ++i) {
        for (const int id : {1, 3}) {
            Bag::UpdateDataItem(id, sword);
            Bag::UpdateForge(id, sword);
        }
    }
    EXPECT_EQ(std::pair(Bag::Find(1, sword)->level, Bag::Find(1, sword)->star), std::pair(8, 3));
    EXPECT_EQ(std::pair(Bag::Find(3, sword)->level, Bag::Find(3, sword)->star), std::pair(12, 5));

    TapAll({"BtnEquipment", "Actions/Upgrade"});
    EXPECT_FALSE(IsTappable("EquipUpgrade/Confirm"));
    EXPECT_EQ(TextOf("EquipUpgrade/Damage/Gain"), "+0");
    TapAll({"EquipUpgrade/Cancel", "Actions/Forge"});
    EXPECT_FALSE(IsShown("ForgeUI/Confirm"));
    EXPECT_TRUE(IsShown("ForgeUI/Highest"));
}

TEST_F(BagScreen, TheDetailsCountStarsAndTheUpgradePreviewDoesNot) {
    Add(8, 1, TypeItemDetail::Rare, 2);
    TapAll({"BtnEquipment", "Cell2"});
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
            DataItem2 bag;
            bag.Add(item, kind, rarity, 1, 2);
            DataItemInfo2& entry = bag.listData.front();
            HeroInfo2 record;
            record.SetSlot(0, true, entry.id);
            HeroStats before{};
            for (; entry.level <= ItemStats::MaxLevel(entry); ++entry.level) {
                SCOPED_TRACE(testing::Message() << item << " " << static_cast<int>(rarity)
                                                << " at level " << entry.level);
                const HeroStats shown = ItemStats::WithStars(entry, entry.star);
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
    TapAll({"BtnEquipment", "Cell2", "Actions/Upgrade", "EquipUpgrade/Cancel"});
    EXPECT_FALSE(IsTappable("Actions/Equip"));
    TapAll({"Actions/Upgrade", "EquipUpgrade/Confirm", "EquipUpgrade/Cancel"});
    EXPECT_EQ(Bag::Find(3, hammer)->level, 2);
    EXPECT_FALSE(IsTappable("Actions/Equip"));
    EXPECT_FALSE(IsTappable("Actions/Use"));

    Tap("Tabs/Potions");
    for (const char* button : {"Actions/Equip", "Actions/Upgrade", "Actions/Forge"})
        EXPECT_FALSE(IsTappable(button)) << button;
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
    Page().LoadData();
    EXPECT_FALSE(IsShown("Cell1/Worn"));
    EXPECT_TRUE(IsTappable("Actions/Equip"));
}

TEST_F(BagScreen, SellingAllSparesWhatIsWornAndWhatLiesBehindALock) {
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
    TapAll({"BtnEquipment", "SelectAll", "Actions/Upgrade", "EquipUpgrade/Confirm",
            "EquipUpgrade/Cancel"});
    EXPECT_FALSE(IsShown("Actions/Sell"));
    EXPECT_TRUE(Page().Ticked().empty());
}

TEST_F(BagScreen, ASoldItemComesOffEveryHeroBeforeItsIdIsReused) {
    Add(jerkin);
    Loadout::SetWorn(Hero(HeroType::Player2), *Bag::Find(3, jerkin), true);
    TapAll({"BtnEquipment", "ArmourSlot", "SelectAll", "Actions/Sell", "SellItemPopup/Yes"});
    Add(hammer);
    ASSERT_TRUE(Bag::Find(3, hammer));
    EXPECT_FALSE(Hero(HeroType::Player2).LoadRecord().slotItems[1].isSet);
}

TEST_F(BagScreen, TheSinglePanelSellsOnePotionOfAStack) {
    Stock::SaveExp(tonic, 4);
    SetBalance(Currency::coin, 0);
    TapAll({"BtnEquipment", "Tabs/Potions"});
    Open("SellItemUI");
    Tap("SellItemUI/Yes");
    EXPECT_EQ(Wallet::Balance(Currency::coin), 50);
    EXPECT_EQ(TextOf("Cell1/Amount"), "X4");
}

TEST_F(BagScreen, TheLastPotionRaisesSeveralLevels) {
    DataControl::Ins->listNextExp = {100, 150, 400};
    int levelUps = 0;
    EventDispatcher::RegisterListener(EventID::Quest, Page(), [&] { ++levelUps; });
    TapAll({"BtnEquipment", "Tabs/Potions", "Actions/Use"});
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(TextOf("EquipUI/HeroLevel"), "Level 3");
    EXPECT_EQ(TextOf("EquipUI/Experience"), "50/400");
    EXPECT_EQ(CountIn(Bag::potionTab), 0u);
    EXPECT_FALSE(IsTappable("Actions/Use"));
}

TEST_F(BagScreen, TheLastLevelIsSavedAndAUselessPotionKept) {
    DataControl::Ins->listNextExp = {200};
    Stock::SaveExp(tonic, 1);
    TapAll({"BtnEquipment", "Tabs/Potions", "Actions/Use", "Actions/Use"});
    EXPECT_EQ(Hero(HeroType::Player1).LoadRecord().currentLevel, 1);
    EXPECT_EQ(Bag::Find(2, tonic)->countEXP, 1);
}

TEST(ForgeRules, ChanceAndRefund) {
    EXPECT_TRUE(ForgeRules::Succeeds(0, 0));
    EXPECT_FALSE(ForgeRules::Succeeds(1, 0));
    EXPECT_TRUE(ForgeRules::Succeeds(ForgeRules::highestRoll, 100));
    const std::pair<int, int> refunds[] = {{0, 0}, {1, 0},  {2, 1},   {5, 1},
                                           {6, 2}, {45, 9}, {46, 10}, {60, 10}};
    for (const auto& [paid, back] : refunds) EXPECT_EQ(ForgeRules::GetStone(paid), back) << paid;
}

TEST_F(BagScreen, AFailedRollCannotBeLeftAndRefundsSomeStones) {
    StartRoll(-1);
    PressBack();
    EXPECT_FALSE(IsTappable("ForgeUI/Close"));
    EXPECT_EQ(Wallet::Balance(Currency::stone), 0);
    Advance(3);
    EXPECT_TRUE(IsShown("ForgeUI/Lost"));
    Advance(1);
    EXPECT_EQ(Wallet::Balance(Currency::stone), 3);
    EXPECT_EQ(Bag::Find(1, sword)->star, 0);
    PressBack();
    EXPECT_FALSE(IsShown("ForgeUI"));
}

TEST_F(BagScreen, QuittingInMidRollSettlesIt) {
    StartRoll(100);
    Relaunch();
    EXPECT_EQ(Bag::Find(1, sword)->star, 1);
}

TEST_F(BagScreen, ARollThatWasSettledInTheBackgroundCountsOnce) {
    StartRoll(100);
    engine->SetBackground(true);
    EXPECT_EQ(Bag::Find(1, sword)->star, 1);
    engine->SetBackground(false);
    Advance(5);
    EXPECT_EQ(Bag::Find(1, sword)->star, 1);
    EXPECT_FALSE(*QuitGame::isLock);
}

TEST_F(BagScreen, TheBagFullNoticeLeadsToTheBagAndNeverToABattle) {
    CanvasMenu::Screen<DialogSlot>().Open(false);
    Advance(1);
    Tap("DialogSlot/No");
    ASSERT_TRUE(CanvasMenu::Ins);
    EXPECT_TRUE(IsTappable("BtnEquipment"));
    Open("DialogSlot");
    Tap("DialogSlot/Yes");
    EXPECT_TRUE(IsTappable("Cell1"));
}

// The first set is what a new player starts with and first finds: each of its items, in each
// rarity, is worn and upgraded to its last level on the screens, and every step has to show.
struct StartingItem {
    HeroType hero;
    int item;
    const char* slot;
    const char* stat;
};

void PrintTo(const StartingItem& start, std::ostream* out) {
    *out << "item " << start.item;
}

class FirstSetUpgrade
    : public BagScreen,
      public testing::WithParamInterface<std::tuple<StartingItem, TypeItemDetail>> {
protected:
    static float FigureOf(const std::string& path) { return std::stof(TextOf(path)); }
};

std::string NameOfCase(const testing::TestParamInfo<FirstSetUpgrade::ParamType>& info) {
    const StartingItem& start = std::get<0>(info.param);
    const int rarity = static_cast<int>(std::get<1>(info.param));
    return "Item" + std::to_string(start.item) + "Rarity" + std::to_string(rarity);
}

TEST_P(FirstSetUpgrade, EveryStepRaisesWhatThePopupAndTheHeroShow) {
    const auto& [start, rarity] = GetParam();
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
    ASSERT_GT(last, 1);
    for (int level = 1; level < last; ++level) {
        SCOPED_TRACE(testing::Message() << "from +" << level);
        const float heroBefore = FigureOf(hero);
        Tap("Actions/Upgrade");
        const float popupBefore = FigureOf(popup);
        EXPECT_GT(FigureOf("EquipUpgrade/" + stat + "/Gain"), 0.0f);
        Tap("EquipUpgrade/Confirm");
        EXPECT_GT(FigureOf(popup), popupBefore);
        EXPECT_GT(FigureOf(hero), heroBefore);
        Tap("EquipUpgrade/Cancel");
    }
    EXPECT_EQ(DataItem2::Load().listData.front().level, last);
}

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
