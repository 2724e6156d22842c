/*
 * Checks what an animated figure sends, switches and shows while clips run on its tracks: events,
 * hit boxes, effects and bone angles. The fixture writes the started, completed and event signals
 * into one string in the order they arrive, so a test plays or queues clips, advances time and
 * compares what was heard. Through On a test can also act from inside a signal, in the middle of a
 * frame. Taking the string empties it, so an expectation covers only what came since the last one.
 */
#include <gmock/gmock.h>

#include "engine/animation/FigureTest.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"

namespace korvel {
namespace {

using testing::HasSubstr;

// The box of "slash" is on from 0.12 to 0.14 s, so at 10 frames a second no frame ends inside that
// window. One key may send two events, as "start cry" does, and an empty hitBox switches the box
// off.
const std::string clips = R"(
    <clip name="idle" length="1"><key at="0" arm="10" hips="5"/></clip>
    <clip name="slash" length="0.4" ease="linear">
      <key at="0" arm="0" event="begin"/>
      <key at="0.12" event="start cry" hitBox="Slash"/>
      <key at="0.14" event="end" hitBox=""/>
      <key at="0.4" arm="80" event="last"/>
    </clip>
    <clip name="kick" length="0.5"><key at="0" hitBox="Kick" effect="Spark"/></clip>
    <clip name="tick" length="0.03"><key at="0.01" event="tick"/></clip>
    <clip name="wave" length="0.3"><key at="0" arm="-90"/></clip>
    <clip name="drill" length="0.2">
      <key at="0" hitBox="Slash"/><key at="0.2" hitBox=""/>
    </clip>)";

class Counter : public Component {
public:
    int enables = 0;
    int hits = 0;

private:
    void OnEnable() override { ++enables; }
    void OnTriggerEnter(Collider&) override { ++hits; }
};

class AnimatedFigureTest : public FigureTest {
protected:
    AnimatedFigureTest() {
        figure.started.Connect(node, [this](const std::string& clip) { Note(clip + "+"); });
        figure.completed.Connect(node, [this](const std::string& clip) { Note(clip + "."); });
        figure.event.Connect(node, [this](const std::string& clip, const std::string& name) {
            Note(clip + ":" + name);
        });
    }

    void Note(const std::string& what) {
        heard += (heard.empty() ? "" : " ") + what;
        // The reaction is swapped for an empty one before it runs, so it fires once, even if it
        // plays the same clip and the same words come round again.
        if (what == trigger) std::exchange(reaction, [] {})();
    }

    void On(std::string what, Action action) {
        trigger = std::move(what);
        reaction = std::move(action);
    }

    std::string TakeHeard() { return std::exchange(heard, {}); }
    bool IsOn(std::string_view child) const { return node.Find(child)->IsActiveSelf(); }

