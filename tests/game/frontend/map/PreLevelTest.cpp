/*
 * Opens the pre-level screen for a chosen level and checks the figures it shows, the screens it
 * leads to and what Play starts. The figures come from the hero's data, the saved bag, the item
 * catalogue, and the drop table together with the level's record. Most tests change one of these,
 * call `Choose`, read the texts and go back before the next change, because the screen gathers its
 * figures as it opens. Play loads the battle scene, unless a full bag tab raises a dialog first.
 */
#include <cmath>

#include "engine/animation/AnimatedFigure.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "game/battle/hero/Boosters.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/Loadout.h"
#include "game/economy/shop/Shop.h"
#include "game/frontend/map/MapInfo.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/store/Stock.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class PreLevel : public MenuTest {
protected:
    void Choose(MapPosition place) {
        MapInfo::Choose(place);
        // By half a second the figure and the panel have come to rest.
        Advance(0.5f);
    }

    static int Number(const std::string& row) {
        // `stoi` stops at the first character that is no digit, so "12.5%" would read as 12 and a
        // grouped "1,234" as 1. Rows with decimals are therefore compared as text.
        return std::stoi(TextOf("MissionTargetUI/" + row + "/Value"));
    }

    bool BattleStarts() {
        return AdvanceUntil([] { return Scene::Name() == Config::SCENE_GAMEPLAY; }, 2);
    }
};

TEST_F(PreLevel, ThePanelSlidesInAfterTheHeroHasWalkedIn) {
    MapInfo::Choose({0, 0});
    const Node& panel = At("MissionTargetUI/Panel");
    const Node& figure = At("MissionTargetUI/Figure");
    std::vector<std::pair<float, float>> offsets;
    // Looks at 0.1, 0.3 and 0.5 s and takes the last as the place of rest. The figure is halfway
    // through its 415 units at 0.1 s and there by 0.3 s; the panel is still the full 841 away at
    // 0.1 s and about halfway at 0.3 s.
    for (const float wait : {0.1f, 0.2f, 0.2f}) {
        Advance(wait);
        offsets.emplace_back(figure.WorldPosition().x, panel.WorldPosition().x);
    }
    const auto [figureEnd, panelEnd] = offsets.back();
    EXPECT_NEAR(offsets[0].first - figureEnd, -415 / 2.f, 25);
    EXPECT_NEAR(offsets[0].second - panelEnd, 841, 1);
    EXPECT_NEAR(offsets[1].first - figureEnd, 0, 1);
    EXPECT_NEAR(offsets[1].second - panelEnd, 841 / 2.f, 50);
}

TEST_F(PreLevel, ShowsOnlyWhatTheLevelCanStillPay) {
    const DataItemDropInfo& drop = *DataControl::Ins->GetDataItemDrop().Find(0, 4);
    Choose({0, 4});
    EXPECT_EQ(Number("RewardGem"), drop.gem);
    PressBack();

    // The screen reads this record in memory, so changing it through the reference needs no save.
    DataLevel& record = *MapControl::Ins->dataMap.FindLevel(0, 4);
    record.isReward = true;
    // Each flag marks one star's share as paid. Coins for the second and third star remain, but
    // stones for the third alone.
    record.isRewardCoins = {true, false, false};
    record.isRewardStone = {true, true, false};
    Choose({0, 4});
    EXPECT_EQ(Number("RewardGem"), 0);
    EXPECT_EQ(Number("RewardCoin"), drop.coin[1] + drop.coin[2]);
    EXPECT_EQ(Number("RewardStone"), drop.stone[2]);
}

TEST_F(PreLevel, ALateLevelsRewardsArePlainNumbers) {
    const DataItemDropInfo& drop = *DataControl::Ins->GetDataItemDrop().Find(9, 9);
    const int coins = drop.coin[0] + drop.coin[1] + drop.coin[2];
    // Below a thousand, grouped digits would look the same as plain ones and the comparison would
    // prove nothing.
    ASSERT_GE(coins, 1000);
    Choose({9, 9});
    EXPECT_EQ(TextOf("MissionTargetUI/RewardCoin/Value"), std::to_string(coins));
    EXPECT_EQ(TextOf("MissionTargetUI/RewardGem/Value"), std::to_string(drop.gem));
    EXPECT_EQ(TextOf("MissionTargetUI/Title"), "Level 10 - Stage 10");
}

TEST_F(PreLevel, AWeaponThatLeftTheBagNoLongerCountsAndComesOffTheHero) {
    Choose({0, 0});
    const int armed = Number("Damage");
    // Saves an empty bag over the stored one while the screen is open, so the hero still wears a
    // weapon that no longer exists until `LoadDataHero` runs.
    DataItem2{}.Save();
    CanvasMenu::Screen<CampaignMap>().LoadDataHero();
    EXPECT_LT(Number("Damage"), armed);
    EXPECT_TRUE(IsShown("MissionTargetUI/Weapon/Outline"));
    // The slot itself is cleared, not just its picture.
    EXPECT_FALSE(Loadout::SelectedHero().heroInfo2.slotItems[0].isSet);
}

