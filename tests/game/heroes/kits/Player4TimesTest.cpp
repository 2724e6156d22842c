/*
 * Checks when Kaelen's buff, storm, field and drake begin and end. Each test casts, lets helpers
 * such as Log or TimeUntil step the frames, and compares the times found with the expected ones,
 * often taken from the diary. When gives -1 for an entry that is not there, which one test uses to
 * show that a clip did not play.
 */
#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"

namespace korvel {
namespace {

/// His kit's objects.
enum Object { drake, spearField, bolt };

/// A drake, a bolt: the pool may hand back a copy in the frame it took it.
constexpr float leap = 3;

using KaelenTimes = HeroTimesTest<HeroType::Player4>;

TEST_F(KaelenTimes, HisBuffAddsHalfHisAttackForSixSeconds) {
    Cast(Hero(), 3);
    ASSERT_GE(TimeUntil([] { return Hero().bonusAttack > 0; }, 2), 0);
    EXPECT_EQ(Hero().bonusAttack, Hero().attackStart * 0.5f);
    EXPECT_TRUE(ShowsBuff());
    EXPECT_NEAR(TimeUntil([] { return Hero().bonusAttack == 0; }, 8), 6, 1.5f / fps);
    EXPECT_FALSE(ShowsBuff());
    EXPECT_FALSE(Hero().node().Find("Aura")->IsActive());
}

TEST_F(KaelenTimes, HisStormDropsTwoBoltsOnEachPointAtTwoAnglesATenthApart) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left);
        Hero().FlipCharacter(left);
        diary.clear();
        Cast(Hero(), 4);
        float lit = -1;
        float unlit = -1;
        const auto bolts = Log(
            bolt, 3,
            [&](const SpawnLog&) {
                // The light is read once a frame, to find its first lit frame and the first dark
                // one after it.
                const bool on = Hub().screen->imgXich->IsActive();
                if (lit < 0 && on) lit = Now();
                if (lit >= 0 && unlit < 0 && !on) unlit = Now();
            },
            leap);
        // Nine points of his template, eight and the drake's, each struck from above twice.
        constexpr size_t points = 9;
        ASSERT_EQ(bolts.size(), 2 * points);
        EXPECT_NEAR(lit, When("event skill4 start"), 0.5f / fps);
        for (size_t i = 0; i < bolts.size(); ++i) {
            // Bolt 0 falls as the sky lights up, bolt 17 after 1.7 seconds.
            EXPECT_NEAR(bolts[i].time - lit, 0.1f * static_cast<float>(i), 1.5f / fps) << i;
            // The first nine come at -60, the second nine at -120, and facing left changes the
            // flip but not the angle.
            EXPECT_EQ(bolts[i].angle, i < points ? -60 : -120) << i;
            EXPECT_EQ(bolts[i].flipped, left) << i;
        }
        // Eighteen steps of a tenth: dark again after 1.8 seconds.
        EXPECT_NEAR(unlit - lit, 0.1f * static_cast<float>(bolts.size()), 1.5f / fps);
        ASSERT_TRUE(AwaitRest());
        Advance(2);
        Hero().ResetCooldownSkill();
    }
}

TEST_F(KaelenTimes, HisFieldHoldsForItsTimeUnlessHeFallsAndItsBoxGoesEitherWay) {
    const float hold = Setting(Hero(), "timeSkill1");
    const Node& field = *Hero().node().Find("Field");
    Cast(Hero(), 2);
    ASSERT_TRUE(AwaitRest());
    EXPECT_NEAR(When("start skill2End") - When("complete skill2"), hold, 1.5f / fps);
    EXPECT_FALSE(field.IsActive());

    Hero().ResetCooldownSkill();
    // Without this the closing clip of the first cast would answer the last check.
    diary.clear();
    Cast(Hero(), 2);
    ASSERT_TRUE(AdvanceUntil([&] { return field.IsActive(); }, 3));
    // He dies while the field is up. It must still go down, but without the closing clip.
    Hero().isDead = true;
    Advance(hold + 0.1f);
    EXPECT_FALSE(field.IsActive());
    EXPECT_EQ(When("start skill2End"), -1);
}

TEST_F(KaelenTimes, HisDrakeStrikesWhileHeHoldsForOnePointSixSeconds) {
    Cast(Hero(), 1);
    const auto drakes = Log(drake, 4, {}, leap);
    ASSERT_TRUE(AwaitRest());
    ASSERT_EQ(drakes.size(), 1u);
    EXPECT_NEAR(drakes[0].time, When("complete skill1"), 1.5f / fps);
    // Half a frame of tolerance means the same frame.
    EXPECT_NEAR(When("start skill1Hold"), When("complete skill1"), 0.5f / fps);
    EXPECT_NEAR(When("start skill1End") - When("start skill1Hold"), 1.6f, 1.5f / fps);
}

}  // namespace
}  // namespace korvel
