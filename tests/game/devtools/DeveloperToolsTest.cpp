/*
 * Drives the developer cheats and panels and checks what they leave in the saved data or in the
 * scene. Most cheats work on files, so the tests prepare a state, save it, trigger the cheat and
 * load the file again. Panels come from one prefab, and their buttons are found by path and
 * clicked as a player would. The last two tests run in a battle, where menu screens stay shut and
 * a pet can be previewed.
 */
#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/services/ObjectPool.h"
#include "game/devtools/HackControl.h"
#include "game/devtools/HiddenScreens.h"
#include "game/devtools/TestBackUpData.h"
#include "game/devtools/TestPet.h"
#include "game/online/client/Account.h"
#include "game/online/mail/MailDataInfos.h"
#include "support/BattleTest.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

using DeveloperTools = GameTest;

/// Opens every level before `stage`, `level` and leaves the rest locked.
void OpenUpTo(int stage, int level) {
    DataListMap map = DataListMap::Load();
    for (int s = 0; s < std::ssize(map.listStage); ++s) {
        DataMap& page = map.listStage[s];
        page.status = s <= stage ? MapStatus::open : MapStatus::locked;
        for (int l = 0; l < std::ssize(page.listLevel); ++l) {
            // With stage 1 and level 0, this holds for all of stage 0 and for nothing in stage 1.
            // The named level itself stays locked, ready for the cheat to open, though its stage
            // is already open.
            const bool before = s < stage || (s == stage && l < level);
            page.listLevel[l].status = before ? MapStatus::passed : MapStatus::locked;
        }
    }
    map.Save();
}

int LevelStatus(int stage, int level) {
    // Loads the file anew on each call, so it sees what a cheat has saved and not an older copy.
    // The level has to exist, as the result of FindLevel is used unchecked.
    return DataListMap::Load().FindLevel(stage, level)->status;
}

TEST_F(DeveloperTools, OpenNextLevelOpensOneLevelAndLeavesItsGemsUnpaid) {
    HackControl::OnClickOpenMap();
    DataListMap map = DataListMap::Load();
    EXPECT_EQ(map.FindLevel(0, 0)->status, MapStatus::passed);
    // The level counts as passed, but its reward is not marked as taken.
    EXPECT_FALSE(map.FindLevel(0, 0)->isReward);
    EXPECT_EQ(map.FindLevel(0, 1)->status, MapStatus::open);
    EXPECT_EQ(map.FindLevel(0, 2)->status, MapStatus::locked);
}

TEST_F(DeveloperTools, OpenNextLevelCrossesAStageAndStopsAtTheEnd) {
    // Read from the data, so the test holds for stages of another length.
    const int lastLevel = std::ssize(DataListMap::Load().listStage[0].listLevel) - 1;
    OpenUpTo(1, 0);
    HackControl::OnClickOpenMap();
    EXPECT_EQ(LevelStatus(0, lastLevel), MapStatus::passed);
    EXPECT_EQ(LevelStatus(1, 0), MapStatus::open);
    EXPECT_EQ(DataListMap::Load().listStage[1].status, MapStatus::open);
    EXPECT_EQ(LevelStatus(1, 1), MapStatus::locked);

    HackControl::OnClickOpenFullMap();
    // With nothing left to open, the cheat has to leave the file the same to the last byte, which
    // the comparison of the full text proves.
    const std::optional<std::string> opened = ReadFile(DataFolder::PathOf(Config::DATA_MAP));
    HackControl::OnClickOpenMap();
    EXPECT_EQ(ReadFile(DataFolder::PathOf(Config::DATA_MAP)), opened);
}