TEST_F(PreLevel, AWeaponThatLeftTheCatalogueAddsNothing) {
    const int worn = Loadout::SelectedHero().heroInfo2.slotItems[0].id;
    // Takes the weapon off first to learn the damage without it, which is the figure to meet again
    // below.
    Loadout::SetWorn(Loadout::SelectedHero(), *DataItem2::Load().FindItem(worn), false);
    Choose({0, 0});
    const int unarmed = Number("Damage");
    Tap("MissionTargetUI/Back");
    EXPECT_FALSE(IsShown("MissionTargetUI"));

    DataItem2 bag = DataItem2::Load();
    // `id` finds the item in the bag and `id2` in the catalogue. Changing `id2` alone leaves an
    // item that can still be worn but has no catalogue entry.
    bag.FindItem(worn)->id2 = 9999;
    bag.Save();
    Loadout::SetWorn(Loadout::SelectedHero(), *DataItem2::Load().FindItem(worn), true);
    Choose({0, 0});
    EXPECT_EQ(Number("Damage"), unarmed);
}

TEST_F(PreLevel, AnUnarmedHeroShowsItsLevelCurvesAlone) {
    DataItem2{}.Save();
    for (const int level : {0, 1, 4, 40}) {
        HeroInfo& hero = Loadout::SelectedHero();
        hero.SaveDataHero(level, 0);
        Choose({0, 0});
        const auto curve = [&](float start, float percent) {
            const float rise = 1 + percent / 100;
            // Equals start × rise^level. With a start of 100 and 8 percent, level 0 gives 108 /
            // 1.08 = 100, level 1 gives 108 and level 4 about 136.
            return (start + start * percent / 100) * std::pow(rise, level - 1.f);
        };
        SCOPED_TRACE(level);
        EXPECT_EQ(TextOf("MissionTargetUI/Damage/Value"),
                  fmt::format("{:.0f}", curve(hero.attackStart, 8)));
        EXPECT_EQ(TextOf("MissionTargetUI/Health/Value"),
                  fmt::format("{:.0f}", curve(hero.hpStart, 10)));
        // The critical stats have no curve and keep their starting values at each level tried.
        EXPECT_EQ(TextOf("MissionTargetUI/CritHit/Value"),
                  fmt::format("{:.1f}%", hero.critHitStart));
        EXPECT_EQ(TextOf("MissionTargetUI/CritRate/Value"),
                  fmt::format("{:.1f}%", hero.critRateStart));
        PressBack();
    }
}

TEST_F(PreLevel, AWornItemShowsItsLevelAndItsEarnedStars) {
    const int worn = Loadout::SelectedHero().heroInfo2.slotItems[0].id;
    DataItem2 bag = DataItem2::Load();
    bag.FindItem(worn)->level = 3;
    bag.FindItem(worn)->star = 2;
    bag.Save();
    Choose({0, 0});
    EXPECT_EQ(TextOf("MissionTargetUI/Weapon/Level"), "+3");
    EXPECT_TRUE(IsShown("MissionTargetUI/Weapon/Star2"));
    EXPECT_FALSE(IsShown("MissionTargetUI/Weapon/Star3"));
    EXPECT_FALSE(IsShown("MissionTargetUI/Armour/Icon"));
}

TEST_F(PreLevel, TheShortcutsOpenTheShopAndTheBagOnTheirTabs) {
    const struct {
        const char* button;
        bool isShop;
        int tab;
    } ways[] = {{"ChangeHero", true, Shop::heroTab},
                {"ChangeSkill", true, Shop::boosterTab},
                {"ChangeEquip", false, 0},
                {"Weapon", false, 0},
                {"Armour", false, 1},
                {"Amulet", false, 2}};
    // Chosen once for all the shortcuts: each opens its screen over this one, which must still be
    // there when that closes.
    Choose({0, 0});
    for (const auto& way : ways) {
        Tap(std::string("MissionTargetUI/") + way.button);
        SCOPED_TRACE(way.button);
        if (way.isShop) {
            EXPECT_TRUE(IsShown("Shop"));
            EXPECT_EQ(CanvasMenu::Screen<Shop>().CurrentTab(), way.tab);
            At("Shop").SetActive(false);
        } else {
            EXPECT_TRUE(IsShown("EquipUI"));
            EXPECT_EQ(CanvasMenu::Screen<EquipStatic>().CurrentTab(), way.tab);
            At("EquipUI").SetActive(false);
        }
        Advance(0.2f);
        EXPECT_TRUE(IsShown("MissionTargetUI"));
    }
}

