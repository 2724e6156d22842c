/*
 * Checks how the camera follows a target, stays within bounds, shakes, changes its size and veils
 * the world, and how the scenery moves with it. Most results are read from the camera's view or
 * position after enough time for the motion to settle. The expected values follow from the
 * positions and settings that the tests give.
 */
#include "engine/render/camera/CameraRig.h"

#include "engine/render/camera/Camera.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

class CameraRigTest : public EngineTest {
protected:
    // Runs after all members are built, so the hero and the rig exist by now. The rig comes from
    // the eye's node and must be declared after it.
    CameraRigTest() { rig.targets = {{hero}}; }

    Node& sky = Build("<node position='2 0'><Backdrop parallax='0'/></node>");
    Node& hills = Build("<node><Backdrop parallax='0.25' drift='-1'/></node>");
    Node& hero = Scene::Create("Hero");
    Node& eye = Build(R"(<node><Camera/><CameraRig>
        <shake strength="0.2 0.1" duration="0.2"/><shake duration="0.5"/></CameraRig></node>)");
    CameraRig& rig = *eye.Get<CameraRig>();
};

TEST_F(CameraRigTest, TrailsAWalkerSteadilyThroughUnevenFramesWithTheSceneryInStep) {
    Step();
    // Starts at one frame, which the step above has already used up. The hills' drift counts from
    // there.
    float time = 1 / 60.0f;
    for (int i = 0; i < 150; ++i) {
        // Every third frame is a slow one of 50 milliseconds, the others take about 7.
        const float seconds = 1 / (i % 3 ? 144.0f : 20.0f);
        hero.position.x += 5 * seconds;
        time += seconds;
        engine->Step(seconds);
        ASSERT_NEAR(sky.position.x, eye.position.x + 2, 1e-4);
        // With a parallax of 0.25 the hills go along with 0.75 of the camera's way, and drift one
        // unit to the left each second.
        ASSERT_NEAR(hills.position.x, eye.position.x * 0.75f - time, 1e-3);
        if (time < 2) continue;
        // After two seconds the lag has settled at speed times smoothness. It must be the same
        // after long and short frames, or the walker would seem to tremble.
        ASSERT_NEAR(hero.position.x - eye.position.x, 5 * rig.smoothness.x, 1e-3);
    }
}

TEST_F(CameraRigTest, KeepsTheViewsEdgesWithinItsBounds) {
    rig.left = {-5, true};
    rig.right = {20, true};
    rig.targets[0].offset = {0, -1};
    hero.position = {-30, 3};
    Step();
    EXPECT_NEAR(Camera::View().min.x, -5, 1e-4);
    // The hero's height of 3 and the offset of -1 put the centre at 2. The rest is half the view's
    // height.
    EXPECT_NEAR(Camera::View().max.y, 2 + 3.939f, 1e-3);

    rig.followY = false;
    hero.position = {100, 9};
    // Watches each frame on the way, so that overshooting the bound for a moment fails too.
    EXPECT_FALSE(AdvanceUntil([] { return Camera::View().max.x > 20.001f; }, 3));
    EXPECT_NEAR(Camera::View().max.x, 20, 1e-3);
    EXPECT_NEAR(eye.position.y, 2, 1e-4);

    rig.left.value = 16;
    Advance(3);
    // With bounds at 16 and 20 the camera rests midway between them.
    EXPECT_NEAR(eye.position.x, 18, 1e-3);

    rig.right.on = false;
    rig.offset.x = 2;
    Advance(3);
    // With the right bound off, the camera reaches the hero at 100 plus the offset of 2.
    EXPECT_NEAR(eye.position.x, 102, 1e-3);
}

TEST_F(CameraRigTest, CompletesOnceTheLastShakeEndsButNotWhenStopped) {
    int completions = 0;
    rig.shake.completed = [&] { ++completions; };
    rig.shake.Play(0);
    rig.shake.Play(1);
    EXPECT_TRUE(AdvanceUntil([] { return std::abs(Camera::View().Center().x) > 0.05f; }, 0.1f));
    // By now 0.3 to 0.4 seconds have passed. The first shake ended at 0.2, the second goes on
    // until 0.5, so nothing is complete yet.
    Advance(0.3f);
    EXPECT_EQ(completions, 0);
    Advance(0.3f);
    EXPECT_EQ(completions, 1);

    rig.shake.Play(1);
    Step(3);
    rig.shake.Stop();
    Advance(1);
    EXPECT_EQ(completions, 1);
    // Stopping takes the shake's offset away as well, instead of leaving the view where it last
    // was.
    EXPECT_EQ(Camera::View().Center(), Vec2(0));
}

TEST_F(CameraRigTest, ChangesItsSizeAndVeilsTheWorldOverTime) {
    const Camera& camera = *Camera::Main();
    const float before = camera.HalfHeight();
    rig.ChangeHalfHeight(before + 2, 1);
    rig.TransitionExit();
    Advance(0.5f);
    // Half of the second has passed, so half of the change of 2 is done.
    EXPECT_NEAR(camera.HalfHeight(), before + 1, 1e-2);
    Advance(1);
    EXPECT_NEAR(camera.HalfHeight(), before + 2, 1e-4);
    EXPECT_EQ(camera.veil.a, 1);
    rig.TransitionEnter();
    Advance(1);
    EXPECT_EQ(camera.veil.a, 0);
}

}  // namespace
}  // namespace korvel
