/*
 * Tests the object pool, in which Spawn hands out an instance of a template, Recycle puts it away
 * for reuse and Stock prepares some ahead. A Ref turns false once its node is destroyed, which
 * tells a destroyed instance from one that merely waits in the pool. Probe keeps a diary of its
 * callbacks and PoolLandmark notes its position when enabled, so the tests can check the order of
 * placing and waking. Tests step a frame before they look for destroyed nodes.
 */
#include "game/core/services/ObjectPool.h"

#include "engine/animation/Tween.h"
#include "game/core/toolbox/Children.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvel {
namespace {

/// Remembers where it was when it was last shown.
class PoolLandmark : public Component {
public:
    Vec2 shownAt{0};

private:
    // Read inside the callback: if the pool enabled a node before placing it, the old position
    // would be kept here.
    void OnEnable() override { shownAt = node().WorldPosition(); }
};

REGISTER_COMPONENT(PoolLandmark);

class Pool : public EngineTest {
public:
    ~Pool() override {
        // The engine is torn down first because probes may still write while they go. The diary is
        // shared between tests and has to be emptied after that.
        engine.reset();
        Probe::TakeDiary();
    }

protected:
    const Template shot = Define("shot", R"(<node name="Shot"><Probe/><PoolLandmark/></node>)");
    const Template coin = Define("coin", R"(<node name="Coin"/>)");
};

TEST_F(Pool, TheLastToComeBackGoesOutFirstAndIsPlacedBeforeItsCallbacks) {
    Node& hand = Scene::Create("Hand");
    hand.position = {10, 0};
    // The position is relative to the hand at (10, 0), so {1, 2} is shown at (11, 2).
    auto& first = ObjectPool::Spawn<PoolLandmark>(shot, hand, {1, 2}, {30, true});
    auto& second = ObjectPool::Spawn<PoolLandmark>(shot);
    EXPECT_EQ(first.shownAt, Vec2(11, 2));
    EXPECT_TRUE(first.node().flipped);

    ObjectPool::Recycle(second);
    ObjectPool::Recycle(first);
    EXPECT_FALSE(first.node().IsActive());
    // A recycled instance leaves the parent it was spawned under, so it does not go when that
    // parent is destroyed.
    EXPECT_EQ(hand.ChildCount(), 0);

    // The first shot went back last and so comes out first. The angle and flip of its earlier use
    // must not stay on it.
    EXPECT_EQ(&ObjectPool::Spawn(shot, {3, 4}), &first.node());
    EXPECT_EQ(first.shownAt, Vec2(3, 4));
    EXPECT_FALSE(first.node().flipped);
    EXPECT_EQ(first.node().angle, 0);
    EXPECT_EQ(&ObjectPool::Spawn(shot), &second.node());
}

TEST_F(Pool, RecyclingAgainIsIgnoredAndNothingScheduledReachesTheNextLife) {
    const Ref<Probe> probe = ObjectPool::Spawn<Probe>(shot);
    // Runs inside the Recycle below, so it recycles the instance while that is already under way
    // and also schedules a call on it.
    probe->onDisable = [probe] {
        ObjectPool::Recycle(*probe);
        probe->After("late", 0.1f, [] { ADD_FAILURE(); });
    };
    ObjectPool::Recycle(*probe);
    ObjectPool::Recycle(*probe);
    Step();
    // Three recycles must store the instance once; stored twice, it would be handed to two users.
    EXPECT_EQ(ObjectPool::CountPooled(shot), 1);
    EXPECT_EQ(&ObjectPool::Spawn<Probe>(shot), probe.get());
    Advance(0.2f);
}

TEST_F(Pool, ACondemnedInstanceIsNeverHandedOut) {
    Node& doomed = ObjectPool::Spawn(coin);
    doomed.Destroy();
    // The node still exists until the frame ends. If the pool took it back, the next spawn would
    // get a node that vanishes at Step.
    ObjectPool::Recycle(doomed);
    const Ref<Node> next = ObjectPool::Spawn(coin);
    Step();
    EXPECT_TRUE(next);
}

TEST_F(Pool, RecyclesAndDestroysByTemplate) {
    const Ref<Node> idle = ObjectPool::Spawn(coin);
    const Ref<Node> live = ObjectPool::Spawn(coin);
    // One shot is destroyed while spawned and one stays alive, so RecycleAll has to pass over the
    // first and pool exactly one.
    ObjectPool::Spawn(shot).Destroy();
    ObjectPool::Spawn(shot);
    ObjectPool::Recycle(idle);
    // Touches only the instances that wait in the pool: idle goes, while live stays spawned.
    ObjectPool::DestroyPooled(coin);
    Step();
    EXPECT_FALSE(idle);

    ObjectPool::RecycleAll(shot);
    EXPECT_EQ(ObjectPool::CountPooled(shot), 1);
    EXPECT_TRUE(ObjectPool::IsSpawned(*live));
    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::CountSpawned(coin), 0);
    EXPECT_EQ(ObjectPool::CountPooled(coin), 1);
}

