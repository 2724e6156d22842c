/*
 * Checks tweens on nodes and bodies: when they take their start, how they loop, pause and end, and
 * which target they belong to. Tests start a tween, advance time past chosen moments and compare
 * the node with the value worked out from the easing. The fixture counts callbacks, so a missing
 * or repeated completion shows. Two tests at the end check the easing curves by themselves.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

class Tweens : public EngineTest {
protected:
    Action Counted() {
        return [this] { ++calls; };
    }

    Node& node = Scene::Create("target");
    int calls = 0;
};

TEST_F(Tweens, EaseOutByDefaultAndTakeTheirStartAfterTheDelay) {
    Tween::MoveX(node, 4, 1).Relative().Delay(0.5f).OnComplete(Counted());
    Advance(0.25f);
    node.position = {1, 3};
    node.SetActive(false);
    Advance(0.75f);
    // The start is x = 1, read when the delay ended and not when the tween was made. Half way,
    // easing out gives 0.75: 1 + 4 * 0.75 = 4. Hiding the node doesn't stop it.
    EXPECT_NEAR(node.position.x, 4, 1e-4f);
    Advance(0.5f);
    EXPECT_EQ(node.position, Vec2(5, 3));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Tween::IsRunning(node));
}

TEST_F(Tweens, LoopsRestartReturnOrAddUp) {
    const std::tuple<LoopKind, float, float> cases[] = {{LoopKind::restart, 2.5f, 10},
                                                        {LoopKind::yoyo, 7.5f, 0},
                                                        {LoopKind::incremental, 12.5f, 20}};
    for (const auto& [kind, during, after] : cases) {
        node.angle = 0;
        calls = 0;
        Tween::Rotate(node, 10, 1).Easing(Ease::linear).Loops(2, kind).OnLoop(Counted());
        Advance(1.25f);
        // A quarter into the second loop: 2.5 from the start again, 10 - 2.5 on the way back, or
        // 10 + 2.5 on top of the first.
        EXPECT_NEAR(node.angle, during, 1e-3f);
        Advance(1);
        EXPECT_EQ(node.angle, after);
        // The end of the last loop counts as well, so two loops give two calls.
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAPauseAndPausedOnesWait) {
    Time::SetScale(0);
    Tween::MoveX(node, 1, 0.5f);
    const Tween scale = Tween::Scale(node, 2, 0.5f).Unscaled();
    scale.Pause();
    Advance(1);
    EXPECT_EQ(node.scale, Vec2(1));
    // Resuming by node also reaches the tween paused through its own handle. The move stays at
    // zero because it follows the stopped game time.
    Tween::Resume(node);
    Advance(1);
    EXPECT_EQ(node.scale, Vec2(2));
    EXPECT_EQ(node.position.x, 0);
}

TEST_F(Tweens, NeverCompleteOnceKilledRecycledOrDestroyed) {
    const std::function<void(Node&)> endings[] = {[](Node& target) { Tween::Kill(target); },
                                                  &Node::EndLife, &Node::Destroy};
    for (const auto& end : endings) {
        Node& target = Scene::Create("doomed");
        Tween::MoveX(target, 1, 0.5f).OnComplete(Counted());
        Step();
        end(target);
        Advance(1);
        EXPECT_EQ(calls, 0);
    }
    // With no duration, the update and the completion fall in the same step; a kill from the first
    // must still prevent the second.
    Tween::MoveX(node, 1, 0).OnUpdate([&] { Tween::Kill(node); }).OnComplete(Counted());
    Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, ABodyAndItsNodeAreSeparateTargets) {
    Rigidbody& body = node.Add<Rigidbody>();
    // Without this the body would fall, and y would no longer show whether the node's tween was
    // killed.
    body.gravityScale = 0;
    Tween::MoveX(body, 3, 0.5f);
    Tween::MoveY(node, 3, 0.5f);
    Tween::Kill(node);
    Advance(1);
    EXPECT_LT(glm::distance(node.position, Vec2(3, 0)), 1e-4f);
}

TEST_F(Tweens, APathKeepsAnEvenSpeedAndAPunchSettles) {
    Tween::Path(node, {{3, 0}, {3, 1}}, 1).Easing(Ease::linear);
    Tween::PunchScale(node, Vec2(0.5f), 1);
    Advance(0.05f);
    EXPECT_GT(node.scale.x, 1.3f);
    Advance(0.45f);
    // The path is 3 + 1 = 4 long, so half the time covers 2 of it. Equal time for each leg would
    // already have reached the corner.
    EXPECT_NEAR(node.position.x, 2, 1e-3f);
    Advance(0.5f);
    EXPECT_EQ(node.position, Vec2(3, 1));
    EXPECT_EQ(node.scale, Vec2(1));
}

TEST(Easing, EveryCurveIsContinuous) {
    for (const auto& [name, value] : NamesOf(Ease{}).Entries()) {
        const auto ease = static_cast<Ease>(value);
        // The step curve jumps by design and is left out. The limit leaves room for inCirc, whose
        // last sample rises by about 0.032.
        for (int i = 0; ease != Ease::step && i < 2000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 2000.0f), Eased(ease, (i + 1) / 2000.0f), 0.04f)
                << name << " at " << i;
        }
    }
}

TEST(Easing, EachFamilyHasItsPower) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::inQuart, 0.5f, 0.0625f},       {Ease::inQuint, 0.5f, 0.03125f},
        {Ease::outQuint, 0.5f, 0.96875f},     {Ease::inOutQuint, 0.25f, 0.015625f},
        {Ease::inOutQuint, 0.75f, 0.984375f}, {Ease::inCirc, 0.5f, 0.13397460f},
    };
    for (const auto& [ease, t, eased] : cases)
        EXPECT_FLOAT_EQ(Eased(ease, t), eased) << NameOf(ease) << " at " << t;
}

}  // namespace
}  // namespace korvel
