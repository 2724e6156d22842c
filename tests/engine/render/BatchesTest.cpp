/*
 * Feeds shapes one by one to Batches and checks which batch each one joins. A shape may share an
 * earlier batch of its own sheet only if nothing drawn since could lie between them. The steps
 * build on one another, so changing or moving one alters what the later ones should give.
 */
#include <gmock/gmock.h>

#include "engine/render/drawing/Batches.h"
#include "engine/render/drawing/PictureEntry.h"

namespace korvel {
namespace {

// One shape and the index of the batch that it should join. An index equal to the number of
// batches so far means that a new one is opened.
struct Step {
    const char* what;
    Rect area;
    int sheet;
    bool opaque;
    bool nothingBehind;
    size_t batch;
};

// One after another on a screen of 1280 by 720, whose cells are 10 pixels square. Wide shapes
// leave whole rows even, which later shapes must still see through.
const Step steps[] = {
    {"the whole screen", {{0, 0}, {1280, 720}}, 1, false, false, 0},
    {"another sheet over it", {{100, 100}, {200, 200}}, 2, false, false, 1},
    {"the first sheet over that", {{150, 150}, {250, 250}}, 1, false, false, 2},
    {"beside it, over the screen only", {{600, 100}, {700, 200}}, 1, false, false, 0},
    {"a strip as wide as the screen", {{0, 300}, {1280, 320}}, 2, false, false, 1},
    {"over the strip", {{0, 305}, {50, 310}}, 1, false, false, 2},
    {"an opaque strip", {{0, 400}, {1280, 420}}, 1, true, true, 3},
    {"over the opaque strip", {{10, 405}, {20, 410}}, 2, false, false, 4},
    {"an opaque strip where others lie", {{0, 100}, {1280, 110}}, 1, true, true, 3},
    {"over that one", {{600, 102}, {610, 104}}, 1, false, false, 5},
    {"the first sheet on the first opaque strip", {{30, 405}, {40, 410}}, 1, false, false, 5},
    {"an opaque strip under all of those", {{0, 400}, {1280, 420}}, 1, true, true, 3},
    {"the other sheet over the first", {{35, 406}, {38, 409}}, 2, false, false, 6},
};

TEST(BatchesTest, AShapeIsDrawnAfterEverythingThatItMayOverlap) {
    PicturePage pages[2];
    pages[0].sheet = 1;
    pages[1].sheet = 2;
    Batches batches([](uint32_t) { return Vec2(1); });
    batches.Begin({1280, 720});
    for (const Step& step : steps) {
        std::vector<size_t> before;
        // Batches doesn't say where a shape went, so the vertex counts are noted here and compared
        // after the shape is added.
        for (const Batches::Batch& batch : batches.All()) before.push_back(batch.vertices.size());
        const Rect area = step.area;
        // The corners go round the area in order, starting at its minimum.
        const std::array corners{ScreenVertex{area.min}, ScreenVertex{{area.max.x, area.min.y}},
                                 ScreenVertex{area.max}, ScreenVertex{{area.min.x, area.max.y}}};
        // Sheets are numbered from 1 in the steps, while the pages are counted from 0.
        batches.Add(corners, area, &pages[step.sheet - 1], step.opaque, step.nothingBehind);

        size_t joined = 0;
        // Stops at the first batch that has grown. If none has, the result is the old number of
        // batches, the index of one just opened. The fourth shape, for example, covers only the
        // whole-screen one, so batch 0 grows although 1 and 2 exist.
        while (joined < before.size() && batches.All()[joined].vertices.size() == before[joined])
            ++joined;
        EXPECT_EQ(joined, step.batch) << step.what;
    }
}

}  // namespace
}  // namespace korvel
