/*
 * Checks the buttons of the battle pad: which skills are open, their icons and cool-downs, the
 * auto-fight switch, the fade at the start and the tutorial's cards. The fixtures differ in what
 * they set before the battle loads, because settings such as auto-fight and onboarding must be
 * stored by then. PadTest starts a plain battle, AutoPad starts another with auto-fight unlocked,
 * and TutorialPad loads the scene as a fresh install. The tests then press buttons or call the
 * pad, and read the result from the interface.
 */
#include "InterfaceTest.h"
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadButton.h"
#include "engine/ui/Toggle.h"
#include "game/battle/hero/Boosters.h"
#include "game/battle/hub/BattlePad.h"
#include "game/core/Config.h"
#include "game/core/heroes/Skill.h"
#include "game/menu/Onboarding.h"

namespace korvel {
namespace {

class PadTest : public InterfaceTest {
protected:
    PadTest() { StartBattle(); }

    static BattlePad& Pad() { return *Hub().inputControl; }

    // The numbers of the buttons that can be pressed, in order: "12" means that the first two are
    // open and the others locked.
    static std::string UnlockedSkills() {
        std::string unlocked;
        for (const std::string number : {"1", "2", "3", "4"}) {
            if (Part("Skill" + number).Get<PadButton>()->interactable) unlocked += number;
        }
        return unlocked;
    }
};

TEST_F(PadTest, SkillsUnlockByLevelExceptInTheTutorial) {
    DataSkillInGame actions;
    for (const int level : {0, 5, 6}) actions.listSkill.emplace_back().levelUnlock = level;

    // Level 5 opens the skill that needs 5 but not the one that needs 6. The fourth button has no
    // skill and stays locked, in the tutorial too.
    Pad().LoadSkill(5, actions);
    EXPECT_EQ(UnlockedSkills(), "12");

    Prefs::SetInt(Config::DataIntroStart, 0);
    Pad().LoadSkill(0, actions);
    EXPECT_EQ(UnlockedSkills(), "123");
}

TEST_F(PadTest, ButtonsBeyondTheHerosSkillsAreLockedAndTheActionsTakeTheHerosIcons) {
    DataSkillInGame actions;
    // The icons are crossed on purpose, jump with dash, so that a button which kept a picture of
    // its own would be noticed.
    actions.iconAtk = Picture("core/icons/skills/hero2-attack");
    actions.iconJump = Picture("core/icons/skills/dash");
    actions.iconDash = Picture("core/icons/skills/jump");
    for (const int level : {0, 5}) {
        Skill& skill = actions.listSkill.emplace_back();
        skill.levelUnlock = level;
        skill.icon =
            Picture(level == 0 ? "core/icons/skills/hero1-attack" : "core/icons/skills/jump");
    }
    // A cool-down is left running, to show that LoadSkill clears the dash's shade.
    Pad().SetCoolDownDash(10);
    Pad().LoadSkill(1, actions);
    Step();
    EXPECT_EQ(UnlockedSkills(), "1");
    const auto icon = [](std::string_view button) {
        return Part(std::string(button) + "/Icon").Get<Image>()->image.Name();
    };
    EXPECT_EQ(icon("Skill1"), "core/icons/skills/hero1-attack");
    for (const char* locked : {"Skill2", "Skill3", "Skill4"})
        EXPECT_EQ(icon(locked), "frontend/battle/hud/locked") << locked;
    EXPECT_EQ(icon("Attack"), "core/icons/skills/hero2-attack");
    EXPECT_EQ(icon("Jump"), "core/icons/skills/dash");
    EXPECT_EQ(icon("Dash"), "core/icons/skills/jump");
    EXPECT_TRUE(Part("Dash").Get<PadButton>()->interactable);
    EXPECT_FALSE(Shows("Dash/Shade"));
}

TEST_F(PadTest, TheAutoSwitchShowsOnlyOnceUnlockedAndOutsideTheTutorialAndStartsOff) {
    const struct {
        int unlocked;
        Onboarding onboarding;
        bool shown;
    } cases[] = {{1, Onboarding::done, true},
                 {0, Onboarding::done, false},
                 {1, Onboarding::freshInstall, false}};
    for (const auto& [unlocked, onboarding, shown] : cases) {
        Prefs::SetInt(Config::DATA_AUTO_FIGHT, unlocked);
        SetOnboarding(onboarding);
        // The fixture has already started a battle, so the scene is loaded again to take up the
        // settings above.
        Scene::Load(Config::SCENE_GAMEPLAY);
        ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
        EXPECT_EQ(Shows("Auto"), shown) << unlocked << " " << static_cast<int>(onboarding);
        EXPECT_FALSE(Pad().IsAuto());
        EXPECT_FALSE(Shows("Auto/On"));
    }
}

/// A pad whose auto-fight is unlocked.
class AutoPad : public PadTest {
protected:
    AutoPad() {
        Prefs::SetInt(Config::DATA_AUTO_FIGHT, 1);
        // PadTest's constructor ran first, before auto-fight was unlocked, hence a second start.
        StartBattle();
    }
};

TEST_F(AutoPad, EveryOwnMoveButAnAttackTurnsAutoFightOff) {
    const struct {
        const char* button;
        bool staysOn;
    } presses[] = {{"Attack", true}, {"MoveRight", false}, {"MoveLeft", false},
                   {"Dash", false},  {"Jump", false},      {"Skill1", false}};
    for (const auto& [button, staysOn] : presses) {
        Part("Auto").Get<Toggle>()->Click();
        Step();
        ASSERT_TRUE(Pad().IsAuto());
        EXPECT_TRUE(Shows("Auto/On"));
        Press(button);
        EXPECT_EQ(Pad().IsAuto(), staysOn) << button;
        EXPECT_EQ(Shows("Auto/On"), staysOn) << button;
        // The other moves have switched it off by themselves. After an attack it must be done
        // here, or the click of the next round would turn it off instead of on.
        if (staysOn) Part("Auto").Get<Toggle>()->Click();
        // Readies the skills and gives the move time to end, so that it does not hinder the next
        // press.
        Hero().ResetCooldownSkill();
        Advance(1.5f);
    }
}

TEST_F(AutoPad, TheAutoSparkRunsRoundItsRectangleAndGoesOnWhereItStopped) {
    Node& spark = Part("Auto/On/Spark");
    const Vec2 corner = spark.position;
    // Right 104, down 46, left and up again, at 220 a second.
    const auto expected = [](float travelled) {
        // One round is 2 * (104 + 46) = 300 long, with corners at 104, 150 and 254. Frame 60
        // stands at 220, on the lower side at (34, -46).
        const float d = std::fmod(travelled, 300.0f);
        if (d < 104) return Vec2(d, 0);
        if (d < 150) return Vec2(104, 104 - d);
        if (d < 254) return Vec2(254 - d, -46);
        return Vec2(0, d - 300);
    };
    Part("Auto").Get<Toggle>()->Click();
    int frames = 0;
    for (int lap = 0; lap < 2; ++lap) {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            // The frames are counted on over both laps. The second starts at 223.7 and ends at
            // 440, which is 140 into the next round, at (104, -36).
            const Vec2 want = expected(++frames * 220 / 60.0f);
            ASSERT_NEAR(spark.position.x - corner.x, want.x, 0.01f) << frames;
            ASSERT_NEAR(spark.position.y - corner.y, want.y, 0.01f) << frames;
        }
        // Hidden for a while, it carries on from there.
        Part("Auto").Get<Toggle>()->Click();
        // A spark that ran on while hidden would be 440 further, and so 140 off its place.
        Advance(2);
        Part("Auto").Get<Toggle>()->Click();
    }
}

TEST_F(PadTest, ThePadFadesInOverASecondTwoSecondsAfterEachHeroComesIn) {
    RestartBattle();
    ASSERT_TRUE(AdvanceUntil([] { return !Shows("Screen/Loading"); }, 4));
    for (const char* group : {"Pad/Moves", "Pad/Actions"}) {
        SCOPED_TRACE(group);
        const Group& fading = *Part(group).Get<Group>();
        // From the end of the overlay the checks fall at 1.95, 2.5 and 3.05 s: before the fade, in
        // it and after it. The second group is measured in an attempt of its own.
        Advance(1.95f);
        EXPECT_EQ(fading.alpha, 0);
        Advance(0.55f);
        EXPECT_GT(fading.alpha, 0.1f);
        EXPECT_LT(fading.alpha, 0.99f);
        Advance(0.55f);
        EXPECT_EQ(fading.alpha, 1);
        RestartBattle();
        ASSERT_TRUE(AdvanceUntil([] { return !Shows("Screen/Loading"); }, 4));
    }
}

TEST_F(PadTest, ABoostersIconShowsForTheAttemptThatUsesIt) {
    Prefs::SetInt(Boosters::TickKey(3), Boosters::ticked);
    Restart();
    EXPECT_TRUE(Shows("Booster1"));
    EXPECT_FALSE(Shows("Booster2"));
    // The tick is used up by the attempt it served, so the next one starts without the icon.
    Restart();
    EXPECT_FALSE(Shows("Booster1"));
}

TEST_F(PadTest, ACoolDownDrainsEvenlyInGameTime) {
    Pad().SetCoolDownSkill(0, 4);
    Advance(1);
    Time::SetScale(0);
    // 120 frames pass with time stopped, and the fill must stay at the 3 of 4 s that were left.
    Step(120);
    EXPECT_NEAR(FillOf("Skill1/Shade"), 0.75f, 0.01f);

    Time::SetScale(1);
    Advance(2.9f);
    // 0.1 s remains and is rounded up to 1.
    EXPECT_EQ(TextOf("Skill1/Seconds"), "1");
    Advance(0.2f);
    EXPECT_FALSE(Shows("Skill1/Shade"));
}

TEST_F(PadTest, ACoolDownOfNoLengthOrARestartClearsTheShade) {
    Pad().SetCoolDownSkill(0, 20);
    // A length of 0 replaces the 20 s still running, instead of being ignored.
    Pad().SetCoolDownSkill(0, 0);
    Step();
    EXPECT_FALSE(Shows("Skill1/Shade"));

    Pad().SetCoolDownDash(20);
    Restart();
    EXPECT_FALSE(Shows("Dash/Shade"));
}

class TutorialPad : public InterfaceTest {
protected:
    TutorialPad() {
        SetOnboarding(Onboarding::freshInstall);
        Scene::Load(Config::SCENE_GAMEPLAY);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function with a value
        // and does not compile in a constructor.
        EXPECT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
    }
};

TEST_F(TutorialPad, ItsCardsLeaveTheHerosPortraitAndHealthInSight) {
    const auto rectOf = [](const Node& node) {
        return node.WorldTransform().Bounds(node.LocalRect());
    };
    ASSERT_TRUE(AdvanceUntil([] { return Shows("IntroMove1"); }, 6));
    for (const char* card : {"IntroMove1", "IntroMove2", "IntroAtk", "IntroDash", "IntroSkill"}) {
        ASSERT_TRUE(Shows(card)) << card;
        Step(2);
        for (const char* inSight : {"Hero/Face", "Hero/Bar", "Hero/Name"}) {
            const Rect covered =
                rectOf(Part(std::string(card) + "/Card")).Intersection(rectOf(Part(inSight)));
            EXPECT_TRUE(covered.IsEmpty()) << card << " covers " << inSight;
        }
        Advance(1.1f);
        // The click brings up the next card, which the loop expects at once, so the list must keep
        // the order of the tutorial.
        Part("Intro").Get<Button>()->Click();
    }
}

}  // namespace
}  // namespace korvel
