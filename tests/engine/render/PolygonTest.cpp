#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/drawing/Polygon.h"

namespace korvel {
namespace {

std::vector<Vec2> Positions(const Polygon& polygon) {
    std::vector<Vec2> positions;
    for (const ScreenVertex& corner : polygon.Vertices()) positions.push_back(corner.position);
    return positions;
}

Polygon Square(Vec2 from, float side) {
    const std::array corners{ScreenVertex{from}, ScreenVertex{from + Vec2(side, 0)},
                             ScreenVertex{from + Vec2(side)}, ScreenVertex{from + Vec2(0, side)}};
    return Polygon(corners);
}

TEST(PolygonTest, CutsCopiesAndEmptyShapesKeepExactlyTheCornersInUse) {
    // Cut to a rectangle, it keeps its corners inside and gains those where the edges cross; a
    // rectangle that holds it all changes nothing.
    Polygon cut = Square(Vec2(0), 10);
    cut.Cut(&ScreenVertex::position, {{-5, -5}, {8, 20}});
    cut.Cut(&ScreenVertex::position, {{-5, -5}, {20, 20}});
    EXPECT_THAT(Positions(cut),
                testing::ElementsAre(Vec2(0), Vec2(8, 0), Vec2(8, 10), Vec2(0, 10)));

    // Copies and assignments carry the corners that are used, over whatever was there.
    Polygon copy = cut;
    EXPECT_EQ(Positions(copy), Positions(cut));
    Polygon assigned = Square(Vec2(100), 1);
    assigned.Cut(&ScreenVertex::position, {{100, 100}, {100.5f, 101}});
    assigned = copy;
    EXPECT_EQ(Positions(assigned), Positions(cut));
    EXPECT_EQ(assigned.Bounds().max, Vec2(8, 10));

    // Cut away entirely, a shape has no corners and no extent, and stays so when cut again.
    Polygon gone = Square(Vec2(0), 10);
    gone.Cut(&ScreenVertex::position, {{20, 20}, {30, 30}});
    EXPECT_TRUE(gone.IsEmpty());
    EXPECT_TRUE(gone.Bounds().IsEmpty());
    gone.Cut(&ScreenVertex::position, {{-100, -100}, {100, 100}});
    EXPECT_TRUE(gone.IsEmpty());
    EXPECT_TRUE(Polygon({}).Bounds().IsEmpty());
}

TEST(PolygonTest, KeepsEitherSideOfASlantedLineAndNeverMoreCornersThanItHolds) {
    // The line from (0, 5) to (5, 0) crosses two edges of the square, and each side keeps the
    // crossings with the corners that are its own.
    Polygon far = Square(Vec2(0), 10);
    far.KeepSide(Vec2(0, 5), Vec2(5, 0), 1);
    EXPECT_THAT(Positions(far), testing::ElementsAre(Vec2(5, 0), Vec2(10, 0), Vec2(10, 10),
                                                     Vec2(0, 10), Vec2(0, 5)));
    Polygon near = Square(Vec2(0), 10);
    near.KeepSide(Vec2(0, 5), Vec2(5, 0), -1);
    EXPECT_THAT(Positions(near), testing::ElementsAre(Vec2(0), Vec2(5, 0), Vec2(0, 5)));

    // A shape with every corner in use that loses one of them would gain two crossings: what does
    // not fit is left out.
    std::array<ScreenVertex, Polygon::mostCorners> round;
    for (size_t i = 0; i < round.size(); ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(round.size());
        round[i].position = 10.0f * Vec2(std::cos(angle), std::sin(angle));
    }
    Polygon full(round);
    full.KeepSide(Vec2(9.5f, -5), Vec2(9.5f, 5), 1);
    EXPECT_EQ(full.Vertices().size(), Polygon::mostCorners);
}

}  // namespace
}  // namespace korvel
