/*
 * Checks the order in which nodes and components get their callbacks as they are shown, hidden,
 * restarted, destroyed and swapped with their scene. Tests build nodes from markup, change them,
 * move frames on with Step and compare a text log with the expected order. Probe's diary and
 * Ticker's log outlive a single node, so they are emptied before the part that a test measures.
 * The last test instead checks how a flipped node places its child and moves.
 */
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvel {
namespace {

/// Writes "name.update ", "name.late " and "name.away " into a log, as it is called.
class Ticker : public Component {
public:
    // Static, so that Tickers and LateTickers on different nodes write into one string and their
    // relative order shows.
    static inline std::string log;

private:
    void Update() override { log += node().name + ".update "; }
    void LateUpdate() override { log += node().name + ".late "; }
    void OnBackground(bool away) override {
        if (away) log += node().name + ".away ";
    }
};

class LateTicker : public Component {
    void LateUpdate() override { Ticker::log += node().name + ".late "; }
};

/// Has nothing to do in either.
class Idler : public Component {};

REGISTER_COMPONENT(Ticker);
REGISTER_COMPONENT(LateTicker);
REGISTER_COMPONENT(Idler);

class LifeCycle : public EngineTest {
protected:
    // Taking the diary also empties it, so entries from an earlier test cannot turn up in this
    // one.
    LifeCycle() { Probe::TakeDiary(); }

    // Built hidden, so no callback has run when a test receives it; the test chooses the moment of
    // activation.
    Node& HiddenPair() {
        return Build(
            R"(<node name="a" active="false"><Probe other="b"/><node name="b"><Probe/></node></node>)");
    }
};

TEST_F(LifeCycle, ActivationIsSynchronousAndStartComesLater) {
    Node& a = HiddenPair();
    EXPECT_EQ(a.Get<Probe>()->other, a.Find("b")) << "references are filled before any callback";
    EXPECT_EQ(Probe::TakeDiary(), "");

    a.SetActive(true);
    // The second call changes nothing, which is why the diary has one create and one enable per
    // node.
    a.SetActive(true);
    EXPECT_EQ(Probe::TakeDiary(), "a.create b.create a.enable b.enable ");
    Step(2);
    EXPECT_EQ(Probe::TakeDiary(), "a.start b.start ");
    EXPECT_EQ(a.Get<Probe>()->updates, 2);

    // A restart disables and enables at once but neither creates nor starts again.
    a.Restart();
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "a.disable b.disable a.enable b.enable ");
    EXPECT_EQ(a.Get<Probe>()->updates, 3) << "enabling again must not list it twice";
}

TEST_F(LifeCycle, ShowingAndHidingInOneFrameGivesNoStart) {
    Node& a = HiddenPair();
    // On a hidden node a restart merely shows it, hence no disable comes first.
    a.Restart();
    a.SetActive(false);
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "a.create b.create a.enable b.enable a.disable b.disable ");
}

TEST_F(LifeCycle, ACallbackMayHideItsOwnNode) {
    Node& a = HiddenPair();
    // Both nodes are created before either is enabled. Hiding a in its own callback therefore
    // comes before b's turn, and b gets neither enable nor disable.
    a.Get<Probe>()->onEnable = [&] { a.SetActive(false); };
    a.SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "a.create b.create a.enable a.disable ");
    EXPECT_FALSE(a.Find("b")->IsActive());
}

TEST_F(LifeCycle, DestroyingWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    const Ref<Node> a = HiddenPair();
    const Ref<Probe> probe = a->Find("b")->Get<Probe>();
    int calls = 0;
    const auto callback = Guard(*probe, [&] { ++calls; });
    Signal<> signal;
    signal.Connect(*probe, [&] { ++calls; });
    a->SetActive(true);
    // Tries to bring the node back while it is being destroyed; the diary below must show no
    // second enable.
    probe->onDisable = [&] { a->Restart(); };
    Step();
    Probe::TakeDiary();

    a->Destroy();
    // The node still lives until the frame ends, so both the guarded callback and the signal get
    // through: 1 + 1 = 2.
    callback();
    signal.Emit();
    EXPECT_EQ(calls, 2);
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a || probe);
    callback();
    signal.Emit();
    EXPECT_EQ(calls, 2);
}

