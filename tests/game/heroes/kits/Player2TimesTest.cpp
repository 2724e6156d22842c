/*
 * Checks how long Brunna's skills last and what her guard does to a striker. The tests cast, step
 * through the frames and compare what shows on her child nodes with her state flags, the diary's
 * times and the pool.
 */
#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"

namespace korvel {
namespace {

using BrunnaTimes = HeroTimesTest<HeroType::Player2>;

TEST_F(BrunnaTimes, HerBulwarkHoldsForItsTimeAfterTheCastAndBlinksFiveTimesInItsLastSecond) {
    const float hold = Setting(Hero(), "timeSkill2");
    const Node& bulwark = *Hero().node().Find("Bulwark");
    const AnimatedFigure& shield = *bulwark.Get<AnimatedFigure>();
    Cast(Hero(), 2);
    float on = -1;
    float off = -1;
    int blinks = 0;
    bool shown = true;
    for (int frame = 0; frame < (hold + 4) * fps; ++frame) {
        Step();
        if (on < 0 && Hero().isProtect) on = Now();
        if (on >= 0 && off < 0 && !Hero().isProtect) off = Now();
        const bool showing = bulwark.IsActive() && shield.visible;
        if (bulwark.IsActive() && showing && !shown) ++blinks;
        shown = showing;
    }
    ASSERT_GE(off, 0);
    EXPECT_NEAR(on, When("event skill2 start"), 0.5f / fps);
    EXPECT_FALSE(Hero().isReflect);
    // The blinking second comes on top of the hold: with a hold of 3 the guard drops 4 seconds
    // after the clip.
    EXPECT_NEAR(off - When("complete skill2"), hold + 1, 1.5f / fps);
    EXPECT_EQ(blinks, 5);
    EXPECT_FALSE(bulwark.IsActive());

    // And the next one is seen from its start.
    Hero().ResetCooldownSkill();
    Cast(Hero(), 2);
    ASSERT_TRUE(AdvanceUntil([&] { return bulwark.IsActive(); }, 3));
    // The last blink may have left the figure hidden, so the cast has to show it again.
    EXPECT_TRUE(shield.visible);
}

TEST_F(BrunnaTimes, HerAuraShowsForEightSecondsAndAddsNothingToHerHits) {
    Cast(Hero(), 3);
    ASSERT_GE(TimeUntil(ShowsBuff, 2), 0);
    const float shown = TimeUntil([] { return !ShowsBuff(); }, 10);
    // Now is the frame in which the buff mark went out, since TimeUntil stepped up to it.
    EXPECT_NEAR(Now() - When("event skill3 start"), 8, 1.5f / fps);
    EXPECT_GT(shown, 7);
    EXPECT_FALSE(Hero().node().Find("Aura")->IsActive());
    EXPECT_EQ(Hero().bonusAttack, 0);
}

TEST_F(BrunnaTimes, HerBulwarkMarksABlowThatIsPartOfItsStrikerAndLeavesItBe) {
    BaseCharacterController& enemy = AddDummy(100);
    Cast(Hero(), 2);
    ASSERT_TRUE(AwaitRest());
    const Template hit{"heroes/brunna/BulwarkHit"};
    Node& club = SwingClub(enemy);
    Step(2);
    EXPECT_EQ(Spawned(hit), 1);
    // The blow belongs to the enemy's own body, so it must not be taken away like a shot.
    EXPECT_TRUE(club.Children().front()->IsActive());
}

}  // namespace
}  // namespace korvel
