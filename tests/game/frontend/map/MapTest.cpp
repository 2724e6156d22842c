/*
 * Drives the campaign map in the menu scene and reads the outcome back from node paths, texts,
 * picture names and preferences. Progress and account data are mostly set first and the menu
 * opened afterwards, because the screen takes them up as it opens; a test that changes them midway
 * opens the menu again. Stages and levels count from 0 in the data and from 1 on the screen, so
 * position {2, 3} reads "3-4". The animation tests let fixed times pass and look at the nodes in
 * between.
 */
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/economy/bag/Bag.h"
#include "game/frontend/map/MapInfo.h"
#include "game/frontend/map/SelectLevel.h"
#include "game/menu/store/Stock.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"
#include "support/Analytics.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Map : public MenuTest {
protected:
    /// Opens every level up to this one, which is the one last played.
    void Reach(MapPosition last) {
        DataListMap progress = DataListMap::Load();
        // The bound is inclusive and runs across stages: with ten levels a stage, {2, 3} opens
        // indices 0 to 23, which leaves four open levels on the third page.
        for (int i = 0; i <= last.stage * levelsPerStage + last.level; ++i)
            progress.FindLevel(i / levelsPerStage, i % levelsPerStage)->status = MapStatus::open;
        // Two stars on the stage's first level let a test tell a lit star picture from an unlit
        // one.
        progress.FindLevel(last.stage, 0)->star = 2;
        progress.currentStage = last.stage;
        progress.currentMapPlaying = last.level;
        progress.Save();
        OpenMenu();
        // Longer than the page's fade-in, whose tenth level begins after 0.18 s and takes a
        // second, so tests start from a page at rest.
        Advance(1.3f);
    }

    // A negative distance asks for the next page and a positive one for the page before. Each
    // phase of the pointer gets its own frame, and `rise` is added to the starting height, so it
    // measures the vertical drift of the swipe.
    void SwipeBy(float distance, float rise = 0) {
        Input::Post(PointerEvent{PointerEvent::Phase::Down, 1, {0, -60}});
        Step();
        Input::Post(PointerEvent{PointerEvent::Phase::Move, 1, {distance, -60 + rise}});
        Step();
        Input::Post(PointerEvent{PointerEvent::Phase::Up, 1, {distance, -60 + rise}});
        Step();
    }

    static std::string PictureOf(std::string_view path) {
        const std::string& name = At(path).Get<Image>()->image.Name();
        // Drops the folders. With no slash `rfind` gives `npos`, and adding 1 wraps to 0, which
        // keeps the whole name.
        return name.substr(name.rfind('/') + 1);
    }

    static int LinesShown() {
        return static_cast<int>(std::ranges::count_if(At("Lines").Children(), &Node::IsActive));
    }
};

TEST_F(Map, OpensOnTheStageLastPlayedWithItsPictureArrowsAndProgress) {
    Reach({2, 3});
    EXPECT_EQ(TextOf("StageNumber"), "Stage 3");
    EXPECT_EQ(PictureOf("Page"), "ruins");
    EXPECT_TRUE(IsShown("BtnPre") && IsShown("BtnNext"));
    EXPECT_EQ(TextOf("Level4/Number"), "3-4");
    EXPECT_TRUE(IsTappable("Level4"));
    EXPECT_FALSE(IsTappable("Level5") || IsShown("Level5/Number") || IsShown("Level5/Stars"));
    EXPECT_EQ(PictureOf("Level1/Star2"), "star-on");
    EXPECT_EQ(PictureOf("Level1/Star3"), "star-off");
    EXPECT_TRUE(IsShown("Level4/Marker"));
    // Lines join neighbouring open levels, so four levels have three lines.
    EXPECT_EQ(LinesShown(), 3);

    Tap("BtnNext");
    // The next stage has no open level, so nothing is left to mark, join or tap.
    EXPECT_FALSE(IsShown("Marker") || IsShown("Trail/Spark") || IsTappable("Level1"));
    EXPECT_EQ(LinesShown(), 0);
}

