/*
 * Checks where bones, limbs, pins, springs and trails end up, frame by frame. The tests define
 * small clips, step through them and measure points or angles in the drawing's terms, where y
 * grows downwards and 100 units make one unit of the world. Several look inside a single long
 * frame, since keys, pins and trails must be right at moments when no frame ends. The sway is
 * stepped by itself, without a figure.
 */
#include "engine/animation/BonePin.h"
#include "engine/animation/FigureTest.h"
#include "engine/animation/figure/Sway.h"

namespace korvel {
namespace {

using FigurePoseTest = FigureTest;

// The tip is a point of the drawing that the limb brings to its target; "foot" also has an end
// bone, whose angle is the target's third number.
const std::string limbs = R"(
    <limb name="foot" upper="thigh" lower="shin" end="boot" tip="0 0"/>
    <limb name="hand" upper="far-arm" lower="far-hand" tip="10 -60" bend="back"/>)";

TEST_F(FigurePoseTest, FootStaysPlantedThroughKeysAndMixes) {
    AnimatedFigure& figure = Show(limbs + R"(
        <pose name="stand" hips="0 0 8" foot="15 0 0"/>
        <clip name="bob" length="0.4" ease="smooth">
          <key at="0" pose="stand"/><key at="0.2" hips="25 -10 30"/>
        </clip>
        <clip name="lean" length="1"><key at="0" pose="stand" hips="-30 30 20"/></clip>)");
    figure.Play(0, "bob", true);
    for (int frame = 0; frame < 60; ++frame) {
        // The change comes while "bob" is moving the hips. Both clips plant the foot at the same
        // place, so it must not slide during the mix, as it could if only the joint angles were
        // mixed.
        if (frame == 35) figure.Play(0, "lean", true, 0.2f);
        Step();
        ASSERT_LT(glm::distance(PointOn(figure, "boot", {0, 0}), Vec2(15, 0)), 0.01) << frame;
        ASSERT_NEAR(AngleOfBone(figure, "boot"), 0, 0.01);
        // The point is the knee, where the shin begins; it has to stay in front of the foot at x =
        // 15.
        ASSERT_GT(PointOn(figure, "shin", {0, -45}).x, 15) << "the knee bends forward";
    }
}

TEST_F(FigurePoseTest, HandHoldsOnToAnotherBoneUntilGivenAnAngle) {
    AnimatedFigure& figure = Show(limbs + R"(
        <clip name="swing" length="0.6">
          <key at="0" arm="-120" hand="sword 0 -80"/><key at="0.3" arm="20"/>
          <key at="0.5" far-arm="30"/>
        </clip>)");
    figure.Play(0, "swing", false);
    // 17 frames end at 0.28 s, before the key at 0.3, while the arm is still swinging the sword
    // that the hand has to follow.
    for (int frame = 0; frame < 17; ++frame) {
        Step();
        const Vec2 hilt = PointOn(figure, "sword", {0, -80});
        ASSERT_LT(glm::distance(PointOn(figure, "far-hand", {10, -60}), hilt), 0.01) << frame;
    }
    Advance(0.3f);
    // The hand has no angle of its own, so once the far arm is keyed by angle it simply takes on
    // the arm's 30.
    EXPECT_NEAR(AngleOfBone(figure, "far-hand"), 30, 0.01);
}

TEST_F(FigurePoseTest, KeysTurnAsWrittenAndMixesTheShortWay) {
    AnimatedFigure& figure = Show(R"(
        <clip name="spin" ease="linear"><key at="0" arm="0"/><key at="1" arm="360"/></clip>
        <clip name="rest" length="1"><key at="0" arm="20"/></clip>)");
    figure.Play(0, "spin", false);
    Advance(0.25f);
    EXPECT_NEAR(AngleOfBone(figure, "arm"), 90, 0.1);
    Advance(1);
    figure.Play(0, "rest", false, 0.3f);
    // The arm stands at 360, which reads as 0, so the short way to 20 is upwards. Averaging the
    // plain numbers would turn it back through 340 degrees. The strict rise also ends the loop if
    // the arm stalls.
    for (float last = 0; last < 19.99f;) {
        Step();
        const float angle = AngleOfBone(figure, "arm");
        ASSERT_GT(angle, last);
        ASSERT_LT(angle, last + 3);
        last = angle;
    }
}

TEST_F(FigurePoseTest, SmoothLoopKeepsItsSpeedThroughKeysAndAcrossItsEnd) {
    AnimatedFigure& figure = Show(R"(
        <clip name="sway" length="1" ease="smooth">
          <key at="0" arm="0"/><key at="0.25" arm="30"/><key at="0.75" arm="-30"/>
        </clip>)");
    figure.Play(0, "sway", true);
    Step(59);
    // One frame before the end and one after it lie 2 degrees either side of zero: 30 degrees in
    // 0.25 s are 120 a second, or 2 a frame. Easing to a stop at the keys would leave both near
    // zero.
    EXPECT_NEAR(AngleOfBone(figure, "arm"), -2, 0.3);
    Step(2);
    EXPECT_NEAR(AngleOfBone(figure, "arm"), 2, 0.3);
}

TEST_F(FigurePoseTest, PinIsWhereTheKeyPutsItWhenTheKeyFires) {
    fps = 10;
    AnimatedFigure& figure = Show(R"(
        <clip name="throw" ease="linear">
          <key at="0" arm="0"/><key at="0.05" arm="-90" event="let-go"/><key at="0.1" arm="0"/>
        </clip>)");
    figure.node().position = {5, 0};
    figure.node().flipped = true;
    Node& muzzle = Scene::Instantiate(
        Define("pin", R"(<node><BonePin bone="sword" point="0 -70"/></node>)"), &figure.node());
    Vec2 spawn(0);
    figure.event.Connect(muzzle, [&](auto&, auto&) { spawn = muzzle.WorldPosition(); });
    figure.Play(0, "throw", false);
    Step();
    // The frame ends with the arm back at 0, but the event belongs to 0.05 s, when it points
    // sideways. The pin is then 50 units out at a height of 120, and the flipped figure at x = 5
    // puts it at 5 - 0.5 = 4.5 and 1.2.
    EXPECT_LT(glm::distance(spawn, Vec2(4.5f, 1.2f)), 0.001);
}

TEST(SwayTest, LagsBehindARunAlikeAtAnyFrameRateAndComesToRest) {
    const Rig rig{.bones = {{"cape"}}, .limbs = {}};
    // The second value is stiff enough to make a simple integration with one step a frame swing
    // out of control.
    for (const float stiffness : {60.0f, 50000.0f}) {
        const Figure::Spring spring{.tip = {0, 50}, .stiffness = stiffness};
        std::vector<float> angles;
        for (const int rate : {30, 60, 144}) {
            const float delta = 1.0f / static_cast<float>(rate);
            Sway sway;
            const auto run = [&](float speed, int frames) {
                // The shift shrinks with the frame, so the distance run in half a second is the
                // same at each rate.
                for (int frame = 0; frame < frames; ++frame)
                    sway.Step(spring, rig, rig.RestPose(), Affine::Of({-speed * delta, 0}), delta);
            };
            run(0, 1);
            run(100, rate / 2);
            angles.push_back(sway.Angle());
            EXPECT_GT(sway.Angle(), 0);
            EXPECT_NEAR(sway.Angle(), angles.front(), 0.2);
            run(0, rate * 3);
            EXPECT_NEAR(sway.Angle(), 0, 0.05);
        }
    }
}

/// Keeps the corners of the plain triangles that it is given.
struct RibbonPainter : Painter {
    float Unit() const override { return 0.01f; }
    Rect Visible() const override { return {}; }
    void Draw(const Picture&, const Affine&, Paint) override {}
    void Fill(const Picture&, Rect, Paint) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
    void Triangles(const Picture&, std::span<const Vertex> vertices, Blend) override {
        for (const Vertex& vertex : vertices) corners.push_back(vertex.position);
    }

    std::vector<Vec2> corners;
};

TEST_F(FigurePoseTest, TrailFollowsTheArcWithinOneFrameAndEndsWithItsClip) {
    fps = 30;
    AnimatedFigure& figure = Show(R"(
        <trail name="arc" bone="arm" to="0 -20"/>
        <clip name="cut" length="1" ease="linear">
          <key at="0" arm="-180" trail="arc"/><key at="0.03" arm="0"/>
        </clip>
        <clip name="spin"><key at="0" arm="0"/><key at="1" arm="720"/></clip>)");
    const auto drawn = [&] {
        RibbonPainter painter;
        figure.Draw(painter);
        return painter.corners;
    };
    figure.Play(0, "cut", false);
    Step();
    // The swing of 180 degrees takes 0.03 s, less than one frame. Half way the arm points sideways
    // from (0, 1.2) with a reach of 1. A ribbon drawn just between the frame's ends would miss
    // this point.
    const auto isMidway = [](Vec2 corner) { return glm::distance(corner, {1, 1.2f}) < 0.1f; };
    EXPECT_TRUE(std::ranges::any_of(drawn(), isMidway));
    figure.Play(0, "spin", false);
    Advance(0.3f);
    // The arm is still turning here, but "spin" names no trail.
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace korvel
