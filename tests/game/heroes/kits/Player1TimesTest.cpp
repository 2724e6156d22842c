/*
 * Times Aldric's skills to the frame. Each test casts by skill number, steps on and looks at the
 * field, and the timing tests compare what they see with the diary, in which clip starts,
 * completions and events stand with their times. A bound of 1.5 / fps forgives one frame and a
 * half of rounding. Where a test casts again, it clears the diary or waits for old shots to go, so
 * that it reads the new cast.
 */
#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"
#include "engine/render/camera/Camera.h"

namespace korvel {
namespace {

using AldricTimes = HeroTimesTest<HeroType::Player1>;

TEST_F(AldricTimes, TheRushHidesHimForItsTimeAndCarriesHimEightUnitsEitherWay) {
    const float rush = Setting(Hero(), "timeSkill2");
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        // From -4 to 4, or the other way round, so both runs cover the same ground.
        Hero().node().position.x = -4.0f * sign;
        Hero().FlipCharacter(sign < 0);
        diary.clear();
        Cast(Hero(), 2);
        float from = HeroX();
        ASSERT_GT(TimeUntil(
                      [&] {
                          // Follows him while he is still seen and so ends as the last place
                          // before he vanished.
                          if (Hero().ani->visible) from = HeroX();
                          return !Hero().ani->visible;
                      },
                      3),
                  0);
        const float hidden = TimeUntil([] { return Hero().ani->visible; }, 3);
        EXPECT_NEAR(hidden, rush, 1.5f / fps);
        EXPECT_NEAR(HeroX() - from, 8.0f * sign, 0.05f);
        EXPECT_NEAR(When("start skill2End") - When("complete skill2"), rush, 1.5f / fps);
        ASSERT_TRUE(AwaitRest());
        EXPECT_FALSE(ShowsOverlay());
    }
}

TEST_F(AldricTimes, TheRainFallsOneSwordAFifthOfASecondUnderAZoomThatHolds) {
    const Template sword = Hero().listObjectSkill[1];
    Cast(Hero(), 5);
    ASSERT_GE(TimeUntil(ShowsOverlay, 3), 0);
    const float start = Now();
    EXPECT_NEAR(start, When("event skill5 start"), 0.5f / fps);
    std::vector<float> swords;
    float dark = -1;
    std::vector<std::pair<float, float>> views;
    int last = 0;
    for (int frame = 0; frame < 3 * fps; ++frame) {
        Step();
        // One entry for each copy more than in the frame before; two in one frame get the same
        // time.
        for (int more = Spawned(sword) - last; more > 0; --more) swords.push_back(Now() - start);
        last = Spawned(sword);
        if (dark < 0 && !ShowsOverlay()) dark = Now() - start;
        views.emplace_back(Now() - start, Camera::Main()->fieldOfView);
    }
    ASSERT_EQ(swords.size(), 6u);
    // The first at 0.2 seconds, the sixth at 1.2.
    for (size_t i = 0; i < swords.size(); ++i) EXPECT_NEAR(swords[i], 0.2f * (i + 1), 1.5f / fps);
    EXPECT_NEAR(dark, 1.4f, 1.5f / fps);
    // From 43 to 40 in a second, held for a second, and back in half a second.
    for (const auto& [time, view] : views) {
        // The gaps around each turn of the zoom, such as 0.9 to 1.02, go unchecked, because a
        // frame there may fall on either side.
        const bool zooming = time < 0.9f || (time > 2.05f && time < 2.45f);
        const bool held = time > 1.02f && time < 1.98f;
        if (zooming) {
            EXPECT_GT(view, 40.01f) << time;
        } else if (held) {
            EXPECT_NEAR(view, 40, 0.01f) << time;
        } else if (time > 2.52f) {
            EXPECT_EQ(view, 43) << time;
        }
    }
    EXPECT_NEAR(When("start skill5End") - When("complete skill5"), Setting(Hero(), "timeSkill5"),
                1.5f / fps);
}

TEST_F(AldricTimes, HisWaveTakesTheSideOfWhoeverCastsIt) {
    struct Case {
        bool asOpponent;
        const char* tag;
        int layer;
    };
    for (const Case& side : {Case{false, "AttackPlayer", 14}, Case{true, "AttackEnemy", 17}}) {
        SCOPED_TRACE(side.tag);
        PlayerControl& caster = side.asOpponent ? AddOpponent({}, -3) : Hero();
        const Template wave = caster.listObjectSkill[0];
        caster.FlipCharacter(false);
        // Both casters may share one wave object, so the last shot has to be back in the pool, or
        // front() could return the other's.
        ASSERT_TRUE(AdvanceUntil([&] { return Spawned(wave) == 0; }, 5));
        Cast(caster, 1);
        ASSERT_TRUE(AdvanceUntil([&] { return Spawned(wave) > 0; }, 2));
        const Node& shot = *ObjectPool::GetSpawned(wave).front();
        EXPECT_EQ(shot.tag, side.tag);
        EXPECT_EQ(shot.layer, side.layer);
        ASSERT_TRUE(AwaitRest(caster));
    }
}

}  // namespace
}  // namespace korvel