TEST_F(Map, AFreshCampaignOffersOnlyItsFirstLevelWithNoTrail) {
    EXPECT_EQ(TextOf("StageNumber"), "Stage 1");
    EXPECT_TRUE(IsTappable("Level1") && IsShown("Level1/Number") && IsShown("Level1/Stars"));
    EXPECT_EQ(TextOf("Level1/Number"), "1-1");
    EXPECT_FALSE(IsTappable("Level2") || IsShown("Level2/Number"));
    EXPECT_FALSE(IsShown("BtnPre"));
    EXPECT_FALSE(IsShown("Trail/Spark"));
    // A single open level has no neighbour to be joined to.
    EXPECT_EQ(LinesShown(), 0);
}

TEST_F(Map, AShownPageFadesItsLevelsInOneAfterAnother) {
    Reach({2, 9});
    EXPECT_EQ(TextOf("Level10/Number"), "3-10");
    // Returns the indices of all lit dots, so the comparisons below also fail if a second dot
    // stays lit.
    const auto dotsLit = [] {
        std::vector<int> lit;
        for (const Node* dot : At("Dots").Children())
            if (dot->Get<Image>()->image.Name().ends_with("dot-on"))
                lit.push_back(dot->SiblingIndex());
        return lit;
    };
    EXPECT_EQ(At("Dots").ChildCount(), 10);
    EXPECT_EQ(dotsLit(), std::vector<int>{2});
    // These references follow the live alpha values, which relies on a turned page reusing its
    // level nodes rather than building new ones.
    const float& first = At("Level1").Get<Group>()->alpha;
    const float& last = At("Level10").Get<Group>()->alpha;
    for (const std::string button : {"BtnNext", "BtnPre"}) {
        Tap(button);
        EXPECT_EQ(dotsLit(), std::vector<int>{button == "BtnNext" ? 3 : 2});
        // Catches the fade halfway: the tenth level starts 9 × 0.02 = 0.18 s after the first, so
        // it must already be visible yet still behind. The further 0.7 s has to carry it past its
        // end at 1.18 s.
        EXPECT_GT(last, 0);
        EXPECT_LT(last, first);
        EXPECT_LT(first, 1);
        Advance(0.7f);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, 1);
    }
}

TEST_F(Map, TheFirstPressOfALevelIsToldOnceEver) {
    Reach({0, 3});
    const auto told = [] { return TimesLogged("Playing Stage 0 level 3"); };
    // The count stays at 1 on the second press, when the preference `Stage0level3` is already set.
    // Going back closes the pre-level screen so that the level can be tapped again.
    for (int press = 0; press < 2; ++press) {
        Tap("Level4");
        EXPECT_TRUE(IsShown("MissionTargetUI"));
        EXPECT_EQ(MapControl::Ins->modeGame, ModeGame::Campaign);
        EXPECT_EQ(Prefs::GetInt("Stage0level3"), 1);
        EXPECT_EQ(told(), 1);
        PressBack();
    }
    EXPECT_EQ(Prefs::GetInt("MapLevel"), 3);
}

TEST_F(Map, TheMarkerStandsOnTheLevelLastStartedNotTheFurthestOpen) {
    Reach({0, 6});
    DataListMap progress = DataListMap::Load();
    // `Reach` made the furthest level the last played one too. Moving just this index back to 2
    // separates them: the marker goes to `Level3` while `Level7` stays open.
    progress.currentMapPlaying = 2;
    progress.Save();
    OpenMenu();
    Advance(1.3f);
    EXPECT_TRUE(IsShown("Level3/Marker"));
    EXPECT_TRUE(IsTappable("Level7"));
}

TEST_F(Map, TheMarkerKnowsTheGreatFights) {
    // The suffix follows the stage index, even for 0 and 2 and odd for 1. Level index 9 has a
    // special marker in both stages tried, but index 4 has one in stage 0 and a plain one in stage
    // 1.
    const std::pair<MapPosition, const char*> cases[] = {{{0, 4}, "marker-even"},
                                                         {{1, 4}, "marker"},
                                                         {{1, 9}, "marker-odd"},
                                                         {{2, 9}, "marker-even"}};
    for (const auto& [place, look] : cases) {
        Reach(place);
        EXPECT_EQ(PictureOf("Marker"), look) << place.stage << " " << place.level;
    }
}

