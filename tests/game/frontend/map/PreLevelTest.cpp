#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "game/battle/hero/Boosters.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/Loadout.h"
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
        Advance(0.5f);
    }

    static int Number(const std::string& row) {
        return std::stoi(TextOf("MissionTargetUI/" + row + "/Value"));
    }

    bool BattleStarts() {
        return AdvanceUntil([] { return Scene::Name() == Config::SCENE_GAMEPLAY; }, 2);
    }
};

TEST_F(PreLevel, ShowsOnlyWhatTheLevelCanStillPay) {
    const DataItemDropInfo& drop = *DataControl::Ins->GetDataItemDrop().Find(0, 4);
    Choose({0, 4});
    EXPECT_EQ(Number("RewardGem"), drop.gem);
    PressBack();

    DataLevel& record = *MapControl::Ins->dataMap.FindLevel(0, 4);
    record.isReward = true;
    record.isRewardCoins = {true, false, false};
    record.isRewardStone = {true, true, false};
    Choose({0, 4});
    EXPECT_EQ(Number("RewardGem"), 0);
    EXPECT_EQ(Number("RewardCoin"), drop.coin[1] + drop.coin[2]);
    EXPECT_EQ(Number("RewardStone"), drop.stone[2]);
}

TEST_F(PreLevel, AWeaponThatLeftTheBagNoLongerCountsAndComesOffTheHero) {
    Choose({0, 0});
    const int armed = Number("Damage");
    DataItem2{}.Save();
    CanvasMenu::Screen<CampaignMap>().LoadDataHero();
    EXPECT_LT(Number("Damage"), armed);
    EXPECT_TRUE(IsShown("MissionTargetUI/Weapon/Outline"));
    EXPECT_FALSE(Loadout::SelectedHero().heroInfo2.slotItems[0].isSet);
}

TEST_F(PreLevel, CriticalStatsStopAtAHundredAndBoostersAtThree) {
    Loadout::SelectedHero().critHitStart = 140;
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
    EXPECT_EQ(MapControl::Ins->countSlot, 3 * Bag::countSlotDefault - 1);
}

TEST_F(PreLevel, AFullTabStopsPlayExceptInSurvival) {
    Stock::AddItem(1, TypeItemDetail::Normal, Bag::FindEmtySlot(Bag::weaponTab), 0);
    Choose({0, 2});
    Tap("MissionTargetUI/Play");
    EXPECT_TRUE(IsShown("DialogSlot"));
    EXPECT_FALSE(BattleStarts());

    PressBack();
    MapControl::Ins->modeGame = ModeGame::Servival;
    Tap("MissionTargetUI/Play");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(DataListMap::Load().currentMapPlaying, 0);
}

TEST_F(PreLevel, PlayingAnywayWithAFullBagStartsTheChosenLevel) {
    Stock::AddItem(1001, TypeItemDetail::Normal, Bag::FindEmtySlot(Bag::armourTab), 0);
    Choose({0, 2});
    Tap("MissionTargetUI/Play");
    Tap("DialogSlot/No");
    EXPECT_TRUE(BattleStarts());
    EXPECT_EQ(DataListMap::Load().currentMapPlaying, 2);
}

}  // namespace
}  // namespace korvel
