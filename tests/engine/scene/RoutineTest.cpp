/*
 * Checks when coroutines and named timers run, and what ends them. The fixture has one node with a
 * Probe that owns the routines, and these report through the shared count. Tests run a routine,
 * move time on by frames or seconds, then compare the count with the number of passes that fit
 * into that time.
 */
#include "engine/base/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvel {
namespace {

class Routines : public EngineTest {
protected:
    // Counts before it waits, so the first pass happens inside Run itself. It has no end of its
    // own.
    Routine Count(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    Routine HideThenGoOn() {
        const auto local = std::make_shared<int>(7);
        // The weak pointer expires when the routine's locals are destroyed, which shows that its
        // frame was freed.
        watched = local;
        co_await NextFrame();
        node.SetActive(false);
        count = *local;
        // Showing the node again must not save the routine: it ends at the next wait and never
        // reaches the -1.
        node.SetActive(true);
        co_await NextFrame();
        count = -1;
    }

    Routine Twice(float seconds) {
        co_await Once(seconds);
        co_await Once(seconds);
        count += 10;
    }

    Routine Once(float seconds) {
        co_await Seconds(seconds);
        ++count;
    }

    // Must stay above owner, whose initializer uses it; members are initialized in the order of
    // declaration.
    Node& node = Scene::Create("owner");
    Probe& owner = node.Add<Probe>();
    std::weak_ptr<int> watched;
    int count = 0;
};

TEST_F(Routines, RunAtOnceAndEndWithTheirNodeButNotWithTheirComponent) {
    const RoutineHandle handle = owner.Run(Count(NextFrame()));
    EXPECT_EQ(count, 1);
    owner.SetEnabled(false);
    Step(2);
    EXPECT_EQ(count, 3);

    node.SetActive(false);
    // Run on a hidden node does not make even the first pass, so the count stays at 3.
    owner.Run(Count(NextFrame()));
    node.SetActive(true);
    Step(2);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatHidesItsOwnNodeFinishesItsStepAndThenEnds) {
    owner.Run(HideThenGoOn());
    Step(3);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Routines, AwaitOneAnotherAndAreReplacedWhole) {
    RoutineHandle slot;
    owner.Rerun(slot, Twice(0.5f));
    Advance(0.75f);
    // The first run has counted once and is a quarter second into its second wait. Were that inner
    // routine to survive, it would count during the 59 frames. The new run counts at frames 30 and
    // 60, then adds 10: 1 + 1 + 1 + 10 = 13.
    owner.Rerun(slot, Twice(0.5f));
    Step(59);
    EXPECT_EQ(count, 2);
    Step();
    EXPECT_EQ(count, 13);
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(Routines, EachKindOfWaitKeepsItsOwnTime) {
    struct Case {
        Wait wait;
        float scale;
        int passesInASecond;
    };
    for (const Case& test : {Case{Seconds(0.25f), 1, 4}, Case{Seconds(0.25f), 0.5f, 2},
                             Case{Seconds(0.25f), 0, 0}, Case{RealSeconds(0.25f), 0, 4},
                             Case{NextFrame(), 0, 60}, Case{NextPhysicsStep(), 0.2f, 50},
                             Case{Until([] { return Time::Frame() % 10 == 0; }), 1, 6}}) {
        Time::SetScale(test.scale);
        // Makes up for the pass that runs at once, leaving the passes that followed a wait.
        count = -1;
        const RoutineHandle handle = owner.Run(Count(test.wait));
        Advance(1);
        handle.Stop();
        EXPECT_EQ(count, test.passesInASecond);
    }
}

TEST_F(Routines, TimersOutlastHidingButNotCancellingOrALife) {
    // Ticks at 0.5, 0.75 and 1 second, which with the single 100 makes 103.
    owner.Every("tick", 0.5f, 0.25f, [&] { ++count; });
    owner.After("once", 0.5f, [&] { count += 100; });
    owner.After("cancelled", 0.5f, [&] { count += 1000; });
    owner.CancelTimer("cancelled");
    node.SetActive(false);
    Advance(1);
    EXPECT_EQ(count, 103);
    EXPECT_FALSE(owner.HasTimer("once"));

    const LifeRef<Probe> thisLife = owner;
    node.EndLife();
    Advance(1);
    EXPECT_EQ(count, 103);
    EXPECT_FALSE(thisLife);
}

TEST_F(Routines, AConditionMayHideTheNodeThatWaitsForIt) {
    owner.Run(Count(Until([this] {
        // The condition comes true, yet hiding the node has already ended the routine, so there is
        // no second pass.
        node.SetActive(false);
        return true;
    })));
    Step(2);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, AFastTimerTicksAsOftenAtAnyFrameRate) {
    // At 20 frames a second a frame lasts 0.05 seconds, or two and a half ticks, so one frame must
    // be able to tick more than once.
    for (const int rate : {20, 60, 144}) {
        fps = rate;
        count = 0;
        owner.Every("tick", 0.02f, 0.02f, [&] { ++count; });
        Advance(1);
        owner.CancelTimers();
        EXPECT_EQ(count, 50) << rate;
    }
}

}  // namespace
}  // namespace korvel