TEST_F(Map, TheSparkRestsRunsTheOpenLevelsAndStartsAgain) {
    Reach({0, 3});
    // `Reach` has already let 1.3 s go by, so the page is shown afresh and the times below count
    // from here.
    CanvasMenu::Screen<SelectLevel>().GotoStage(0);
    const auto distanceTo = [](const char* level) {
        return glm::distance(At("Trail/Spark").WorldPosition(), At(level).WorldPosition());
    };
    Advance(0.9f);
    EXPECT_LT(distanceTo("Level1"), 1);
    // The spark nears the fourth level 5.2 s after the page was shown, and by 5.7 s it is back on
    // the first.
    Advance(4.3f);
    EXPECT_LT(distanceTo("Level4"), 20);
    Advance(0.5f);
    EXPECT_LT(distanceTo("Level1"), 1);
}

TEST_F(Map, SwipesTurnPagesUpToTheEndsButNotBeneathAPopup) {
    SwipeBy(100);
    EXPECT_EQ(TextOf("StageNumber"), "Stage 1");
    EXPECT_FALSE(IsShown("BtnPre"));
    // Nine swipes lead from stage 1 to stage 10; the other two push against the end and must
    // change nothing.
    for (int i = 0; i < 11; ++i) SwipeBy(-100);
    EXPECT_EQ(TextOf("StageNumber"), "Stage 10");
    EXPECT_FALSE(IsShown("BtnNext"));

    Open("DialogBuyCoin");
    // This swipe would turn back to stage 9 if the popup let it through. The same swipe does so
    // once the popup is closed.
    SwipeBy(100);
    EXPECT_EQ(TextOf("StageNumber"), "Stage 10");
    PressBack();
    SwipeBy(100);
    EXPECT_EQ(TextOf("StageNumber"), "Stage 9");
}

