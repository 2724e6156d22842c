/*
 * Checks the battle's camera control in a running battle: shakes, slides, the follow of a walk,
 * zooms and the moves out of and into a scene. A test calls the control, moves time on with
 * Advance or Step, and then reads the rig or the camera's view. Tests with a table run all their
 * cases in one battle, so each case has to let its shake run out before the next begins.
 */
#include "game/battle/camera/CameraControl.h"

#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraRig.h"
#include "support/BattleTest.h"

namespace korvel {
namespace {

class CameraControlTest : public BattleTest {
protected:
    CameraControlTest() { StartBattle(); }

    static CameraControl& Control() { return *Hub().cameraControl; }
};

TEST_F(CameraControlTest, AShakeGivesWayByPriority) {
    using Call = void (CameraControl::*)();
    constexpr Call small = &CameraControl::SmallShake;
    constexpr Call big = &CameraControl::BigShake;
    constexpr Call huge = &CameraControl::HugeShake;
    // Lengths that tell which shake was the last to end.
    Control().Rig().shake.presets = {{.duration = 3}, {.duration = 2}, {.duration = 1}};
    // The seconds left count from the second call, half a second after the first. Big after small
    // starts afresh and lasts its full 2, while small after big is ignored and leaves 2 - 0.5 =
    // 1.5. Huge gives way to big and to another huge, but not to small.
    const std::tuple<Call, Call, float> cases[] = {
        {small, small, 2.5f}, {small, big, 2},  {small, huge, 1},
        {big, small, 1.5f},   {big, big, 1.5f}, {big, huge, 1.5f},
        {huge, small, 0.5f},  {huge, big, 2},   {huge, huge, 1},
    };
    for (const auto& [first, second, secondsLeft] : cases) {
        (Control().*first)();
        Advance(0.5f);
        (Control().*second)();
        // Looks 0.1 seconds before the expected end and 0.1 seconds after it, which pins down
        // which of the two shakes is running.
        Advance(secondsLeft - 0.1f);
        EXPECT_TRUE(Control().Rig().shake.IsShaking());
        Advance(0.2f);
        EXPECT_FALSE(Control().Rig().shake.IsShaking());
    }
}

TEST_F(CameraControlTest, ASlideIgnoresAnotherUntilItIsOver) {
    Control().StartMoveOffset(0, 2, 1);
    Control().StartMoveOffset(0, -2, 0.1f);
    Advance(0.5f);
    // Halfway through one second from 0 to 2 the offset is 1, so the second call has changed
    // nothing.
    EXPECT_NEAR(Control().Rig().offset.x, 1, 0.05);
    Advance(0.6f);
    // By now 1.1 seconds have passed and the first slide is over, so this one is accepted and ends
    // at 0; if it were refused, the offset would not come back from 2.
    Control().StartMoveOffset(2, 0, 0.1f);
    Advance(0.2f);
    EXPECT_EQ(Control().Rig().offset.x, 0);
}

TEST_F(CameraControlTest, FollowsAWalkSmoothlyAndKeepsTheGroundLineStill) {
    fps = 144;
    DisarmCheckpoint();
    Input::Press("MoveRight");
    Input::Press("Jump");
    float lastStep = 0;
    for (int frame = 0; frame < 4 * fps; ++frame) {
        const float before = Camera::View().min.x;
        Step();
        const Rect view = Camera::View();
        const float step = view.min.x - before;
        // Compares the step with the one of the frame before and stores it for the next. The first
        // is compared with 0, so the camera must also set off gently.
        ASSERT_NEAR(step, std::exchange(lastStep, step), 0.005) << "in frame " << frame;
        // The share of the view's height that lies above y -1.7 stays near 0.76, even while the
        // player jumps.
        ASSERT_NEAR((view.max.y + 1.7) / view.Size().y, 0.76, 0.01);
    }
    // After four seconds the view has reached the right limit, so the loop has covered the slowing
    // down as well.
    EXPECT_NEAR(Camera::View().max.x, Control().Right(), 0.01);
}

TEST_F(CameraControlTest, AProjectilesShakeComesOnlyAfterASmallOne) {
    // All lengths are equal and shorter than the waits of 0.6 seconds, so a shake seen at the
    // check can only come from the second ImpactShake.
    Control().Rig().shake.presets = {{.duration = 0.5f}, {.duration = 0.5f}, {.duration = 0.5f}};
    const std::pair<void (CameraControl::*)(), bool> cases[] = {
        {&CameraControl::SmallShake, true},
        {&CameraControl::BigShake, false},
        {&CameraControl::HugeShake, false},
    };
    for (const auto& [before, shakes] : cases) {
        (Control().*before)();
        Control().ImpactShake();
        Advance(0.6f);
        Control().ImpactShake();
        EXPECT_EQ(Control().Rig().shake.IsShaking(), shakes);
        Advance(0.6f);
    }
}

TEST_F(CameraControlTest, AZoomChangesTheViewAndCallsBackOnItsOwnClock) {
    const float half = Control().MainCamera().HalfHeight();
    bool called = false;
    // The zoom takes 1 second but its callback is due after 0.3, so it comes between the checks at
    // 0.25 and 0.35, while the half height has changed by less than 1 of its 2.
    Control().Zoom(2, false, 1, 0.3f, [&] { called = true; });
    Advance(0.25f);
    EXPECT_FALSE(called);
    Advance(0.1f);
    EXPECT_TRUE(called);
    EXPECT_GT(Control().MainCamera().HalfHeight(), half - 1);
    Advance(0.7f);
    EXPECT_NEAR(Control().MainCamera().HalfHeight(), half - 2, 0.01f);

    // The zoom back has to run although the game is paused, and it sets the game playing only at
    // its end, between 0.45 and 0.55 seconds. It takes back 1 of the 2 units.
    Hub().gameState = GameState::pause;
    Control().Zoom(true, 0.5f);
    Advance(0.45f);
    EXPECT_EQ(Hub().gameState, GameState::pause);
    Advance(0.1f);
    EXPECT_EQ(Hub().gameState, GameState::playing);
    EXPECT_NEAR(Control().MainCamera().HalfHeight(), half - 1, 0.01f);
}

TEST_F(CameraControlTest, AnExitCallsBackAtOnceAndStopsTheFollowUntilAnEnter) {
    bool called = false;
    Control().TransitionExit([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(Control().Rig().followX || Control().Rig().followY);
    Control().TransitionEnter();
    EXPECT_TRUE(Control().Rig().followX && Control().Rig().followY);
}

}  // namespace
}  // namespace korvel
