/*
 * Checks the sizes and places that rows, columns and grids give to their children, including after
 * a child is hidden or a text grows.
 */
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace korvel {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndSkipHiddenChildren) {
    Show(R"(<node name="Column" anchor="top-left"><Column align="left" spacing="10" padding="5 5"/>
          <node name="Row"><Row spacing="4"/>
            <node name="A" size="20 20"/>
            <node name="B" size="30 40" anchor="top-right" position="99 99"/>
            <node name="C" size="20 20"/>
          </node>
          <node name="Below" size="10 10"/>
        </node>)");
    // The row is 20 + 4 + 30 + 4 + 20 = 78 wide and 40 high. Padding makes the width 88, and the
    // height is 5 + 40 + 10 + 10 + 5 = 70.
    EXPECT_EQ(At("Column").Size(), Vec2(88, 70));
    // B's place is its top right corner, as it is anchored there; the layout overrides the 99 99
    // of the markup.
    EXPECT_EQ(At("B").WorldPosition(), Vec2(-640 + 5 + 24 + 30, 360 - 5));

    At("B").SetActive(false);
    Step();
    // Without B its spacing goes too: 20 + 4 + 20 + 10 = 54 wide.
    EXPECT_EQ(At("Column").Size(), Vec2(54, 50));
    EXPECT_EQ(At("C").WorldPosition(), Vec2(-640 + 5 + 24 + 10, 360 - 5 - 10));
    EXPECT_EQ(At("Below").WorldPosition(), Vec2(-640 + 5 + 5, 360 - 5 - 30 - 5));
}

TEST_F(LayoutTest, AGridWrapsAndKeepsAGivenSize) {
    Show(R"(<node name="Grid" size="200 200"><Grid columns="2" spacing="10 20" verticalAlign="top"/>
          <node size="40 40"/><node name="Second" size="40 40"/><node name="Third" size="40 40"/>
        </node>)");
    EXPECT_EQ(At("Grid").Size(), Vec2(200, 200));
    // Two cells and a gap are 90 wide, centred from -45 to 45, so the second has its middle at 25.
    // The top row lies at 100 - 20 = 80, and the next is 40 + 20 lower.
    EXPECT_EQ(At("Second").WorldPosition(), Vec2(25, 80));
    EXPECT_EQ(At("Third").WorldPosition(), Vec2(-25, 20));
}

TEST_F(LayoutTest, AStretchedTextMakesItsColumnTaller) {
    Show(R"(<node name="Column" size="200 0"><Column/>
          <node name="Text" stretch="x"><Text size="20" text="short"/></node>
        </node>)");
    EXPECT_EQ(At("Column").Size(), Vec2(200, 25));
    // The longer text wraps at the column's width of 200, and the second line adds another 25.
    The<Text>("Text").SetText("a sentence that needs a second line");
    Step();
    EXPECT_EQ(At("Column").Size(), Vec2(200, 50));
}

}  // namespace
}  // namespace korvel