TEST_F(DeveloperTools, LevelUpStopsAtTheHighestLevelAndCountsEveryTap) {
    int posts = 0;
    // Counts the quest events. The tap at the highest level raises nothing but still posts, which
    // makes two in the end.
    EventDispatcher::RegisterListener<TypeQuest>(EventID::Quest, *DataControl::Ins,
                                                 [&](TypeQuest quest) {
                                                     EXPECT_EQ(quest, TypeQuest::morePower1);
                                                     ++posts;
                                                 });
    HeroInfo& hero = *DataControl::Ins->FindHero(MapControl::Ins->heroType);
    const int first = hero.LoadRecord().currentLevel;
    HackControl::OnClickLevelUp();
    EXPECT_EQ(hero.LoadRecord().currentLevel, first + 1);

    // Puts the hero at the limit and saves it, so that the next tap starts from there.
    hero.LoadRecord().currentLevel = hero.maxLevel;
    hero.SaveRecord();
    HackControl::OnClickLevelUp();
    EXPECT_EQ(hero.LoadRecord().currentLevel, hero.maxLevel);
    EXPECT_EQ(posts, 2);
}

TEST_F(DeveloperTools, ABackupBringsTheProgressBackAndAMissingOneChangesNothing) {
    EXPECT_FALSE(TestBackUpData::Load());
    // The failed load must not leave an empty backup file behind either.
    EXPECT_FALSE(DataFolder::Has(TestBackUpData::fileName));

    DataCoin::Change(&DataCoin::gem, 321);
    // Read back after the change, so the test does not depend on the wallet's starting balance.
    const int64_t saved = DataCoin::Load().gem;
    ASSERT_TRUE(TestBackUpData::Save());
    DataCoin::Change(&DataCoin::gem, 1000);
    ASSERT_TRUE(TestBackUpData::Load());
    EXPECT_EQ(DataCoin::Load().gem, saved);

    // Readable JSON with a useless payload. The 5 gems added next would vanish if the load wrote
    // anything before it found the fault.
    DataFolder::Write(TestBackUpData::fileName, R"({"data":"not a backup"})");
    DataCoin::Change(&DataCoin::gem, 5);
    EXPECT_FALSE(TestBackUpData::Load());
    EXPECT_EQ(DataCoin::Load().gem, saved + 5);
}

TEST_F(DeveloperTools, ForgettingTheMailKeepsTheAccountAndForgettingTheAccountTakesTheMail) {
    Node& panels = Scene::Instantiate({"devtools/DeveloperPanels"});
    const auto press = [&](const char* path) { panels.Find(path)->Get<Button>()->Click(); };
    const auto fill = [] {
        MailDataInfos mail;
        mail.Add({.title = "Gift"});
        // ASSERT_TRUE returns from the lambda alone, which therefore has to return void; the test
        // itself goes on.
        ASSERT_TRUE(mail.Save());
        Account::DATA_REWARD_WATING.Set("pending");
    };
    Account::User_Id.Set("7");
    Account::User_Name.Set("Ada");
    Account::SetLoginKey("key");
    Account::IsLogin.Set(true);

    fill();
    // Takes the mail and the waiting reward and leaves the login alone, whereas the other button
    // takes all of it.
    press("TestServer/Delete1");
    EXPECT_TRUE(MailDataInfos::Load().mails.empty());
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");
    EXPECT_TRUE(Account::IsLogin());
    EXPECT_EQ(Account::Login_Key(), "key");

    // The first press emptied the mail, so without new mail the second would have nothing to
    // prove.
    fill();
    press("TestServer/Delete");
    EXPECT_TRUE(MailDataInfos::Load().mails.empty());
    EXPECT_EQ(Account::DATA_REWARD_WATING(), "");
    EXPECT_FALSE(Account::IsLogin());
    for (const std::string& cleared :
         {Account::User_Id(), Account::User_Name(), Account::Login_Key()})
        EXPECT_EQ(cleared, "");
}

