/*
 * Checks dragging, flinging, wheel scrolling and row reuse in a list of 1000 items that has room
 * for four rows. The constructor builds and fills the list, and Fill is called again where a test
 * changes the number of items. Rows report the index of their item when clicked, so the clicks
 * tell both where the list stands and whether a gesture counted as a tap.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "support/UiTest.h"

namespace korvel {
namespace {

/// A view 200 high on rows 50 high, each a button that is named after its item.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Define("row", "<node size='200 50'><Button/></node>");
        Show(R"(<node name="List" size="200 200"><Clip/>
              <RecyclingList content="Rows" row="row" spacing="0" padding="0" whenEmpty="Empty"/>
              <node name="Rows" stretch="x"/><node name="Empty"/>
            </node>)");
        list = The<RecyclingList>("List");
        Fill(1000);
    }

    void Fill(size_t count) {
        list->Fill<Button>(count, [this](Button& row, int index) {
            row.node().name = std::to_string(index);
            // Rows are used again for other items. Without this a tap would also report the items
            // that the row showed before.
            row.clicked.DisconnectAll();
            row.clicked.Connect(row, [this, index] { clicks.push_back(index); });
        });
    }

    Ref<RecyclingList> list;
    std::vector<int> clicks;
};

TEST_F(ScrollViewTest, AWobbleIsAClickButADragIsNot) {
    // A move of 6 stays a tap. The point lies 130 below the top of the view, which is item 2.
    Drag({0, -30}, {0, -24}, 3);
    Up({0, -24});
    EXPECT_EQ(list->Offset(), 0);

    Drag({0, -30}, {0, 70}, 10);
    // Holding still before letting go takes the speed out of the drag.
    Advance(0.5f);
    Up({0, 70});
    Advance(1);
    EXPECT_NEAR(list->Offset(), 100, 1) << "a finger that has stopped flings nothing";
    // With 100 scrolled away, the point 30 below the top is at 130, item 2 again. The drag itself
    // added no click.
    Tap({0, 70});
    EXPECT_EQ(clicks, (std::vector{2, 2}));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilATapCatchesIt) {
    Drag({0, -80}, {0, 80}, 8);
    Up({0, 80});
    Advance(0.2f);
    // The drag covers 160, so at least 100 more must come from coasting.
    EXPECT_GT(list->Offset(), 260);

    // This tap stops the list and must not click the row under it.
    Tap({0, 0});
    const float caught = list->Offset();
    Advance(1);
    EXPECT_EQ(list->Offset(), caught);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, TheEndsGiveUnderAFingerButNotUnderTheWheel) {
    Drag({0, 80}, {0, -80}, 8);
    // Pulled 160 past the start, the content gives way by less than that, and springs back once
    // let go.
    EXPECT_LT(list->Content().position.y, -20);
    EXPECT_GT(list->Content().position.y, -100);
    Up({0, -80});
    Advance(1);
    EXPECT_EQ(list->Content().position.y, 0);

    Input::PostWheel(-10000);
    Step();
    // The wheel stops exactly at the end: the height of all rows less the height of the view.
    EXPECT_EQ(list->Offset(), 1000 * 50 - 200);
    Tap({0, -80});
    EXPECT_EQ(clicks, std::vector{999});
}

TEST_F(ScrollViewTest, AFewRowsServeEveryItemAndFollowAShrinkingList) {
    for (const int item : {3, 500, 499}) {
        list->ScrollToItem(item);
        // A row's place is its top edge, so with the item at the top of the view, 100, the next
        // one is at 50.
        EXPECT_FLOAT_EQ(At(std::to_string(item + 1)).WorldPosition().y, 50);
    }
    // Four rows fill the view, and the remainder allows for rows partly in sight.
    EXPECT_LE(list->Content().ChildCount(), 6);

    Fill(2);
    // The third tap falls 120 below the top, under the two rows of 50, and hits nothing.
    for (const float y : {80, 30, -20}) Tap({0, y});
    EXPECT_EQ(clicks, (std::vector{0, 1}));
    EXPECT_FALSE(At("Empty").IsActive());

    Fill(0);
    EXPECT_EQ(list->RowOf(0), nullptr);
    EXPECT_TRUE(At("Empty").IsActive());
}

}  // namespace
}  // namespace korvel
