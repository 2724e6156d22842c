/*
 * Checks how markup becomes a tree of nodes: styles and their overlays, references by name,
 * anchors, calls written as text, and error messages. Tests define named trees, build one that
 * uses them and look at the nodes that result. Caller is a component made for these tests, whose
 * field holds a call and whose operation can be the target of one.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneCall.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace korvel {
namespace {

class Caller : public Component {
public:
    void Fields(FieldVisitor& field) override { field("call", call); }
    void Operations(OperationVisitor& operation) override {
        // The argument is written as text in the markup and arrives here as an int.
        operation("Add", [this](int amount) { sum += amount; });
    }

    SceneCall call;
    int sum = 0;
};

REGISTER_COMPONENT(Caller);

using Trees = EngineTest;

TEST_F(Trees, AStyleIsCopiedAndThenOverlaid) {
    // The fancy style names plain by a path relative to its own file, so a chain of two styles
    // lies under the node built below.
    Define("kit/styles", R"(<styles>
        <node name="plain" size="10 20" tag="plain">
          <Probe number="1" other="Label"/>
          <node name="Face"><node name="Label"><Probe number="2"/></node></node>
        </node>
        <node name="fancy" use="./styles/plain" tag="fancy"/>
      </styles>)");
    // A component of the same type is overlaid, not added, and keeps fields that are not given
    // again. Label is found by name even though the style has it deeper, inside Face.
    Node& button = Build(R"(<node name="Buy" use="kit/styles/fancy">
        <Probe number="3"/>
        <node name="Label"><Probe number="4"/></node>
        <node name="Extra"/><node name="Extra"/>
      </node>)");

    EXPECT_EQ(button.tag, "fancy");
    EXPECT_EQ(button.size, Vec2(10, 20));
    EXPECT_EQ(button.Components().size(), 1u);
    EXPECT_EQ(button.Get<Probe>()->number, 3);
    // The reference was written in the style but points into this copy.
    EXPECT_EQ(button.Get<Probe>()->other->Path(), "Buy/Face/Label");
    EXPECT_EQ(button.Find("Label")->Get<Probe>()->number, 4);
    // Face from the style and both Extras: two new nodes of one name are not merged with each
    // other.
    EXPECT_EQ(button.ChildCount(), 3);
}

TEST_F(Trees, AComponentTakesOverTheFieldsOfTheOneItExtends) {
    Define("base", R"(<node><Family number="7" other="Label"/><node name="Label"/></node>)");
    // Probe takes the place of Family, keeps its reference to Label and overrides 7 with 8.
    Define("member", R"(<node use="base"><Probe extends="Family" number="8"/></node>)");
    Node& built = Build(R"(<node use="member"/>)");

    ASSERT_EQ(built.Components().size(), 1u);
    EXPECT_EQ(built.Get<Probe>()->number, 8);
    EXPECT_EQ(built.Get<Probe>()->other->name, "Label");
}

TEST_F(Trees, TheNearestNodeOfANameIsMeant) {
    Node& root = Build(R"(<node name="root">
        <node name="Left"><node name="Label"/></node>
        <node name="Right"><node name="Box"><node name="Label"/></node><node name="From"/></node>
      </node>)");
    Node& from = *root.Find("From");
    // Left comes first in the tree, but the Label in Right is nearer, as Right is From's own
    // parent.
    EXPECT_EQ(from.Resolve("Label")->Path(), "root/Right/Box/Label");
    EXPECT_EQ(from.Resolve("Left/Label")->Path(), "root/Left/Label");
    EXPECT_EQ(from.Resolve("root"), &root);
    // Both names exist, but Box is not inside Left.
    EXPECT_EQ(from.Resolve("Left/Box"), nullptr);
}

TEST_F(Trees, AnchorsAndStretchFollowTheParent) {
    Node& root = Build(R"(<node size="200 100"><node name="Inset" stretch="both" size="-20 -20">
        <node name="Corner" anchor="top-right" position="-5 -5" size="10 10"/></node></node>)");
    const Node& corner = *root.Find("Corner");
    // Inset is 180 by 80, so its top right corner is (90, 40). Moved by -5 that is (85, 35), where
    // Corner has its own top right; its lower left is 10 less each way.
    EXPECT_EQ(corner.WorldTransform().Point(corner.LocalRect().min), Vec2(75, 25));
}

TEST_F(Trees, CallsReachOperationsOfHiddenNodes) {
    // The delimiter x is needed because the text contains a bracket followed by a quote, which
    // would end a plain raw string.
    Node& root = Build(R"x(<node><Caller call="Shop.Add(2) Shop.Show Shop.Add(3)"/>
                           <node name="Shop" active="false"><Caller/></node></node>)x");
    root.Get<Caller>()->call();
    EXPECT_TRUE(root.Find("Shop")->IsActive());
    // The first Add arrives while Shop is still hidden, the second after Show: 2 + 3.
    EXPECT_EQ(root.Find("Shop")->Get<Caller>()->sum, 5);
}

TEST_F(Trees, FaultsAreToldWithTheirFileLineAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Probe\n numbr='1'/>", ":3: numbr: Probe has no such field"},
        {"<Probe number='1.5'/>", ":2: number: expected a whole number"},
        {"<Probe other='Nobody'/>", ":2: other: there is no node"},
        {"<Prob/>", ":2: Prob: there is no such component"},
        {"<node position='1 2 3'/>", ":2: position: expected 2 values"},
        {"<node layer='Sky'/>", ":2: layer: there is no physics layer"},
        {"<node use='nothing'/>", ":2: use: there is no tree"},
        {"<node use='test'/>", ":2: use: \"test\" ends up using itself"},
        {"<Caller call='..Fly'/>", ":2: call: nothing answers"},
        {"<node>", ":3: XML:"},
    };
    for (const auto& [content, error] : cases) {
        Build("<node>\n" + content + "\n</node>");
        EXPECT_THAT(TakeErrors(), testing::StartsWith("assets/test.xml" + error));
    }
}

TEST_F(Trees, AnInstanceKnowsItsPlacesBeforeItJoinsTheScene) {
    const Template bow = Define("bow", R"(<node><node name="Tip" position="1 0"/></node>)");
    Scene::Instantiate(bow, nullptr, [](Node& instance) {
        instance.position = {5, 0};
        // The place already follows the position set one line above, 5 + 1, though the instance is
        // not yet in the scene.
        EXPECT_EQ(instance.Find("Tip")->WorldPosition(), Vec2(6, 0));
    });
}

}  // namespace
}  // namespace korvel