TEST_F(PreLevel, OnlyALegendaryWeaponDressesTheHero) {
    const HeroInfo& hero = Loadout::SelectedHero();
    const int worn = hero.heroInfo2.slotItems[0].id;
    const std::string plain = DataControl::Ins->FindSkin(hero.heroType, 0);
    // Legendary comes first, so the later rarities also show that its costume is taken off again.
    for (const TypeItemDetail rarity :
         {TypeItemDetail::Legendary, TypeItemDetail::Normal, TypeItemDetail::Rare}) {
        DataItem2 bag = DataItem2::Load();
        DataItemInfo2& weapon = *bag.FindItem(worn);
        weapon.typeItemDetail = rarity;
        bag.Save();
        const ItemInfo& item =
            *DataControl::Ins->dataItem.FindItem(weapon.id2, weapon.typeItem, rarity);
        const std::string own =
            DataControl::Ins->FindSkin(hero.heroType, static_cast<int>(item.skin));
        // If the weapon's own costume were the plain one, the check below could not tell them
        // apart.
        ASSERT_NE(own, plain);
        Choose({0, 0});
        EXPECT_EQ(At("MissionTargetUI/Figure").GetInChildren<AnimatedFigure>()->skin,
                  rarity == TypeItemDetail::Legendary ? own : plain)
            << static_cast<int>(rarity);
        PressBack();
    }
}

TEST_F(PreLevel, AForgedAmuletAddsTheCriticalHitOfItsLastStar) {
    constexpr int compass = 2001;
    Stock::AddItem(compass, TypeItemDetail::Rare, 1, 0);
    // The amulet was added last, so it is the last entry of the bag.
    const int worn = DataItem2::Load().listData.back().id;
    Loadout::SetWorn(Loadout::SelectedHero(), *DataItem2::Load().FindItem(worn), true);
    const auto showWith = [&](int star) {
        DataItem2 bag = DataItem2::Load();
        bag.FindItem(worn)->star = star;
        bag.Save();
        Choose({0, 0});
        const std::string shown = TextOf("MissionTargetUI/CritHit/Value");
        PressBack();
        return shown;
    };
    const std::vector<int>& hit =
        DataControl::Ins->epItemData.FindItem(compass)->epTypeItem[1].ratioHit;
    ASSERT_GE(hit.size(), 3u);
    // Different first and second ratios make a lookup that is off by one star fail.
    ASSERT_NE(hit[0], hit[1]);
    const float unforged = std::stof(showWith(0));
    for (const int star : {1, 2, 3}) {
        // The star's own ratio counts, not the sum of those before it: from 5.0 unforged with
        // ratios 2, 4 and 7, the second star shows 9.0%, not 11.0%.
        const float expected = std::min(unforged + static_cast<float>(hit[star - 1]), 100.f);
        EXPECT_EQ(showWith(star), fmt::format("{:.1f}%", expected)) << star;
    }
}

TEST_F(PreLevel, CriticalStatsStopAtAHundredAndBoostersAtThree) {
    Loadout::SelectedHero().critHitStart = 140;
    // Four boosters are ticked for three places. Taken by rising id they are 1, 2, 4 and 5, so the
    // third place shows 4 and 5 finds none.
    for (const int id : {5, 1, 4, 2}) Prefs::SetInt(Boosters::TickKey(id), Boosters::ticked);
    Choose({0, 0});
    EXPECT_EQ(TextOf("MissionTargetUI/CritHit/Value"), "100.0%");
    EXPECT_EQ(At("MissionTargetUI/Booster3/Icon").Get<Image>()->image.Name(),
              DataControl::Ins->dataItem.FindBoster(4)->icon.Name());
}

TEST_F(PreLevel, PlayRecordsTheLevelAndTheRoomInTheBag) {
    Choose({0, 2});
    Tap("MissionTargetUI/Play");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(DataListMap::Load().currentMapPlaying, 2);
    // `countSlot` is the free room over the three tabs, less one slot for the weapon already in
    // the bag.
    EXPECT_EQ(MapControl::Ins->countSlot, 3 * Bag::countSlotDefault - 1);
}

TEST_F(PreLevel, AFullTabStopsPlayExceptInSurvival) {
    Stock::AddItem(1, TypeItemDetail::Normal, Bag::FindEmtySlot(Bag::weaponTab), 0);
    Choose({0, 2});
    Tap("MissionTargetUI/Play");
    EXPECT_TRUE(IsShown("DialogSlot"));
    EXPECT_FALSE(BattleStarts());

    PressBack();
    // The same full tab no longer matters in this mode, and the chosen level 2 is not recorded, so
    // the last one played remains 0.
    MapControl::Ins->modeGame = ModeGame::Servival;
    Tap("MissionTargetUI/Play");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(DataListMap::Load().currentMapPlaying, 0);
}

TEST_F(PreLevel, PlayingAnywayWithAFullBagStartsTheChosenLevel) {
    Stock::AddItem(1001, TypeItemDetail::Normal, Bag::FindEmtySlot(Bag::armourTab), 0);
    Choose({0, 2});
    Tap("MissionTargetUI/Play");
    // "No" declines to make room and plays on. The full armour tab then adds nothing to the free
    // slots, which leaves two tabs less the one weapon.
    Tap("DialogSlot/No");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(DataListMap::Load().currentMapPlaying, 2);
    EXPECT_EQ(MapControl::Ins->countSlot, 2 * Bag::countSlotDefault - 1);
}

}  // namespace
}  // namespace korvel
