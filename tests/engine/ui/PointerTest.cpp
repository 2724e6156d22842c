/*
 * Checks what fingers and the mouse do to controls: which nodes a point hits, when a press becomes
 * a click, how controls are shaded, and how pad buttons, toggles and swipes respond. Tests show
 * some nodes, then play pointer events at points measured from the middle of the screen. Clicks
 * are gathered as node names in one string, so that a missing, extra or misdirected click shows up
 * in the same comparison. A finger is told from another by the number passed with its events.
 */
#include "engine/ui/Pointer.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadButton.h"
#include "engine/ui/SwipeDetector.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/pointer/ScreenSurvey.h"
#include "support/UiTest.h"

namespace korvel {
namespace {

class PointerTest : public UiTest {
protected:
    void ShowButtons(const std::string& nodes) {
        Show(nodes);
        Scene::Root().ForEach([this](Node& node) {
            // Connected with the node as owner, so the connection, which holds a reference to the
            // node, ends with it.
            if (Button* button = node.Get<Button>())
                button->clicked.Connect(node, [this, &node] { clicks += node.name + " "; });
        });
    }

    // Names come from the topmost hit to the lowest.
    static std::string HitsAt(Vec2 point) {
        std::string names;
        for (const Node* node : Pointer::HitsAt(point)) names += node->name + " ";
        return names;
    }