TEST_F(Pool, HideChildRecyclesItsOwnAndDestroysStrangers) {
    Node& list = Scene::Create("List");
    const Ref<Node> stranger = Scene::Create("Stranger", &list);
    const Ref<Node> row = ObjectPool::Spawn(coin, list);
    Extension::HideChild(list);
    Step();
    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(row);
}

TEST_F(Pool, EndsWithItsSceneEvenIfUsedWhileThatGoes) {
    const Ref<Node> held = ObjectPool::Spawn(coin);
    // The callback runs while the scene is being unloaded and uses the pool from there. That must
    // not leave a pool or a coin behind in the new scene.
    ObjectPool::Spawn<Probe>(shot).onDisable = [&] {
        ObjectPool::Recycle(held);
        ObjectPool::Spawn(coin);
    };
    Define("scenes/Empty", "<scene/>");
    Scene::Load("Empty");
    Step();
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
    EXPECT_EQ(ObjectPool::CountPooled(coin), 0);
}

TEST_F(Pool, AStockedInstanceLiesStillAndComesOutAsAFreshOneAfterThoseThatCameBack) {
    const Template hidden =
        Define("hidden", R"(<node name="Hidden" active="false"><Probe/></node>)");
    // Stocking must not wake anything: the diary stays empty even after a frame, and the instances
    // do not count as spawned. Their create and enable callbacks come with the spawn.
    ObjectPool::Stock(shot, 2);
    ObjectPool::Stock(hidden, 1);
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "");
    EXPECT_EQ(ObjectPool::CountSpawned(shot), 0);

    const Ref<Node> used = ObjectPool::Spawn(shot, {1, 0});
    EXPECT_EQ(Probe::TakeDiary(), "Shot.create Shot.enable ");
    EXPECT_EQ(used->Life(), 0);
    const Ref<Node> second = ObjectPool::Spawn(shot);
    ObjectPool::Recycle(used);
    EXPECT_EQ(&ObjectPool::Spawn(shot), used.get());
    const Ref<Node> third = ObjectPool::Spawn(shot, {3, 0});
    EXPECT_NE(third, used);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->Get<PoolLandmark>()->shownAt, Vec2(3, 0));
    // The list follows the latest spawn, so used, which went back and came out again, now stands
    // behind second.
    EXPECT_EQ(ObjectPool::GetSpawned(shot), (std::vector<Ref<Node>>{second, used, third}));

    // A template whose top node is hidden gives a hidden instance, as building it would.
    Probe::TakeDiary();
    EXPECT_FALSE(ObjectPool::Spawn(hidden).IsActiveSelf());
    EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST_F(Pool, AWorldRotationFacesAsTheNodeDoes) {
    const Node& tip = Build(R"(<node name="Body" angle="20" flipped="true">
        <node name="Arm" angle="35"><node name="Tip" angle="10" flipped="true"/></node></node>)")
                          .Child(0)
                          .Child(0);
    // Tip stands under two flips, which cancel out, and its parent Arm under one, so a mirrored
    // and an unmirrored case are both met.
    for (const Node* node : {&tip, static_cast<const Node*>(tip.Parent())}) {
        const Affine copy = ObjectPool::Spawn(coin, Vec2(0), Rotation::Of(*node)).WorldTransform();
        // Both axes are compared, because a missing flip can leave one of them right.
        EXPECT_LT(glm::distance(copy.x, node->WorldTransform().x), 1e-5f) << node->name;
        EXPECT_LT(glm::distance(copy.y, node->WorldTransform().y), 1e-5f) << node->name;
    }
}

TEST_F(Pool, WhatIsScheduledOnAnIdleInstanceDoesNotReachItsNextLife) {
    Probe& probe = ObjectPool::Spawn<Probe>(shot);
    ObjectPool::Recycle(probe);
    // Set up after Recycle, while the instance is idle, so clearing at recycling alone would not
    // be enough.
    probe.After("late", 0.1f, [] { ADD_FAILURE(); });
    Tween::MoveY(probe.node(), 5, 0.1f);

    // Brings back the same instance, the only one waiting; with another one the position check
    // would prove nothing.
    ObjectPool::Spawn(shot);
    Advance(0.2f);
    EXPECT_EQ(probe.node().position, Vec2(0));
}

TEST_F(Pool, IsMadeWhenFirstNeededAndDestroysWhatItNeverHandedOut) {
    // Defining the templates does not make a pool; the first Spawn does.
    EXPECT_FALSE(Scene::Root().Find("ObjectPool"));
    ObjectPool::Spawn(shot);
    EXPECT_TRUE(Scene::Root().Find("ObjectPool"));
    const Ref<Node> stranger = Scene::Create("Stranger");
    ObjectPool::Recycle(*stranger);
    Step();
    EXPECT_FALSE(stranger);
    EXPECT_EQ(ObjectPool::CountPooled(coin), 0);
}

}  // namespace
}  // namespace korvel
