/*
 * Checks the shared update loop, where behaviours register themselves and the manager steps them
 * from buckets of twenty. Each Member adds its node's name to a text owned by the fixture, so a
 * frame reads as a string that shows who was stepped and in which order.
 */
#include "game/core/services/ManagerUpdate.h"

#include "support/GameTest.h"

namespace korvel {
namespace {

class Member : public OverridableBehaviour1 {
public:
    explicit Member(std::string& steps) : steps(steps) {}

    void UpdateMe1() override {
        steps += started ? node().name : "(unstarted)";
        // The action is taken out before it is called, so it runs in one step only.
        if (onStep) std::exchange(onStep, {})();
    }

    Action onStep;

private:
    void OnEnable() override { Register(); }
    void Start() override { started = true; }
    void OnDisable() override { UnRegister(); }

    std::string& steps;
    bool started = false;
};

class UpdateLoop : public GameTest {
protected:
    Member& Add(std::string name) { return Scene::Create(std::move(name)).Add<Member>(steps); }

    std::string StepsOfAFrame() {
        Step();
        return std::exchange(steps, {});
    }

    std::string steps;
};

TEST_F(UpdateLoop, MembersMayComeAndGoDuringTheStep) {
    Add("a");
    Member& second = Add("b");
    Add("c");
    Add("d").onStep = [&] { Add("e"); };
    second.onStep = [&] { second.node().SetActive(false); };
    // When b switches itself off, c is passed over for this frame and is back in the next. The e
    // that d adds is stepped at once.
    EXPECT_EQ(StepsOfAFrame(), "abde");
    EXPECT_EQ(StepsOfAFrame(), "acde");
}

TEST_F(UpdateLoop, BucketsFillFromTheFrontAndNobodyIsSteppedTwice) {
    Member& first = Add("a");
    // With a, the nineteen dots fill the first bucket, so z has to open the second.
    for (int i = 0; i < 19; ++i) Add(".");
    EXPECT_EQ(ManagerUpdate::Ins->node().ChildCount(), 1);
    Member& last = Add("z");
    EXPECT_EQ(ManagerUpdate::Ins->node().ChildCount(), 2);

    // Leaves one gap in the first bucket. Registering z again must not move or double it, so n
    // takes the gap and is stepped before z.
    first.UnRegister();
    last.Register();
    Add("n");
    EXPECT_EQ(StepsOfAFrame(), std::string(19, '.') + "nz");
}

TEST_F(UpdateLoop, WithoutAManagerNothingIsStepped) {
    // Calls the base fixture's version on purpose, to run without the game's update manager.
    EngineTest::Relaunch();
    Add("a");
    EXPECT_EQ(StepsOfAFrame(), "");
}

TEST_F(UpdateLoop, TheTwentyFirstMemberOpensABucketOfItsOwnAndNobodyIsHeldTwice) {
    for (int i = 0; i < 20; ++i) Add(".");
    Member& twice = Add("t");
    twice.Register();
    twice.Register();
    const Node& manager = ManagerUpdate::Ins->node();
    ASSERT_EQ(manager.ChildCount(), 2);
    EXPECT_EQ(manager.Child(1).name, "UpdateControl");
    EXPECT_EQ(StepsOfAFrame(), std::string(20, '.') + "t");
}

}  // namespace
}  // namespace korvel