    // Must stand before node, which is taken from it: members are built in the order they are
    // declared.
    AnimatedFigure& figure = Show(clips);
    Node& node = figure.node();

private:
    std::string heard;
    std::string trigger;
    Action reaction;
};

TEST_F(AnimatedFigureTest, TellsOfEveryKeyOnceAtAnyFrameRate) {
    for (const double rate : {10, 30, 60, 144}) {
        fps = rate;
        figure.Play(0, "slash", false);
        EXPECT_EQ(TakeHeard(), "slash+");
        Advance(1);
        EXPECT_EQ(TakeHeard(), "slash:begin slash:start slash:cry slash:end slash:last slash.");
        EXPECT_EQ(figure.CurrentClip(), "slash");
        EXPECT_NEAR(AngleOfBone(figure, "arm"), 80, 0.01);
    }
}

TEST_F(AnimatedFigureTest, LoopCompletesEachPassOfALongFrame) {
    fps = 10;
    figure.Play(0, "tick", true);
    Step();
    // The frame of 0.1 s holds three passes of 0.03 s and the first 0.01 s of a fourth, so a
    // fourth tick is heard without its completion.
    EXPECT_EQ(TakeHeard(), "tick+ tick:tick tick. tick:tick tick. tick:tick tick. tick:tick");
}

TEST_F(AnimatedFigureTest, HandlerThatReplacesTheClipSilencesTheRestOfIt) {
    fps = 10;
    On("slash:start", [&] { figure.Play(0, "idle", false); });
    figure.Play(0, "slash", false);
    Advance(0.8f);
    // The key that sends "start" also holds "cry" and the box, yet neither comes once the handler
    // has brought in "idle".
    EXPECT_EQ(TakeHeard(), "slash+ slash:begin slash:start idle+");
    EXPECT_FALSE(IsOn("Slash"));

    On("slash:last", [&] { figure.ClearTracks(); });
    figure.Play(0, "slash", false);
    Advance(0.8f);
    // "last" is sent at the very end of the clip, where its completion would come next; clearing
    // the tracks holds that back.
    EXPECT_THAT(TakeHeard(), testing::EndsWith("slash:last"));
    EXPECT_EQ(figure.CurrentClip(), "");
}

TEST_F(AnimatedFigureTest, HandlerThatReplaysAtTimeZeroDoesNotHangTheFrame) {
    figure.event.Connect(node, [&](auto&, auto&) { figure.Play(0, "slash", false); });
    figure.Play(0, "slash", false);
    Step(2);
    // Every replay has a key at time zero. It waits for the next step, so two steps give two
    // rounds rather than an endless one.
    EXPECT_EQ(TakeHeard(), "slash+ slash:begin slash+ slash:begin slash+");
}

TEST_F(AnimatedFigureTest, HiddenFigureGoesOnLaterButARecycledOneDoesNot) {
    On("slash:start", [&] { node.SetActive(false); });
    figure.Play(0, "slash", false);
    Advance(1);
    EXPECT_EQ(TakeHeard(), "slash+ slash:begin slash:start");
    EXPECT_FALSE(IsOn("Slash"));
    node.SetActive(true);
    Advance(1);
    // "cry" shared its key with "start" and was dropped by the hiding; the later keys come once
    // the figure is shown again.
    EXPECT_EQ(TakeHeard(), "slash:end slash:last slash.");

    On("slash:start", [&] {
        node.SetActive(false);
        // Ending the life in between makes the same hiding and showing final: neither the rest of
        // "slash" nor the queued "idle" follows.
        node.EndLife();
        node.SetActive(true);
    });
    figure.Play(0, "slash", false);
    figure.Queue(0, "idle", true);
    Advance(1);
    EXPECT_EQ(TakeHeard(), "slash+ slash:begin slash:start");
}

TEST_F(AnimatedFigureTest, QueueWaitsForTheEndOfAPassAndIsDroppedByPlay) {
    figure.Queue(0, "wave", true);
    // The empty name is a gap that announces nothing. The looping "wave" before it gives way after
    // one pass, as something is queued.
    figure.Queue(0, "", false, 0.1f);
    figure.Queue(0, "kick", false);
    Advance(1.5f);
    EXPECT_EQ(TakeHeard(), "wave+ wave. kick+ kick.");

    figure.Play(0, "wave", false);
    figure.Queue(0, "kick", false);
    On("wave.", [&] { figure.Play(0, "idle", false); });
    Advance(2);
    EXPECT_EQ(TakeHeard(), "wave+ wave. idle+ idle.");
}

TEST_F(AnimatedFigureTest, BoxHitsOnceEvenWhenAFrameJumpsOverItsWindow) {
    Node& slash = *node.Find("Slash");
    Node& target = Scene::Create("Target");
    // Both boxes sit at the origin, so the target is touched whenever the Slash node is on.
    slash.Add<Box>();
    target.Add<Box>();
    const Counter& counter = target.Add<Counter>();
    for (const double rate : {10, 60, 144}) {
        fps = rate;
        const int before = counter.hits;
        figure.Play(0, "slash", false);
        Advance(0.6f);
        EXPECT_EQ(counter.hits - before, 1) << rate;
        EXPECT_FALSE(IsOn("Slash"));

        figure.Play(0, "drill", true);
        Advance(0.6f);
        figure.ClearTracks();
        // "drill" keeps its box on for the whole pass of 0.2 s. Three passes in 0.6 s must count
        // as three separate hits, which with the one from "slash" makes 4.
        EXPECT_EQ(counter.hits - before, 4) << rate;
    }
}

TEST_F(AnimatedFigureTest, OnlyKeyedBoxesGoOffWithTheClip) {
    const Counter& spark = node.Find("Spark")->Add<Counter>();
    node.Find("Slash")->SetActive(true);
    // Disabling the figure comes last because nothing enables it again for a further round.
    const std::vector<Action> endings{[&] { figure.Play(0, "idle", true, 0.2f); },
                                      [&] { figure.PlayEmpty(0); }, [&] { figure.ClearTracks(); },
                                      [&] { figure.SetEnabled(false); }};
    for (const Action& end : endings) {
        figure.Play(0, "kick", false);
        Step(2);
        EXPECT_TRUE(IsOn("Kick"));
        end();
        // There is no step between the ending and this check: the box goes off at once, even when
        // the next clip mixes in over 0.2 s.
        EXPECT_FALSE(IsOn("Kick"));
    }
    EXPECT_TRUE(IsOn("Slash"));
    // The effect starts anew with each of the four plays, while Slash, switched on by hand and not
    // keyed in "kick", is left alone.
    EXPECT_EQ(spark.enables, 4);
}

TEST_F(AnimatedFigureTest, BoxThatCodeSwitchedOffStaysOff) {
    figure.Play(0, "kick", false);
    Step();
    node.Find("Kick")->SetActive(false);
    // The clip switches the box when it passes the key, not in every frame, so it doesn't undo
    // what other code did.
    Step(5);
    EXPECT_FALSE(IsOn("Kick"));
}

TEST_F(AnimatedFigureTest, SecondTrackTakesOnlyItsBonesAndGivesThemBack) {
    figure.Play(0, "idle", true);
    figure.Play(1, "wave", false);
    Advance(0.2f);
    EXPECT_NEAR(AngleOfBone(figure, "hips"), 5, 0.01);
    // The arm hangs from the hips, so its angle includes theirs: 5 - 90 = -85 under "wave", and 5
    // + 10 = 15 once "idle" has the arm back.
    EXPECT_NEAR(AngleOfBone(figure, "arm"), -85, 0.01);
    Advance(0.4f);
    EXPECT_EQ(TakeHeard(), "idle+ wave+ wave.");
    EXPECT_NEAR(AngleOfBone(figure, "arm"), 15, 0.01);
}

TEST_F(AnimatedFigureTest, SecondTrackMixesInFromThePoseBeneathAsItIsNow) {
    // The second track has shown nothing for a while, and the slash has turned the arm since.
    figure.Play(0, "slash", false);
    Advance(0.2f);
    const float beneath = AngleOfBone(figure, "arm");
    EXPECT_NEAR(beneath, 40, 1);
    figure.Play(1, "wave", false, 0.2f);
    // A mix of 0.2 s must begin at the angle the first track shows now, about 40, or the arm would
    // jump.
    EXPECT_NEAR(AngleOfBone(figure, "arm"), beneath, 0.01);
    Advance(0.3f);
    EXPECT_NEAR(AngleOfBone(figure, "arm"), -90, 0.01);
}

TEST_F(AnimatedFigureTest, ItsOwnClipShowsAtOnceAndYieldsToOneJustGiven) {
    AnimatedFigure& other = Show(clips, R"(clip="wave")");
    EXPECT_NEAR(AngleOfBone(other, "arm"), -90, 0.01);
    other.node().SetActive(false);
    // A clip given while the figure is hidden outlives the showing; only a restart returns to the
    // clip from the attribute.
    other.Play(0, "idle", true);
    other.node().SetActive(true);
    EXPECT_EQ(other.CurrentClip(), "idle");
    other.node().Restart();
    EXPECT_EQ(other.CurrentClip(), "wave");
}

TEST_F(AnimatedFigureTest, FollowsTheTimeScaleUnlessUnscaled) {
    Time::SetScale(0);
    figure.Play(0, "slash", false);
    Advance(1);
    EXPECT_EQ(TakeHeard(), "slash+");
    figure.unscaled = true;
    figure.timeScale = 0.5f;
    Advance(0.4f);
    // Game time stands still, but the figure runs at half of real time: 0.4 s become 0.2 s of the
    // clip, half of the way to 80.
    EXPECT_NEAR(AngleOfBone(figure, "arm"), 40, 0.1);
}

TEST_F(AnimatedFigureTest, UnknownClipIsAnErrorThatChangesNothing) {
    figure.Play(0, "idle", true);
    figure.Play(0, "dance", true);
    EXPECT_THAT(TakeErrors(), HasSubstr("no clip \"dance\""));
    EXPECT_EQ(figure.CurrentClip(), "idle");
}

TEST_F(AnimatedFigureTest, MissingKeyedNodeIsAProblemOnlyWhereKeysCount) {
    EXPECT_EQ(figure.Problem(), "");
    node.Find("Spark")->name = "Other";
    EXPECT_THAT(figure.Problem(), HasSubstr("\"Spark\""));

    // Under a canvas hit boxes and effects aren't switched, so a missing node is no problem there,
    // and Kick stays off below.
    node.SetParent(&Build("<node><Canvas/></node>"));
    EXPECT_EQ(figure.Problem(), "");
    figure.Play(0, "kick", false);
    Step(2);
    EXPECT_FALSE(IsOn("Kick"));
}

}  // namespace
}  // namespace korvel
