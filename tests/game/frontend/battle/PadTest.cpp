#include "InterfaceTest.h"
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PadButton.h"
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

    Pad().LoadSkill(5, actions);
    EXPECT_EQ(UnlockedSkills(), "12");

    Prefs::SetInt(Config::DataIntroStart, 0);
    Pad().LoadSkill(0, actions);
    EXPECT_EQ(UnlockedSkills(), "123");
}

TEST_F(PadTest, ABoostersIconShowsForTheAttemptThatUsesIt) {
    Prefs::SetInt(Boosters::TickKey(3), Boosters::ticked);
    Restart();
    EXPECT_TRUE(Shows("Booster1"));
    EXPECT_FALSE(Shows("Booster2"));
    Restart();
    EXPECT_FALSE(Shows("Booster1"));
}

TEST_F(PadTest, ACoolDownDrainsEvenlyInGameTime) {
    Pad().SetCoolDownSkill(0, 4);
    Advance(1);
    Time::SetScale(0);
    Step(120);
    EXPECT_NEAR(FillOf("Skill1/Shade"), 0.75f, 0.01f);

    Time::SetScale(1);
    Advance(2.9f);
    EXPECT_EQ(TextOf("Skill1/Seconds"), "1");
    Advance(0.2f);
    EXPECT_FALSE(Shows("Skill1/Shade"));
}

TEST_F(PadTest, ACoolDownOfNoLengthOrARestartClearsTheShade) {
    Pad().SetCoolDownSkill(0, 20);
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
        Part("Intro").Get<Button>()->Click();
    }
}

}  // namespace
}  // namespace korvel