TEST_F(Map, ATurnedPageFadesEachLevelInOverASecondAfterTheOneBefore) {
    // Looks up the button's handler by its name, so that it can be called without a tap.
    OperationVisitor next("OnClickBtnNextPage");
    CanvasMenu::Screen<SelectLevel>().Operations(next);
    ASSERT_TRUE(next.found);
    const float& first = At("Level1").Get<Group>()->alpha;
    const float& second = At("Level2").Get<Group>()->alpha;
    const float& last = At("Level10").Get<Group>()->alpha;
    // Calling the handler directly lets no frame pass, so the alphas can be read at exactly 0. A
    // tap would already have let the fade begin.
    next.found(0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    // Out-quad from 0 to 1 over a second, each level 0.02 s after the one before.
    constexpr float moving = -1, unchecked = -2;
    // Out-quad is 1 - (1 - t)²: at 0.5 s the first level has 1 - 0.5² = 0.75, and the second, 0.02
    // s behind, 1 - 0.52² = 0.73. The tenth runs from 0.18 s to 1.18 s, hence still 0 at 0.17 and
    // still moving at 1.01. The second is left out at 1.01 because it ends at 1.02, too close to 1
    // to tell.
    const struct {
        float at, first, second, last;
    } moments[] = {{0.015f, moving, 0, 0},        {0.17f, moving, moving, 0},
                   {0.5f, 0.75f, 0.73f, moving},  {0.99f, moving, moving, moving},
                   {1.01f, 1, unchecked, moving}, {1.2f, 1, 1, 1}};
    float now = 0;
    // The two markers are negative, outside the range of an alpha, so they can't be mistaken for a
    // wanted value. The ends 0 and 1 must be met exactly, while values on the curve get a
    // tolerance for the frame they fall on.
    const auto expect = [&](float alpha, float wanted) {
        if (wanted == unchecked) return;
        if (wanted == moving) {
            EXPECT_GT(alpha, 0) << now;
            EXPECT_LT(alpha, 1) << now;
        } else if (wanted == 0 || wanted == 1) {
            EXPECT_EQ(alpha, wanted) << now;
        } else {
            EXPECT_NEAR(alpha, wanted, 0.03f) << now;
        }
    };
    for (const auto& moment : moments) {
        // The moments are measured from the page turn, so just the difference to the last one is
        // let pass.
        Advance(moment.at - now);
        now = moment.at;
        expect(first, moment.first);
        expect(second, moment.second);
        expect(last, moment.last);
    }
}

TEST_F(Map, OnlyALongEnoughLevelSwipeTurnsThePage) {
    // The stage carries over from one swipe to the next, so the order of the rows matters. A
    // distance of 45 is too short and 55 is enough; with a distance of 100, a drift of 55 is
    // allowed and 60 is not, up or down.
    const struct {
        float distance, rise;
        const char* stage;
    } swipes[] = {{-45, 0, "Stage 1"},  {-100, 60, "Stage 1"}, {-100, -60, "Stage 1"},
                  {-55, 0, "Stage 2"},  {-100, 55, "Stage 3"}, {45, 0, "Stage 3"},
                  {100, -55, "Stage 2"}};
    for (const auto& swipe : swipes) {
        SwipeBy(swipe.distance, swipe.rise);
        EXPECT_EQ(TextOf("StageNumber"), swipe.stage) << swipe.distance << " " << swipe.rise;
    }
}

TEST_F(Map, ATurnedPageShowsItsOwnStagesPicture) {
    Reach({2, 3});
    // The turns build on one another from stage 3: canyon is the fourth stage and caves the fifth,
    // then the same pictures come back on the way down.
    const std::pair<const char*, const char*> turns[] = {
        {"BtnNext", "canyon"}, {"BtnNext", "caves"}, {"BtnPre", "canyon"}, {"BtnPre", "ruins"}};
    for (const auto& [button, picture] : turns) {
        Tap(button);
        EXPECT_EQ(PictureOf("Page"), picture) << button;
    }
}

TEST_F(Map, TheHeaderNamesTheServersSeason) {
    // Season 0 is a season like any other and must not hide the label.
    ServerManager::Instance->tournament.session = 0;
    OpenMenu();
    EXPECT_TRUE(IsShown("Header/Season"));
    EXPECT_EQ(TextOf("Header/Season"), "Season 0");
    ServerManager::Instance->tournament.session = 7;
    OpenMenu();
    EXPECT_EQ(TextOf("Header/Season"), "Season 7");
    Terms::SetLanguage(Language::Spanish);
    // The label changes with the language at once, without opening the menu again, whereas a new
    // session number needs it opened.
    EXPECT_EQ(TextOf("Header/Season"), "Temporada 7");
    Terms::SetLanguage(Language::English);
}

TEST_F(Map, GoingOnFromAVictoryOpensTheNextLevelOnce) {
    // Stage and level already name the level to go on to, counted from 0, so {1, 2} is titled
    // "Level 3 - Stage 2".
    MapControl::Ins->stage = 1;
    MapControl::Ins->SetLevel(2);
    MapControl::Ins->isNextMap = true;
    OpenMenu();
    EXPECT_TRUE(IsShown("MissionTargetUI"));
    EXPECT_EQ(TextOf("MissionTargetUI/Title"), "Level 3 - Stage 2");
    EXPECT_EQ(Prefs::GetInt("Stage1level2"), 1);
    // The first opening used up `isNextMap`, so a second one leaves the map alone.
    OpenMenu();
    EXPECT_FALSE(IsShown("MissionTargetUI"));
}

TEST_F(Map, BadgesFollowTheirCodesEvenWhileTheMapIsHidden) {
    const std::pair<int, std::string> badges[] = {
        {10, "BtnEquipment"}, {20, "BtnGift"}, {30, "BtnAchievment"}, {40, "BtnDailyQuest"}};
    for (const auto& [code, button] : badges) {
        // Each button has a base code: the code itself lights the badge and the code plus 1 puts
        // it out. The code plus 2, posted right after, must leave both the badge and the stored
        // value as they were. Both are posted while the map is inactive, so the map has to keep
        // listening when hidden.
        for (const int off : {0, 1}) {
            At("SelectLevel").SetActive(false);
            EventDispatcher::PostEvent(EventID::notification, code + off);
            EventDispatcher::PostEvent(EventID::notification, code + 2);
            At("SelectLevel").SetActive(true);
            EXPECT_EQ(IsShown(button + "/Badge"), off == 0) << code;
            EXPECT_EQ(Prefs::GetInt("noti" + std::to_string(code)), code + off);
        }
    }
    // The stored code alone must light the badge when the menu opens, with no event posted.
    Prefs::SetInt("noti10", 10);
    OpenMenu();
    EXPECT_TRUE(IsShown("BtnEquipment/Badge"));

    At("IntroUpgradeShop").SetActive(true);
    // Showing the map again is what closes the shop's introduction.
    At("SelectLevel").SetActive(false);
    At("SelectLevel").SetActive(true);
    EXPECT_FALSE(IsShown("IntroUpgradeShop"));
}

TEST_F(Map, TheHeaderShowsTheHeroAndTakesNoTagsFromTheName) {
    // Hero levels are stored from 0: a saved 4 is shown as "Level 5", while `Account::Level()`
    // keeps the stored 4.
    DataControl::Ins->FindHero(HeroType::Player1)->SaveDataHero(4, 0);
    OpenMenu();
    EXPECT_EQ(TextOf("Header/UserName"), "User Name");
    Terms::SetLanguage(Language::Spanish);
    EXPECT_EQ(TextOf("Header/UserName"), "Jugador");
    Terms::SetLanguage(Language::English);

    // A name the player has set appears letter for letter, tags included, unlike the placeholder
    // above, which is translated.
    Account::User_Name.Set("<b>Ann</b>");
    OpenMenu();
    EXPECT_EQ(TextOf("Header/HeroLevel"), "Level 5");
    EXPECT_EQ(Account::Level(), 4);
    EXPECT_EQ(TextOf("Header/UserName"), "<b>Ann</b>");
}

TEST_F(Map, TheHeaderShowsTheChosenHerosPortraitAndAPageBeyondTheLastIsNotGoneTo) {
    MapControl::Ins->heroType = HeroType::Player3;
    OpenMenu();
    EXPECT_EQ(At("Header/HeroIcon").Get<Image>()->image.Name(),
              DataControl::Ins->FindHero(HeroType::Player3)->iconHero.Name());

    SelectLevel& map = CanvasMenu::Screen<SelectLevel>();
    // The ten stages have indices 0 to 9, so 10 is one too far and the page stays where it was.
    map.GotoStage(10);
    EXPECT_EQ(TextOf("StageNumber"), "Stage 1");
    EXPECT_FALSE(IsShown("BtnPre"));
    EXPECT_TRUE(IsShown("BtnNext"));
}

TEST_F(Map, TheHeaderLeadsBackToTheTitleAndKnowsOnlyFourRanks) {
    Account::rank.Set(5);
    OpenMenu();
    // The unknown rank is replaced in the account itself, not just drawn with the frames of rank
    // 0.
    EXPECT_EQ(Account::rank(), 0);
    EXPECT_EQ(At("Header/OwnAvatar/FrameBack").Get<Image>()->image.Name(),
              "menu/avatars/frames/back0");
    EXPECT_EQ(At("Header/OwnAvatar/FrameFront").Get<Image>()->image.Name(),
              "menu/avatars/frames/front0");
    Tap("Header/BtnBack");
    EXPECT_FALSE(IsShown("SelectLevel"));
    EXPECT_TRUE(IsShown("HomeUI"));
    EXPECT_TRUE(AdvanceUntil([] { return IsTappable("HomeUI/Play"); }, 1));
}

TEST_F(Map, TheGiftCodeButtonWarnsOfAFullBagAndStillOpensTheCodeForm) {
    // Adds as many copies as the weapon tab has free slots, which fills it in one call.
    Stock::AddItem(1, TypeItemDetail::Normal, Bag::FindEmtySlot(Bag::weaponTab), 0);
    // Raises the same dialog from the pre-level screen first, where "No" means playing anyway. Two
    // steps back then close the dialog and the screen beneath it.
    MapInfo::Choose({0, 0});
    Advance(0.5f);
    Tap("MissionTargetUI/Play");
    EXPECT_TRUE(IsShown("DialogSlot"));
    PressBack();
    PressBack();

    Tap("BtnGiftCode");
    EXPECT_TRUE(IsShown("DialogSlot"));
    EXPECT_TRUE(IsShown("GiftCodeManager"));
    Tap("DialogSlot/No");
    EXPECT_FALSE(IsShown("DialogSlot"));
    EXPECT_TRUE(IsShown("GiftCodeManager"));
    // "No" must now merely close the dialog. An answer kept from the pre-level screen would start
    // a battle, perhaps not at once, so the scene is checked again a second later.
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
    Advance(1);
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
}

TEST_F(Map, EachDoorOpensItsScreen) {
    const std::pair<const char*, const char*> doors[] = {{"BtnGift", "DailyGiftUI"},
                                                         {"BtnAchievment", "Quest"},
                                                         {"BtnEquipment", "EquipUI"},
                                                         {"BtnShop", "Shop"},
                                                         {"BtnDailyQuest", "DailyQuestUI"},
                                                         {"BtnStarterPack", "StarterPackUI"},
                                                         {"BtnChristmas", "LunarPackUI"},
                                                         {"Header/BtnSetting", "SettingUI"},
                                                         {"BtnMail", "MailUI"},
                                                         {"BtnBackup", "BackupDataUI"},
                                                         {"BtnPet", "UIPet"},
                                                         {"Header/BtnAvatar", "CanvasUIAvatar"},
                                                         {"BtnGiftCode", "GiftCodeManager"},
                                                         {"BtnModes", "ModeUI"}};
    for (const auto& [door, screen] : doors) {
        Tap(door);
        EXPECT_TRUE(IsShown(screen)) << door;
        // Closed directly, so that it doesn't cover the next door.
        At(screen).SetActive(false);
        Advance(0.2f);
    }
}

TEST_F(Map, TheChosenAvatarIsShownByItsNumber) {
    Prefs::SetInt("AvatarIndex", 3);
    OpenMenu();
    // The index counts from 0 and the pictures from 1, so 3 shows `ava4`.
    EXPECT_EQ(At("Header/OwnAvatar/Face").Get<Image>()->image.Name(), "menu/avatars/faces/ava4");
}

TEST_F(Map, GoingOnFromAnArenaFightOpensTheLobby) {
    Account::IsLogin.Set(true);
    // The mode decides where `isNextMap` leads: in the arena to the lobby, not to a pre-level
    // screen. The flag is used up here as well.
    MapControl::Ins->modeGame = ModeGame::Arena;
    MapControl::Ins->isNextMap = true;
    OpenMenu();
    EXPECT_TRUE(IsShown("CanvasArena"));
    EXPECT_FALSE(IsShown("MissionTargetUI"));
    EXPECT_FALSE(MapControl::Ins->isNextMap);
}

TEST_F(Map, OffersDimOnceBoughtAndTheSeasonalOneEndsAfterTwentyDaysLeavingNoHole) {
    constexpr double day = 86400;
    EXPECT_TRUE(IsTappable("BtnStarterPack"));
    Prefs::SetInt(Config::DATA_STARTER_PACK, 1);
    // Stays just inside the twenty days; the 0.2 added further down makes 20.1.
    environment.localSeconds += 19.9 * day;
    OpenMenu();
    EXPECT_TRUE(IsShown("BtnStarterPack") && !IsTappable("BtnStarterPack"));
    EXPECT_EQ(At("BtnStarterPack/Caption").Get<Text>()->color.a, 0.5f);
    EXPECT_TRUE(IsTappable("BtnChristmas"));
    EXPECT_EQ(At("BtnChristmas/Caption").Get<Text>()->color.a, 1);
    // Kept to compare with later: once the seasonal offer is gone, `BtnBigSale` has to stand at
    // this height.
    const float festival = At("BtnChristmas").WorldTransform().origin.y;
    Prefs::SetInt("BuyChristmas+Lunnar", 1);
    OpenMenu();
    // A bought offer stays in its place, dimmed and dead to taps; running out of time is what
    // removes it.
    EXPECT_TRUE(IsShown("BtnChristmas") && !IsTappable("BtnChristmas"));
    EXPECT_EQ(At("BtnChristmas/Caption").Get<Text>()->color.a, 0.5f);
    environment.localSeconds += 0.2 * day;
    OpenMenu();
    EXPECT_FALSE(IsShown("BtnChristmas"));
    // The offers below close up, leaving no hole in the column.
    EXPECT_FLOAT_EQ(At("BtnBigSale").WorldTransform().origin.y, festival);
}

}  // namespace
}  // namespace korvel
