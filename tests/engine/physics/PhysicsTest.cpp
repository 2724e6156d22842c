/*
 * Checks movement, contacts and queries in a small field of ground and one wall. Feeler components
 * write down each contact as "+name" or "-name", and Heard returns that record and clears it, so
 * every check sees only what is new. The movement tests repeat their runs at several frame rates,
 * because the outcome must not depend on them.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

class Feeler : public Component {
public:
    std::string heard;
    // Runs inside the contact callback, so a test can change the scene at that very moment.
    Action onEnter;

private:
    void Start() override { hasStarted = true; }
    void OnTriggerEnter(Collider& other) override {
        // A contact that is reported before Start fails here, in whichever test it happens.
        EXPECT_TRUE(hasStarted);
        heard += "+" + other.node().name;
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.node().name; }

    bool hasStarted = false;
};

REGISTER_COMPONENT(Feeler);

class Field : public EngineTest {
protected:
    // The ground's top lies at y = 0. The wall is 1 wide and centred on 5.5, so its near face is
    // at x = 5.
    Field() {
        Build(
            R"(<node><node name="Ground" layer="Land"><Box solid="true" size="100 2" offset="0 -1"/></node>
                 <node layer="Wall" position="5.5 0"><Box solid="true" size="1 20"/></node></node>)");
    }

    // The boxes are raised by half their height, so the node's position is at the feet. They reach
    // 0.5 to each side. The solid one is stopped by ground and walls, the other feels contacts.
    Node& Fighter(std::string_view layer, float x) {
        return Build(
            fmt::format(R"(<node name="{0}" layer="{0}" position="{1} 0"><Rigidbody/><Feeler/>
            <Box solid="true" size="1 2" offset="0 1"/><Box size="1 2" offset="0 1"/></node>)",
                        layer, x));
    }

    // Has no Rigidbody, so a test moves it by setting its position.
    Node& Shot(float x) {
        return Build(fmt::format(
            R"(<node name="Shot" layer="PlayerAttack" position="{} 1"><Circle radius="0.2"/><Feeler/></node>)",
            x));
    }

    static std::string Heard(Node& node) { return std::exchange(node.Get<Feeler>()->heard, {}); }
};

TEST_F(Field, AJumpIsAsHighAtAnyFrameRateAndInSlowMotion) {
    Node& hero = Fighter("Player", 0);
    for (const auto& [rate, scale] : {std::pair(30, 1.0f), {60, 1.0f}, {144, 1.0f}, {60, 0.2f}}) {
        fps = rate;
        Time::SetScale(scale);
        // Dividing by the scale makes this half a second of game time at any speed, enough to
        // settle on the ground again.
        Advance(0.5f / scale);
        ASSERT_NEAR(hero.position.y, 0, 0.006f);
        ASSERT_LT(glm::length(hero.Get<Rigidbody>()->Velocity()), 1e-5f);

        hero.Get<Rigidbody>()->AddForce({0, 650});
        float top = 0;
        // The condition is never true, since top starts at 0 and only grows. It is there to sample
        // the height in every frame for one second of game time.
        AdvanceUntil([&] { return (top = std::max(top, hero.position.y)) < 0; }, 1 / scale);
        // The expected height is 169 / 60, about 2.82, for every rate and scale.
        EXPECT_NEAR(top, 13.0f * 13 / 60, 0.015f) << rate << " at " << scale;
    }
}

TEST_F(Field, ABodyThatIsNudgedEveryFrameKeepsItsSpeedButAStoppedOneStaysWhereItIsPut) {
    for (const int rate : {30, 60, 144}) {
        fps = rate;
        Node& flier = Build(R"(<node><Rigidbody gravityScale="0"/></node>)");
        flier.Get<Rigidbody>()->SetVelocity({5, 0});
        for (int frame = 0; frame < rate; ++frame) {
            flier.position.x += 1.0f / static_cast<float>(rate);
            Step();
        }
        // In one second the velocity adds 5 and the nudges add 1. If moving the node by hand reset
        // the body, the speed would be lost.
        EXPECT_NEAR(flier.position.x, 6, 0.11f) << rate;

        flier.position.x = 20;
        flier.Get<Rigidbody>()->SetVelocity({0, 0});
        Advance(0.1f);
        EXPECT_FLOAT_EQ(flier.position.x, 20) << rate;
    }
}

TEST_F(Field, WallsStopWalksAndDashesButFightersDoNot) {
    Node& hero = Fighter("Player", 0);
    Node& enemy = Fighter("Enemy", 2);
    for (int i = 0; i < 120; ++i) {
        hero.Translate({0.05f, 0});
        Step();
        // The hero passes the enemy at 2 unhindered and stops at 4.5, which is the wall's face at
        // 5 less half the body's width.
        ASSERT_NEAR(hero.position.x, std::min(0.05f * (i + 1), 4.5f), 0.01f);
    }
    EXPECT_NEAR(enemy.position.x, 2, 1e-4f);

    hero.position.x = 3;
    // Six units in 0.05 seconds would carry the hero past the wall within a few frames, so the
    // whole path must be tested and not just its end.
    Tween::MoveX(*hero.Get<Rigidbody>(), 6, 0.05f).Relative();
    Tween::MoveX(enemy, 6, 0.05f).Relative();
    Advance(0.5f);
    EXPECT_NEAR(hero.position.x, 4.5f, 0.01f);
    EXPECT_NEAR(enemy.position.x, 8, 0.01f) << "its layer does not touch walls";

    // The far side of the wall is at 6. A position that is set directly is taken as it is, with no
    // wall stopping it on the way.
    hero.position.x = 10;
    Advance(0.1f);
    EXPECT_NEAR(hero.position.x, 10, 0.01f) << "being put somewhere is not a walk";
}

TEST_F(Field, TheOneThatIsHitHearsOnceEvenIfTheShotIsGoneFirst) {
    Node& shot = Shot(20);
    Node& enemy = Fighter("Enemy", 0);
    Node& hero = Fighter("Player", -3);
    Step();
    // Clears whatever was heard while the fighters were set up, so that the checks below start
    // from nothing.
    Heard(enemy);
    Heard(hero);
    shot.position.x = -3;
    Step();
    EXPECT_EQ(Heard(hero), "") << "its own side's attacks pass";

    // The shot switches itself off inside its own callback. The enemy must still hear the contact
    // begin, and then end, exactly once.
    shot.Get<Feeler>()->onEnter = [&] { shot.SetActive(false); };
    shot.position.x = 0;
    Step(3);
    EXPECT_EQ(Heard(shot), "+Enemy");
    EXPECT_EQ(Heard(enemy), "+Shot-Shot");
}

TEST_F(Field, ABoxSwitchedOnInsideAnotherReportsAnewAndOnlyToItsOwnNode) {
    Node& owner = Build(
        R"(<node position="0 3"><Feeler/><node name="Blade" layer="PlayerAttack"><Box/></node></node>)");
    Node& target = Build(R"(<node layer="Enemy" position="0 3"><Box/><Feeler/></node>)");
    Step(3);
    EXPECT_EQ(Heard(target), "+Blade");
    // Switches the blade off and on with no frame between. The end must be told before the new
    // beginning, or the target would believe that nothing touches it.
    owner.Find("Blade")->Restart();
    Step(3);
    EXPECT_EQ(Heard(target), "-Blade+Blade") << "the last word must be that it touches";
    EXPECT_EQ(Heard(owner), "");

    // The layers decide who feels whom, so changing one ends a contact though nothing has moved.
    target.layer = Layers::Physics("DeadEnemy");
    Step();
    EXPECT_EQ(Heard(target), "-Blade");
}

TEST_F(Field, QueriesHeedLayersAndTrueShapes) {
    Fighter("Enemy", 3);
    Node& near = Fighter("Enemy", 1);
    Build(R"(<node layer="Boss" position="0 10" angle="45"><Box size="4 0.2"/></node>)");
    const LayerMask enemies = LayerMask::Of(Layers::Physics("Enemy"));

    // Each enemy has two boxes in the same place but is met once.
    EXPECT_EQ(Physics::OverlapAll(Shape::Box({0, 0}, {20, 20}), enemies).size(), 2u);
    EXPECT_EQ(Physics::OverlapPoint({-5, -0.05f})->node().name, "Ground");
    EXPECT_EQ(Physics::OverlapPoint({-5, 0.05f}), nullptr);
    // The bar rises to the right through (0, 10), so (1, 11) lies on it. The point (-1, 11) is
    // within its upright bounds but off the bar itself.
    EXPECT_NE(Physics::OverlapPoint({1, 11}), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({-1, 11}), nullptr);

    const std::vector<Collider*> met =
        Physics::CastAll(Shape::Circle({-2, 1}, 0.3f), {9, 0}, enemies);
    ASSERT_EQ(met.size(), 2u);
    // The nearer enemy was built second, so the order is by distance along the cast and not by
    // creation.
    EXPECT_EQ(&met[0]->node(), &near);
    // Rising at 45 degrees, the circle is already at y = 3.5 by x = 0.5, above the enemies' heads
    // at 2.
    EXPECT_TRUE(Physics::CastAll(Shape::Circle({-2, 1}, 0.3f), {9, 9}, enemies).empty());
}

TEST_F(Field, WhatAppearsEarlierInTheFrameStartsBeforeItHearsOfAContact) {
    Node& enemy = Fighter("Enemy", 0);
    // The closure has a name because the coroutine still reads its captures after it has been
    // suspended. A temporary would be gone by then.
    const auto shoot = [&]() -> Routine {
        // Resumes just before a physics step, so the shot appears on top of the enemy and can
        // touch it in the same frame. Feeler itself checks that Start came first.
        co_await NextPhysicsStep();
        Shot(0);
    };
    enemy.Get<Feeler>()->Run(shoot());
    Advance(0.1f);
    EXPECT_THAT(Heard(enemy), testing::HasSubstr("+Shot"));
}

}  // namespace
}  // namespace korvel
