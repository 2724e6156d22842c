/*
 * Plays through the tutorials of a new player: the cards over the first battle, the tour of the
 * menu, the free upgrade and the tour of the shop. The fixtures set the onboarding state and then
 * load the scene, since the state decides which tutorial appears. Most tests click the overlay's
 * button and advance time around its lock, which is about a second for the cards and the shop and
 * half a second for the menu tour. Whether a tap was accepted is read from the card or page shown
 * and, where it matters, from the click sound. Finishing or skipping moves the onboarding state
 * on, which is checked as well.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "game/core/progress/MapControl.h"
#include "game/frontend/battle/InterfaceTest.h"
#include "game/menu/Onboarding.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

/// The first battle of a fresh install, with its cards.
class BattleTutorial : public InterfaceTest {
protected:
    // The moment is taken as soon as the overlay is there, before the wait for a playable battle,
    // because the five seconds until the first card are counted from it and not from the start of
    // play.
    BattleTutorial() {
        SetOnboarding(Onboarding::freshInstall);
        Scene::Load(Config::SCENE_GAMEPLAY);
        EXPECT_TRUE(AdvanceUntil(
            [] { return !Scene::IsLoading() && CanvasGamePlay::Ins && Shows("Intro"); }, 5));
        shownAt = Time::PreciseNow();
        EXPECT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
    }

    /// When the overlay came with the battle's scene.
    double shownAt = 0;

    static constexpr const char* cards[] = {"IntroMove1", "IntroMove2", "IntroAtk", "IntroDash",
                                            "IntroSkill"};

    /// The cards shown, by their numbers from 1; "-" for none.
    static std::string CardsShown() {
        // Numbers of all visible cards are strung together, so two cards at once would give for
        // example "12" and fail a comparison with "1".
        std::string shown;
        for (int card = 0; card < 5; ++card)
            if (Shows(cards[card])) shown += std::to_string(card + 1);
        return shown.empty() ? "-" : shown;
    }

    /// Taps the cards, and tells whether the tap was heard.
    static bool TapCards() {
        // A click still sounding from an earlier tap would make an ignored tap look heard, so it
        // is stopped first.
        Audio::Stop("sounds/click");
        Part("Intro").Get<Button>()->Click();
        return Audio::IsPlaying("sounds/click");
    }
};

TEST_F(BattleTutorial, TheCardsComeAfterFiveSecondsOfTheFightAndGoOneATapASecond) {
    EXPECT_EQ(CardsShown(), "-");
    EXPECT_FALSE(Shows("Intro/Count"));
    ASSERT_TRUE(AdvanceUntil([] { return CardsShown() != "-"; }, 6));
    // The first card is due five seconds after the overlay came, give or take a twentieth of a
    // second.
    EXPECT_NEAR(Time::PreciseNow() - shownAt, 5, 0.05);
    EXPECT_EQ(Time::Scale(), 1) << "the fight runs on under the cards";
    EXPECT_EQ(Hub().gameState, GameState::playing);

    // A tap a second: the ones in between are not even heard.
    const char* expected[] = {"1", "2", "3", "4", "5"};
    for (int tap = 1; tap < 5; ++tap) {
        EXPECT_EQ(CardsShown(), expected[tap - 1]);
        EXPECT_TRUE(TapCards()) << tap;
        EXPECT_EQ(CardsShown(), expected[tap]);
        // At 0.9 seconds a tap is ignored; another 0.15 makes 1.05, and the next one counts. The
        // ignored tap therefore does not start the wait over.
        Advance(0.9f);
        EXPECT_FALSE(TapCards()) << tap;
        EXPECT_EQ(CardsShown(), expected[tap]);
        Advance(0.15f);
    }

    // The fifth tap: no card, and a count of 3, 2, 1 a second each, after which all is gone.
    EXPECT_TRUE(TapCards());
    EXPECT_EQ(CardsShown(), "-");
    // Times are counted from the fifth tap, each 0.05 seconds before the number changes. Advance
    // takes a difference, so the waits are 0.95, 1 and 1 seconds.
    const std::pair<float, const char*> count[] = {{0.95f, "3"}, {1.95f, "2"}, {2.95f, "1"}};
    float at = 0;
    for (const auto& [seconds, shown] : count) {
        Advance(seconds - at);
        at = seconds;
        ASSERT_TRUE(Shows("Intro/Count")) << seconds;
        EXPECT_EQ(TextOf("Intro/Count"), shown) << seconds;
    }
    // This makes 3.05 seconds, just past the end of the count.
    Advance(0.1f);
    EXPECT_FALSE(Shows("Intro"));
}

TEST_F(BattleTutorial, ATapBeforeTheCardsOrAfterTheLastChangesNothingAndARestartBringsNoneBack) {
    Advance(1);
    // The overlay is already there but no card is, so this tap must not be heard or use up the
    // first card.
    EXPECT_FALSE(TapCards());
    ASSERT_TRUE(AdvanceUntil([] { return CardsShown() != "-"; }, 4));
    EXPECT_EQ(CardsShown(), "1");
    // Four taps turn the cards and the fifth starts the count, which has run for 1.05 of its three
    // seconds when the loop ends.
    for (int tap = 0; tap < 5; ++tap) {
        TapCards();
        Advance(1.05f);
    }
    EXPECT_TRUE(Shows("Intro/Count"));
    EXPECT_TRUE(TapCards()) << "heard, and nothing more";
    EXPECT_EQ(CardsShown(), "-");
    // Together with the 1.05 seconds from the loop this is 3.15, so the tap during the count has
    // neither prolonged nor restarted it.
    Advance(2.1f);
    EXPECT_FALSE(Shows("Intro"));

    RestartBattle();
    ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 5));
    // Six seconds outlast the five after which the cards would come. The state is still
    // freshInstall, so it is not a change of state that keeps them away.
    Advance(6);
    EXPECT_FALSE(Shows("Intro"));
    EXPECT_EQ(CurrentOnboarding(), Onboarding::freshInstall);
}

TEST_F(InterfaceTest, OnlyAFreshInstallsBattleShowsTheCards) {
    for (const Onboarding state :
         {Onboarding::firstBattleOver, Onboarding::menuTutorial, Onboarding::done}) {
        SCOPED_TRACE(static_cast<int>(state));
        Relaunch();
        SetOnboarding(state);
        Scene::Load(Config::SCENE_GAMEPLAY);
        ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
        // Level 999 is the one a fresh install is given whatever was chosen, as the next test
        // shows.
        EXPECT_NE(Director().levelSelected.level, 999);
        Advance(6);
        EXPECT_FALSE(Shows("Intro"));
        EXPECT_EQ(CurrentOnboarding(), state);
    }
}

TEST_F(InterfaceTest, AFreshInstallFightsTheTutorialAsACampaignWhateverModeWasChosen) {
    for (const ModeGame chosen : {ModeGame::Servival, ModeGame::Arena}) {
        SCOPED_TRACE(static_cast<int>(chosen));
        Relaunch();
        SetOnboarding(Onboarding::freshInstall);
        // The mode is set after the relaunch and before the scene loads, so the battle has it at
        // hand and must still override it.
        MapControl::Ins->modeGame = chosen;
        Scene::Load(Config::SCENE_GAMEPLAY);
        ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
        EXPECT_EQ(Director().levelSelected.level, 999);
        EXPECT_TRUE(Shows("Intro"));
        // The wave plaque belongs to the campaign's display; scores, arena and opponent would show
        // that the chosen mode had got through.
        EXPECT_TRUE(Shows("Waves/Plaque"));
        EXPECT_FALSE(Shows("Scores"));
        EXPECT_FALSE(Shows("Arena"));
        EXPECT_FALSE(Shows("Opponent"));
    }
}

class MenuTutorial : public MenuTest {
protected:
    MenuTutorial() {
        // The state comes before the scene, for the menu starts its tour only if the first battle
        // is over when it loads.
        SetOnboarding(Onboarding::firstBattleOver);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
    }

    /// Waits out the tour's lock, then turns its pages, waiting it out after each.
    void TurnPages(int pages) {
        // The lock lasts half a second, so 0.6 is enough for the next click to count.
        Advance(0.6f);
        for (int page = 0; page < pages; ++page) {
            At("IntroUI").Get<Button>()->Click();
            Advance(0.6f);
        }
    }
};

TEST_F(MenuTutorial, TheTourIgnoresHastyTapsAndEndsByLightingTheEquipment) {
    // The tour opens on IntroHome. The first of these clicks turns to IntroEquip and the other two
    // fall into the lock, so the loop below starts at IntroEquip and not further on.
    for (int i = 0; i < 3; ++i) At("IntroUI").Get<Button>()->Click();
    Advance(0.6f);
    for (const char* page : {"IntroEquip", "IntroStore", "IntroGift", "IntroAchie"}) {
        EXPECT_TRUE(IsShown(page)) << page;
        Tap("IntroUI");
    }
    EXPECT_EQ(CurrentOnboarding(), Onboarding::menuTutorial);
    // While the tutorial leads to the equipment, the map's levels are out of reach and the lit
    // shop button is still to come.
    EXPECT_FALSE(IsTappable("Level1") || IsShown("BtnShop2"));
    // The lit button is a second node laid over the real one, so their centres must nearly meet.
    EXPECT_LT(
        glm::distance(At("BtnEquipment2").WorldPosition(), At("BtnEquipment").WorldPosition()), 20);
    Tap("BtnEquipment2");
    EXPECT_TRUE(IsShown("BtnShop2"));
}

TEST_F(MenuTutorial, EachHintFramesItsDoorOnTheScreenAndPointsAtItWithoutCoveringAnother) {
    // Gives the box around a node in world coordinates, so that nodes with different parents can
    // be compared.
    const auto rectOf = [](const Node& node) {
        return node.WorldTransform().Bounds(node.LocalRect());
    };
    const std::pair<const char*, const char*> tour[] = {{"IntroEquip", "BtnEquipment"},
                                                        {"IntroStore", "BtnShop"},
                                                        {"IntroGift", "BtnGift"},
                                                        {"IntroAchie", "BtnAchievment"}};
    Advance(0.6f);
    for (const auto& [page, lit] : tour) {
        Tap("IntroUI");
        ASSERT_TRUE(IsShown(page)) << page;
        const Rect screen = rectOf(At("IntroUI"));
        const Rect frame = rectOf(At(page));
        // The part inside the screen is as large as the frame itself only when nothing sticks out.
        EXPECT_EQ(frame.Intersection(screen).Size(), frame.Size()) << page << " is cut";
        EXPECT_TRUE(frame.Contains(rectOf(At(lit)).Center())) << page;
        const Rect arrow = rectOf(At(std::string(page) + "/Arrow/Tip"));
        for (const Node* door : At("Doors").Children()) {
            // Hidden doors cannot be covered, and the lit one is what the arrow points at, so
            // neither is checked.
            if (!door->IsActive() || door->name == lit) continue;
            const Rect covered = arrow.Intersection(rectOf(*door));
            EXPECT_TRUE(covered.IsEmpty()) << page << " covers " << door->name;
        }
    }
}

TEST_F(MenuTutorial, TheUpgradesCardsLeaveWhatTheyAreAboutInSight) {
    const auto rectOf = [](const Node& node) {
        return node.WorldTransform().Bounds(node.LocalRect());
    };
    const auto expectClear = [&](const std::string& hint, std::vector<std::string> inSight) {
        // A failed assertion leaves only this lambda; the test goes on with the next hint.
        ASSERT_TRUE(IsShown(hint)) << hint;
        Step(2);
        std::vector<const Node*> covers{&At(hint + "/Card")};
        // The card is checked in any case, the arrow only if this hint uses one.
        if (const Node& arrow = At(hint + "/Arrow"); arrow.IsActive()) {
            covers.push_back(&At(hint + "/Arrow/Tip"));
        }
        for (const Node* cover : covers) {
            for (const std::string& path : inSight) {
                EXPECT_TRUE(rectOf(*cover).Intersection(rectOf(At(path))).IsEmpty())
                    << hint << "/" << cover->name << " covers " << path;
            }
        }
    };
    Advance(0.6f);
    // Four taps turn from IntroHome to IntroAchie, and the fifth closes the tour.
    for (int page = 0; page < 5; ++page) {
        Tap("IntroUI");
        Advance(0.6f);
    }
    Tap("BtnEquipment2");
    expectClear("IntroUpgrade", {"Detail/ItemName", "Detail/ItemStats", "EquipUI/Totals"});
    // Tapping a hint carries out its step and brings up the next one, so the three checks have to
    // come in this order.
    Tap("IntroUpgrade");
    expectClear("IntroConfirm",
                {"EquipUpgrade/Stats", "EquipUpgrade/Workbench", "EquipUpgrade/Step"});
    Tap("IntroConfirm");
    expectClear("IntroClose", {"EquipUI/Totals", "EquipUI/HeroName", "EquipStatic/Slots"});
}

TEST_F(MenuTutorial, SkipEndsItAll) {
    Tap("IntroUI/Skip");
    EXPECT_EQ(CurrentOnboarding(), Onboarding::done);
    EXPECT_TRUE(IsTappable("Level1"));
}

TEST_F(MenuTutorial, TheShopsTourKeepsItsPlaceAndEndsTheOnboarding) {
    // The tour is instantiated alone under the menu's canvas, so it can be switched off and on
    // without opening the shop.
    Node& tour = Scene::Instantiate({"frontend/tutorials/IntroShop"}, &At("CanvasMenu"));
    for (const char* hint : {"HintHeroes", "HintGear", "HintBoosters", "HintPacks"}) {
        tour.SetActive(true);
        Step(2);
        EXPECT_TRUE(tour.Find(hint)->IsActive()) << hint;
        // The fixture set firstBattleOver, so the state has already moved on by the first round;
        // it must then stay until the last hint is tapped.
        EXPECT_EQ(CurrentOnboarding(), Onboarding::menuTutorial);
        tour.Get<Button>()->Click();
        // Closing the tour after each tap must not lose its place: the next round has to open on
        // the next hint and not on the first.
        tour.SetActive(false);
        // Gets past the lock of about a second that follows a tap.
        Advance(1.1f);
    }
    EXPECT_EQ(CurrentOnboarding(), Onboarding::done);
}

TEST_F(MenuTutorial, TheTourOpensOnTheRoadTakesATapEveryHalfSecondSilentlyAndHandsOverToTheMap) {
    const char* pages[] = {"IntroHome", "IntroEquip", "IntroStore", "IntroGift", "IntroAchie"};
    // Joins the names of the visible pages with a blank, so two pages shown together match no
    // single name.
    const auto shown = [&] {
        std::string which;
        for (const char* page : pages)
            if (IsShown(page)) which += which.empty() ? page : std::string(" ") + page;
        return which;
    };
    EXPECT_EQ(shown(), "IntroHome");
    for (int tap = 1; tap < 5; ++tap) {
        Audio::Stop("sounds/click");
        At("IntroUI").Get<Button>()->Click();
        EXPECT_FALSE(Audio::IsPlaying("sounds/click"));
        EXPECT_EQ(shown(), pages[tap]);
        // At 0.45 seconds the second click must change nothing; the 0.1 that follows brings it to
        // 0.55, past the lock, so the next round's click turns the page.
        Advance(0.45f);
        At("IntroUI").Get<Button>()->Click();
        EXPECT_EQ(shown(), pages[tap]) << "locked for half a second";
        Advance(0.1f);
    }
    EXPECT_FALSE(IsShown("IntroUpgradeShop"));
    // On the last page a tap closes the tour and hands over to the map, where a hint and the lit
    // equipment button take its place.
    At("IntroUI").Get<Button>()->Click();
    EXPECT_FALSE(IsShown("IntroUI"));
    EXPECT_TRUE(IsShown("IntroUpgradeShop"));
    EXPECT_TRUE(IsShown("BtnEquipment2"));
    EXPECT_FALSE(IsShown("BtnShop2"));
    EXPECT_EQ(CurrentOnboarding(), Onboarding::menuTutorial);
}

TEST_F(MenuTutorial, AfterTheTourTheFreeUpgradeLeadsBackToTheMapAndOnToTheShop) {
    // Five clicks: four to reach the last page and one to close the tour.
    TurnPages(5);
    Tap("BtnEquipment2");
    EXPECT_TRUE(IsShown("EquipUI"));
    Tap("IntroUpgrade");
    // The upgrade asked for by the tutorial costs nothing, so a new player cannot get stuck here
    // for want of coins.
    EXPECT_EQ(TextOf("EquipUpgrade/Price"), "Free");
    Tap("IntroConfirm");
    Tap("IntroClose");
    EXPECT_FALSE(IsShown("EquipUI"));
    EXPECT_TRUE(IsShown("IntroUpgradeShop"));
    // Back on the map the lit button has moved on from the equipment to the shop.
    EXPECT_TRUE(IsShown("BtnShop2"));
    EXPECT_FALSE(IsShown("BtnEquipment2"));
    Tap("BtnShop2");
    EXPECT_FALSE(IsShown("IntroUpgradeShop"));
    EXPECT_TRUE(IsShown("Shop/IntroShop"));
    // Opening the shop starts its tour but does not end the onboarding; that takes the tour's last
    // tap.
    EXPECT_EQ(CurrentOnboarding(), Onboarding::menuTutorial);
}

TEST_F(MenuTutorial, SkipFromAnyPageEndsItAllAndNoUpgradeHintFollows) {
    // Three clicks lead from IntroHome over IntroEquip and IntroStore to IntroGift, a page in the
    // middle.
    TurnPages(3);
    ASSERT_TRUE(IsShown("IntroGift"));
    Tap("IntroUI/Skip");
    EXPECT_EQ(CurrentOnboarding(), Onboarding::done);
    EXPECT_FALSE(IsShown("IntroUI"));
    EXPECT_FALSE(IsShown("IntroUpgradeShop"));
    // Skipping the menu tour must cancel the shop's tour too, so the shop opens without it.
    Tap("BtnShop");
    EXPECT_FALSE(IsShown("Shop/IntroShop"));
}

TEST_F(MenuTutorial, TheShopsTourTakesAHeardTapASecondAndHidesAfterItsLastTab) {
    // The menu tour is put away by hand so that the shop button can be reached; the shop's tour
    // starts even though the menu tour was not finished.
    At("IntroUI").SetActive(false);
    Tap("BtnShop");
    ASSERT_TRUE(IsShown("Shop/IntroShop"));
    const char* hints[] = {"HintHeroes", "HintGear", "HintBoosters", "HintPacks"};
    const auto shown = [&] {
        std::string which;
        // The names are joined without a blank, so two hints at once would match neither of them.
        for (const char* hint : hints)
            if (IsShown(std::string("Shop/IntroShop/") + hint)) which += hint;
        return which;
    };
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_EQ(shown(), hints[tap]);
        Audio::Stop("sounds/click");
        At("Shop/IntroShop").Get<Button>()->Click();
        EXPECT_TRUE(Audio::IsPlaying("sounds/click")) << tap;
        // The last tap closes the tour, so there is no next hint to compare with, and hints[4]
        // would be past the end of the array.
        if (tap == 3) break;
        EXPECT_EQ(shown(), hints[tap + 1]);
        Advance(0.9f);
        // The accepted click may still be sounding after 0.9 seconds, so it is stopped before the
        // tap that must stay silent.
        Audio::Stop("sounds/click");
        At("Shop/IntroShop").Get<Button>()->Click();
        EXPECT_FALSE(Audio::IsPlaying("sounds/click")) << "locked for a second";
        Advance(0.15f);
    }
    EXPECT_FALSE(IsShown("Shop/IntroShop"));
    EXPECT_EQ(CurrentOnboarding(), Onboarding::done);
}

}  // namespace
}  // namespace korvel
