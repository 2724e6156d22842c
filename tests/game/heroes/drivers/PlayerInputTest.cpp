/*
 * Plays the hero through the named input buttons and checks the clips he starts, the way he faces
 * and where he goes. The tests press and release buttons at chosen moments, advance time, and
 * compare the started list in full, so an extra or missing move fails as surely as a wrong one.
 * Later tests mash buttons at random and hand the hero over to auto fight.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/battle/hub/BattlePad.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

class Controls : public HeroTest {
protected:
    static BattlePad& Pad() { return *Hub().inputControl; }
};

TEST_F(Controls, EveryButtonActsWithinTwoFrames) {
    StartAlone();
    const std::pair<const char*, const char*> clipByButton[] = {
        {"MoveLeft", "run"}, {"Attack", "atk1"}, {"Skill1", "skill1"}, {"Dash", "dash"}};
    for (const auto& [button, clip] : clipByButton) {
        Input::Press(button);
        Step(2);
        EXPECT_EQ(Hero().CurrentAnimation(), clip) << button;
        Input::Release(button);
        // Lets the move run out, so that the next button finds the hero free.
        Advance(2);
    }
    const float ground = Hero().node().position.y;
    // Jump is kept out of the table because it is judged by height, not by clip.
    Input::Press("Jump");
    Step(3);
    EXPECT_GT(Hero().node().position.y, ground);
}

TEST_F(Controls, TappingChainsTheComboAndHoldingRepeatsIt) {
    StartAlone();
    // Four taps, about 0.18 s apart, for a combo of three hits: the fourth must not start the
    // combo over.
    for (int tap = 0; tap < 4; ++tap) {
        Press("Attack", 0.06f);
        Advance(0.12f);
    }
    Advance(2);
    EXPECT_EQ(started, (Clips{"atk1", "atk2", "atk3"}));

    // Emptied so that the held button's hits are compared on their own; six of them make two full
    // rounds of the combo.
    started.clear();
    Input::Press("Attack");
    ASSERT_TRUE(AdvanceUntil([this] { return started.size() == 6; }, 5));
    EXPECT_EQ(started, (Clips{"atk1", "atk2", "atk3", "atk1", "atk2", "atk3"}));
}

TEST_F(Controls, FiveTapsAtAnyOrdinaryRhythmGiveAllFiveHits) {
    StartAlone();
    // With this item the combo runs to five hits, where the other tests see three. Two ways of
    // holding and five gaps make ten runs, the slowest tapping for 5 * (0.08 + 0.36) = 2.2 s.
    Hero().typeItemDetail = TypeItemDetail::Legendary;
    for (const float held : {0.0f, 0.08f}) {
        for (const float gap : {0.06f, 0.12f, 0.2f, 0.28f, 0.36f}) {
            started.clear();
            for (int tap = 0; tap < 5; ++tap) {
                Press("Attack", held);
                Advance(gap);
            }
            Advance(3);
            EXPECT_EQ(started, (Clips{"atk1", "atk2", "atk3", "atk4", "atk5"}))
                << "held for " << held << " with gaps of " << gap;
        }
    }
}

TEST_F(Controls, ATapOfASingleFrameIsNotLost) {
    StartAlone();
    Press("Attack");
    Advance(1);
    EXPECT_EQ(started, Clips{"atk1"});
}

/// A hero in the middle of a combo, Attack held or let go, and an arrow tapped behind him at some
/// moment of it.
class TurnMidCombo : public Controls,
                     public testing::WithParamInterface<std::tuple<int, float, bool>> {};

// Five heroes, four moments and both ways of treating Attack give 40 cases.
TEST_P(TurnMidCombo, TurnsAtTheFirstMomentThatHeMayAndStrikesThatWay) {
    const auto [hero, tapAt, keepsAttacking] = GetParam();
    StartAlone({.hero = static_cast<HeroType>(hero)});
    // Whatever the case, the arrow is tapped at tapAt. With tapAt 0.7 and Attack let go, the
    // button is held for 0.5 s and 0.2 s more pass; with tapAt 0.25 it is released just before the
    // tap.
    const float held = keepsAttacking ? tapAt : std::min(tapAt, 0.5f);
    Input::Press("Attack");
    Advance(held);
    if (!keepsAttacking) {
        Input::Release("Attack");
        Advance(tapAt - held);
    }
    Press("MoveLeft");
    EXPECT_TRUE(AdvanceUntil([] { return Hero().FacingSign() == -1; }, 1.2f));
    // Attacks again after the turn, so that the fall in x shows the strikes carrying him the new
    // way.
    Input::Press("Attack");
    const float x = HeroX();
    Advance(1);
    Input::Release("Attack");
    EXPECT_EQ(Hero().FacingSign(), -1);
    EXPECT_LT(HeroX(), x) << "the lunges go the new way";
}

// Taps during the first hits, in their follow-throughs, and in the last hit's recovery.
INSTANTIATE_TEST_SUITE_P(Kits, TurnMidCombo,
                         testing::Combine(testing::Range(1, 6),
                                          testing::Values(0.25f, 0.7f, 1.0f, 1.1f),
                                          testing::Bool()));

TEST_F(Controls, NoMashingOrMishapLeavesTheHeroStuck) {
    StartAlone();
    PlayerControl& hero = Hero();
    hero.currentHP = hero.hp = 1e6f;
    // Attack and Jump are listed twice, so each comes up in 2 of 11 draws on average.
    const std::array buttons = {"MoveLeft", "MoveRight", "Attack", "Attack", "Jump",  "Jump",
                                "Dash",     "Skill1",    "Skill2", "Skill3", "Skill4"};
    // The fixed seed repeats the same presses in every run, so a failing round can be reproduced
    // by its number. Adding a draw or a button changes all that follows.
    RandomStream dice(7);
    for (int round = 0; round < 150; ++round) {
        // Even rounds run at 144 frames a second and odd ones at 30, so the same code is mashed
        // with both short and long frames.
        fps = round % 2 ? 30 : 144;
        hero.ResetCooldownSkill();
        for (int move = 0; move < 12; ++move) {
            const char* button = buttons[dice.Range(0, static_cast<int>(buttons.size()))];
            Input::Press(button);
            Step(dice.Range(1, 8));
            Input::Release(button);
            // Two of the thirty values bring a mishap, about one move in fifteen.
            const int mishap = dice.Range(0, 30);
            if (mishap == 0) hero.Catch(0.1f);
            if (mishap == 1) hero.TakeDamage({.canHurt = true, .isShock = true, .timeShock = 0.1f});
        }
        // Long enough for whatever was begun last to end. From here on any flag, clip, layer,
        // overlay or sound still in place is a leftover.
        Advance(3.5f);
        ASSERT_EQ(hero.CurrentAnimation(), "idle") << round;
        ASSERT_FALSE(hero.isAttacking || hero.isSkill || hero.isJumping || hero.isJumpDownAtk ||
                     hero.isDashing || hero.IsHelpless() || hero.IsProtected())
            << round;
        ASSERT_TRUE(hero.ani->visible && !Hub().screen->imgDark->IsActiveSelf()) << round;
        ASSERT_EQ(hero.ani->sortingLayer.rank, Layers::Sorting("Player").rank) << round;
        ASSERT_FALSE(Audio::IsPlaying("sounds/player1JumpXoay")) << round;
    }
}

TEST_F(Controls, RightWinsOverLeftAndNothingWorksWhilePausedOrLocked) {
    StartAlone({.heroLevel = 1});
    const float x = HeroX();
    Input::Press("MoveLeft");
    Press("MoveRight", 0.2f);
    Input::Release("MoveLeft");
    EXPECT_GT(HeroX(), x);

    // Pressed while time still runs, so it is the first-level hero's locked skill that is refused
    // here, not the pause. The empty list at the end covers both cases.
    Press("Skill4");
    Time::SetScale(0);
    for (const char* button : {"Skill1", "Dash", "Attack"}) Press(button, 0.1f);
    EXPECT_EQ(started, Clips());
}

TEST_F(Controls, AnyButtonButTheAttackEndsAutoFight) {
    StartAlone();
    for (const std::string button : {"Attack", "MoveLeft", "Jump", "Dash", "Skill1"}) {
        // Switched on anew for each button, since all but Attack have just ended it.
        Pad().AutoFight(true);
        Press(button);
        EXPECT_EQ(Pad().IsAuto(), button == "Attack") << button;
        Advance(1.5f);
    }
}

TEST_F(Controls, AutoFightWalksInThenRunsFacingTheNearestFoeAndCastsItsBestSkill) {
    StartAlone();
    Pad().AutoFight(true);
    Advance(4);
    const float stand = HeroX();
    EXPECT_GT(stand, 1);
    Advance(1);
    EXPECT_EQ(HeroX(), stand) << "with nobody to fight";

    // This is the dash in the list at the end: started is not emptied in between, so skill5 is the
    // first thing auto fight does by itself.
    Hero().Dash();
    AwaitRest();
    // Puts the two foes 7 units to the left and 5 to the right, so the nearer one is on the right
    // and the hero must run and face that way.
    Hero().node().position.x = 0;
    AddClone(TypeCharacter::Enemy, -7);
    const PlayerControl& nearest = AddClone(TypeCharacter::Enemy, 5);
    Advance(0.2f);
    EXPECT_GT(HeroX(), 0);
    EXPECT_FALSE(Hero().IsFlipChar());
    ASSERT_TRUE(AdvanceUntil([&] { return nearest.currentHP < nearest.hp; }, 5));
    EXPECT_EQ(started, (Clips{"dash", "skill5"}));
}

}  // namespace
}  // namespace korvel