TEST_F(LifeCycle, ARemovedComponentLeavesItsNodeAlone) {
    Node& a = HiddenPair();
    a.SetActive(true);
    Step();
    Probe::TakeDiary();
    a.Get<Probe>()->Remove();
    Step();
    EXPECT_EQ(Probe::TakeDiary(), "a.disable a.destroy ");
    EXPECT_EQ(a.Get<Probe>(), nullptr);
}

TEST_F(LifeCycle, ASceneIsDisabledWholeBeforeAnyOfItIsDestroyed) {
    Define("scenes/One", R"(<scene><node name="a"><Probe/></node><node name="b"><Probe/></node>
                                   <node name="kept"><Probe/></node></scene>)");
    Define("scenes/Two", R"(<scene><node name="c"><Probe/></node></scene>)");
    Scene::Load("One");
    // Load only asks for the scene; its nodes appear in the next Step.
    EXPECT_EQ(Probe::TakeDiary(), "");
    Step();
    EXPECT_EQ(
        Probe::TakeDiary(),
        "a.create b.create kept.create a.enable b.enable kept.enable a.start b.start kept.start ");

    Scene::KeepAcrossScenes(*Scene::Root().Find("kept"));
    Scene::Load("Two");
    Step();
    EXPECT_EQ(Probe::TakeDiary(),
              "a.disable b.disable a.destroy b.destroy c.create c.enable c.start ");

    // The current scene goes first and the kept nodes after it, each group disabled before it is
    // destroyed.
    engine.reset();
    EXPECT_EQ(Probe::TakeDiary(), "c.disable c.destroy kept.disable kept.destroy ");
}

TEST_F(LifeCycle, UpdatesGoInTheOrderOfEnablingPastThoseWithNothingToDo) {
    Node& root = Build(R"(<node name="root"><node name="a"><Ticker/></node>
        <node name="b"><Idler/><LateTicker/></node><node name="c"><Idler/><Ticker/></node></node>)");
    Node& a = *root.Find("a");
    Ticker::log.clear();
    Step(2);
    // Both updates come before the three late updates in each frame. The b node has no Update of
    // its own, and Idlers leave no trace.
    EXPECT_EQ(Ticker::log,
              "a.update c.update a.late b.late c.late a.update c.update a.late b.late "
              "c.late ");

    // Enabled again after the frame, it goes to the end; within the frame it keeps its place.
    a.Restart();
    Ticker::log.clear();
    Step();
    EXPECT_EQ(Ticker::log, "a.update c.update a.late b.late c.late ");
    // A whole frame passes while it is hidden, so a loses its place and comes back behind c and b.
    a.SetActive(false);
    Step();
    a.SetActive(true);
    Ticker::log.clear();
    Step();
    EXPECT_EQ(Ticker::log, "c.update a.update b.late c.late a.late ");

    // The place that it left is no longer its own, however long that stays in a list.
    Ticker::log.clear();
    Scene::Current().NotifyBackground(true);
    EXPECT_EQ(Ticker::log, "c.away a.away ");
}

TEST_F(LifeCycle, FacingMirrorsChildrenMovesAndAngles) {
    Node& a = Build(
        R"(<node position="10 0" flipped="true" angle="90" scale="2"><node name="b" position="1 1"/></node>)");
    // Scale turns (1, 1) into (2, 2), a quarter turn counterclockwise gives (-2, 2), and mirroring
    // last gives (2, 2), added to (10, 0).
    EXPECT_LT(glm::distance(a.Find("b")->WorldPosition(), Vec2(12, 2)), 1e-5f);
    a.angle = 0;
    a.Translate({1, 0});
    // A step forward goes left for a flipped node, 10 - 1, and is not multiplied by the scale of
    // 2.
    EXPECT_EQ(a.position, Vec2(9, 0));
}

}  // namespace
}  // namespace korvel