TEST_F(DeveloperTools, EachGrantAddsItsAmountAndEachResetEmptiesItsBalance) {
    Node& panels = Scene::Instantiate({"devtools/DeveloperPanels"});
    Step();
    panels.Find("OpenCheats")->Get<Button>()->Click();
    // A button acts after its pulse, so each click needs a moment before its effect can be read.
    Advance(0.1f);
    EXPECT_TRUE(panels.Find("Cheats")->IsActiveSelf());
    panels.Find("Cheats/Close")->Get<Button>()->Click();
    Advance(0.1f);
    EXPECT_FALSE(panels.Find("Cheats")->IsActiveSelf());
    DataCoin start = DataCoin::Load();
    // Starting from 7 tells adding from setting: a grant of 1000 has to give 1007, not 1000.
    start.coin = start.gem = 7;
    start.stone = start.ticket = start.war = 7;
    ASSERT_TRUE(start.Save());
    // The order counts, since the rows share one wallet: the resets come last and find the
    // balances that the grants left. The braces in int64_t{...} widen the smaller fields and would
    // not compile if a value could be cut.
    const std::tuple<const char*, int64_t (*)(const DataCoin&), int64_t> buttons[] = {
        {"Grants/AddCoin", [](const DataCoin& c) { return c.coin; }, 1007},
        {"Grants/AddGem", [](const DataCoin& c) { return c.gem; }, 1007},
        {"Grants/AddStone", [](const DataCoin& c) { return int64_t{c.stone}; }, 100007},
        {"Grants/AddTicket", [](const DataCoin& c) { return int64_t{c.ticket}; }, 10007},
        {"Grants/AddWar", [](const DataCoin& c) { return int64_t{c.war}; }, 10007},
        {"Grants/ResetCoin", [](const DataCoin& c) { return c.coin; }, 0},
        {"Grants/ResetGem", [](const DataCoin& c) { return c.gem; }, 0},
        {"Grants/ResetStone", [](const DataCoin& c) { return int64_t{c.stone}; }, 0},
        {"Grants/ResetTicket", [](const DataCoin& c) { return int64_t{c.ticket}; }, 0}};
    for (const auto& [path, balance, expected] : buttons) {
        // Stops with the path in the message if the prefab lacks the button, before the null
        // pointer is used.
        ASSERT_TRUE(panels.Find(path)) << path;
        panels.Find(path)->Get<Button>()->Click();
        Advance(0.1f);
        EXPECT_EQ(balance(DataCoin::Load()), expected) << path;
    }
}

using DeveloperPanelsInBattle = BattleTest;

TEST_F(DeveloperPanelsInBattle, TheMenusHiddenScreensStayShut) {
    StartBattle();
    HiddenScreens& screens = *Scene::Instantiate({"devtools/DeveloperPanels"})
                                  .Find("HiddenScreens")
                                  ->Get<HiddenScreens>();
    // Asks for each of the seven screens named below; a second then passes, so a late opening
    // would show up too.
    for (int index = 0; index < 7; ++index) screens.Open(index);
    Advance(1);
    for (const char* name : {"SellItemUI", "EquipAddEffect", "GiftCodeUI", "ChristmasUI", "Gift",
                             "SelectHero", "UIServival"}) {
        EXPECT_FALSE(Scene::Root().Find(name)) << name;
    }
}

TEST_F(DeveloperPanelsInBattle, APreviewCallsAPetForAStandInOwnerAndClearsTheField) {
    StartBattle();
    Node& panels = Scene::Instantiate({"devtools/DeveloperPanels"});
    panels.Find("PetStrip")->SetActive(true);
    TestPet& preview = *panels.GetInChildren<TestPet>();
    Step();
    // The preview sets up its own node for the pet to follow, which is why no hero is handed to
    // Pet.
    const Node* owner = Scene::Root().Find("pos");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->position, Vec2(0.4f, -1.17f));
    preview.Pet(TypePet::pet2);
    // Counts the pool's live copies of this pet's prefab, so a pet called twice would fail as well
    // as one that did not come.
    EXPECT_EQ(ObjectPool::GetSpawned(DataControl::Ins->GetDataPet().FindPet(TypePet::pet2)->prefab)
                  .size(),
              1u);

    // Opened first, because otherwise Hide closing it could not be told from it having been shut
    // all along.
    panels.Find("Cheats")->SetActive(true);
    preview.Hide();
    EXPECT_FALSE(panels.Find("Cheats")->IsActiveSelf());
    EXPECT_FALSE(panels.Find("Panels")->IsActiveSelf());
    // The bar is made transparent through its group, and Show brings it back by the same alpha.
    EXPECT_EQ(panels.Find("DevBar")->Get<Group>()->alpha, 0);
    EXPECT_FALSE(Hero().node().IsActiveSelf());
    preview.Show();
    EXPECT_EQ(panels.Find("DevBar")->Get<Group>()->alpha, 1);
}

}  // namespace
}  // namespace korvel