    std::string clicks;
};

TEST_F(PointerTest, HitsFollowCanvasOrderClipsAndGroups) {
    Show(R"(
        <node name="Over"><Canvas order="1"/><node name="High" size="20 20"><Button/></node></node>
        <node name="Plate" size="400 400"><Blocker/>
          <node name="Window" size="100 100"><Clip/>
            <node name="Wide" size="300 50"><Button/></node>
          </node>
        </node>
        <node name="Decoration" size="400 400"><Image/></node>
        <node><Group blocksPointer="false"/><node name="Ghost" size="400 400"><Button/></node></node>
        <node name="Small" size="20 20" position="0 150" scale="2"><Button margin="5"/></node>)");

    // Over is first in the markup but wins by its canvas order. Decoration has no control and
    // Ghost's group lets the pointer through, so neither is hit.
    EXPECT_EQ(HitsAt({0, 0}), "High Wide Plate ");
    // Wide would reach 150 to the right, but its window clips it at 50.
    EXPECT_EQ(HitsAt({100, 0}), "Plate ");
    // Half of 20 plus a margin of 5 is 15, doubled by the scale to 30: the point at 28 is inside
    // and the one at 32 outside.
    EXPECT_EQ(HitsAt({28, 150}), "Small Plate ");
    EXPECT_EQ(HitsAt({32, 150}), "Plate ");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAButtonThatHearsThroughout) {
    ShowButtons(R"(<node name="Under" size="600 600"><Button/></node>
        <node name="Frame"><Group/><node name="Go" size="100 100"><Button/></node></node>)");
    // Pressed on Go and let go over Under: neither has had both halves of a click.
    Drag({0, 0}, {200, 0}, 2);
    Up({200, 0});

    Down({0, 0});
    // Disabling the button for a moment is enough to make it forget the press.
    At("Go").Restart();
    Up({0, 0});

    // A button that is switched off, by itself or by its group, still covers Under, which must not
    // get the tap instead.
    The<Button>("Go").interactable = false;
    Tap({0, 0});
    The<Button>("Go").interactable = true;
    The<Group>("Frame").interactable = false;
    Tap({0, 0});
    The<Group>("Frame").interactable = true;

    Down({0, 0});
    Input::Post(PointerEvent{PointerEvent::Phase::Cancel});
    Up({0, 0});
    EXPECT_EQ(clicks, "");

    Tap({0, 0});
    Down({0, 0});
    // The release finds Under where Go had been, but Under was never pressed. The one click in the
    // log is from the tap before.
    At("Go").Destroy();
    Step();
    Up({0, 0});
    EXPECT_EQ(clicks, "Go ");
}

TEST_F(PointerTest, ADialogOpenedByOneFingerStopsTheOther) {
    ShowButtons(R"(
        <node name="Open" size="100 100" position="-200 0"><Button onClick="Dialog.Show"/></node>
        <node name="Buy" size="100 100" position="200 0"><Button/></node>
        <node name="Dialog" active="false" stretch="both"><Blocker/></node>)");
    Down({-200, 0}, 1);
    Down({200, 0}, 2);
    // This opens the dialog above Buy while the second finger is still down there, so that
    // finger's release no longer counts.
    Up({-200, 0}, 1);
    Up({200, 0}, 2);
    Tap({200, 0});
    EXPECT_EQ(clicks, "Open ");
}

TEST_F(PointerTest, WiredClicksWaitForTheHookUnlessImmediate) {
    Show(R"(<node name="Slow" size="100 100"><Button onClick="Slow.Hide"/></node>
        <node name="Quick" size="50 50"><Button onClick="Quick.Hide" immediate="true"/></node>)");
    // Keeps the click beyond the tap, so that the test can decide when it takes effect.
    Action held;
    Pointer::Current().clickHook = [&](Button&, Action click) { held = std::move(click); };
    // Quick lies on top and does not go through the hook. It hides itself at once, so the second
    // tap at the same point reaches Slow.
    Tap({0, 0});
    EXPECT_FALSE(At("Quick").IsActive());
    Tap({0, 0});
    EXPECT_TRUE(At("Slow").IsActive());
    held();
    EXPECT_FALSE(At("Slow").IsActive());
}

TEST_F(PointerTest, AControlShadesItsOwnWidgetsOnly) {
    Show(R"(<node name="Card" size="200 200"><Button/>
          <node name="Icon" size="20 20"><Image/></node>
          <node name="Inner" size="20 20" position="80 80"><Image/><Button/></node>
        </node>)");
    // A reference, so that the checks below read the present state and not a copy.
    const ControlState& icon = The<Image>("Icon").state;
    Tap({0, 0});
    EXPECT_EQ(icon, ControlState::Normal) << "a finger leaves no hover";
    Move({0, 0});
    EXPECT_EQ(icon, ControlState::Hovered);
    Down({0, 0});
    EXPECT_EQ(icon, ControlState::Pressed);
    // Shading follows this field in the next frame, hence the Step. Inner is unaffected throughout
    // because it has a button of its own.
    The<Button>("Card").interactable = false;
    Step();
    EXPECT_EQ(icon, ControlState::Disabled);
    EXPECT_EQ(The<Image>("Inner").state, ControlState::Normal);
}

TEST_F(PointerTest, TheSurveyTellsWhatATapWouldComeTo) {
    Show(R"(
        <node name="Live" size="80 80"><Button/><node name="Label" size="40 20"/></node>
        <node name="Dead" size="80 80" position="100 0"><Button interactable="false"/></node>
        <node name="Behind" size="80 80" position="200 0"><Button/></node>
        <node size="90 90" position="200 0"><Blocker/><node name="Caption"/></node>
        <node name="Faded" size="80 80" position="300 0"><Group alpha="0"/><Button/></node>
        <node name="Off" size="80 80" active="false"><Button/></node>
        <node size="80 80" position="0 200"><Clip/>
          <node name="Scrolled" size="80 80" position="0 100"><Button/></node>
          <node name="Peeping" size="80 80" position="0 -70"><Button/></node>
        </node>)");
    // Label is tappable because a tap on it goes to the button around it, while Caption has merely
    // a blocker there. Scrolled lies from 60 to 140, outside a clip that ends at 40. Peeping spans
    // -110 to -30, which leaves a strip of 10 in view.
    const std::pair<const char*, Reach> cases[] = {
        {"Live", Reach::tappable},  {"Label", Reach::tappable},  {"Dead", Reach::disabled},
        {"Behind", Reach::covered}, {"Caption", Reach::inert},   {"Faded", Reach::hidden},
        {"Off", Reach::hidden},     {"Scrolled", Reach::hidden}, {"Peeping", Reach::tappable},
    };
    const ScreenSurvey survey;
    for (const auto& [name, reach] : cases)
        EXPECT_EQ(NameOf(survey.ReachOf(At(name))), NameOf(reach)) << name;
}

TEST_F(PointerTest, PadButtonsFollowEachFinger) {
    Show(R"(<node name="Left" size="90 90" position="-300 0"><PadButton button="Left"/></node>
        <node name="Right" size="90 90" position="-200 0"><Image/><PadButton button="Right"/></node>
        <node name="Attack" size="90 90" position="300 0"><PadButton button="Attack"/></node>)");
    Down({-300, 0}, 1);
    EXPECT_TRUE(Input::WentDown("Left"));
    Down({300, 0}, 2);
    Down({310, 0}, 3);
    // The first finger slides from one button to the other without lifting. Attack stays held
    // because the third finger is still on it.
    Move({-200, 0}, 1);
    Up({300, 0}, 2);
    EXPECT_FALSE(Input::Held("Left"));
    EXPECT_TRUE(Input::Held("Right"));
    EXPECT_TRUE(Input::Held("Attack"));

    At("Attack").SetActive(false);
    // The finger still rests on Right, but a button that is switched off lets go.
    The<PadButton>("Right").interactable = false;
    Step();
    EXPECT_FALSE(Input::Held("Attack"));
    EXPECT_FALSE(Input::Held("Right"));

    Input::Press("Right");
    Up({-200, 0}, 1);
    EXPECT_FALSE(Input::Held("Right")) << "its key is dead with it";
    // Clears the key, so that the press below is a new one.
    Input::Release("Right");

    The<PadButton>("Right").interactable = true;
    Step();
    Input::Press("Right");
    Step();
    EXPECT_EQ(The<Image>("Right").state, ControlState::Pressed) << "its key is held";
}

TEST_F(PointerTest, OneRadioToggleIsOnAtATime) {
    Show(R"(
        <node name="A" size="90 90"><Toggle radio="true" isOn="true" whenOn="Mark"/>
          <node name="Mark"/>
        </node>
        <node name="B" size="90 90" position="100 0"><Toggle radio="true"/></node>
        <node name="Free" size="90 90" position="200 0"><Toggle/></node>)");
    int changes = 0;
    The<Toggle>("B").changed.Connect(At("B"), [&](bool) { ++changes; });
    // Tapping Free leaves the radio toggles alone. The first tap on B turns A off, and the second
    // must neither turn B off nor report a change.
    for (const float x : {200, 100, 100}) Tap({x, 0});
    EXPECT_FALSE(At("Mark").IsActive());
    EXPECT_TRUE(The<Toggle>("B").IsOn());
    EXPECT_TRUE(The<Toggle>("Free").IsOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(PointerTest, APressGivesOneSwipeAtMost) {
    Show("<node name='Map'><SwipeDetector/></node>");
    std::vector<Swipe> swipes;
    The<SwipeDetector>("Map").swiped.Connect(At("Map"), [&](Swipe s) { swipes.push_back(s); });
    // The first drag is long but gives a single swipe. The second is too short at 40, the third is
    // diagonal, and the last two show that 60 is enough.
    for (const Vec2 to : {Vec2(-300, 20), Vec2(40, 0), Vec2(200, 200), Vec2(0, 60), Vec2(60, 0)}) {
        Drag({0, 0}, to, 10);
        Up(to);
    }
    EXPECT_EQ(swipes, (std::vector{Swipe::Left, Swipe::Up, Swipe::Right}));
}

}  // namespace
}  // namespace korvel
