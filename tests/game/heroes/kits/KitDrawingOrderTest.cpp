/*
 * Performs a combo or a skill with each hero and records at which clip moments his sorting layer
 * changes between "Player" and "Land". A watcher compares the layer's rank at each moment with the
 * last one seen, and the resulting list must equal the table's row exactly. An empty row therefore
 * demands that no change is seen.
 */
#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"

namespace korvel {
namespace {

struct Order {
    HeroType hero;
    int skill;  ///< 0 for the five-hit combo
    /// Each moment that moves the hero between the layers "Player" and "Land", and where to.
    std::vector<std::string> moves;
};

const Order orders[] = {
    {HeroType::Player1, 0, {"event atk5 start: Land", "event atk5 end: Player"}},
    {HeroType::Player1, 5, {"event skill5 start: Land", "complete skill5End: Player"}},
    {HeroType::Player2,
     0,
     {"event atk2 start: Land", "event atk3 start: Player", "event atk4 start: Land",
      "event atk5 start: Player"}},
    // Until her next blow.
    {HeroType::Player2, 5, {"event skill5 start: Land"}},
    {HeroType::Player3, 0, {}},
    {HeroType::Player3, 5, {}},
    {HeroType::Player4, 0, {}},
    {HeroType::Player4, 5, {}},
    {HeroType::Player5, 0, {"event atk5 start: Land", "event atk5 end: Player"}},
    {HeroType::Player5, 5, {"event skill5 start: Land", "complete skill5: Player"}},
};

class KitDrawingOrder : public KitTimesTest, public testing::WithParamInterface<Order> {};

TEST_P(KitDrawingOrder, DrawsTheHeroWithTheGroundForItsHeavyStrikes) {
    const Order& order = GetParam();
    Play(order.hero);
    const int land = Layers::Sorting("Land").rank;
    ASSERT_EQ(Hero().ani->sortingLayer.rank, Layers::Sorting("Player").rank);
    std::vector<std::string> moves;
    int rank = Hero().ani->sortingLayer.rank;
    // After the kit's own reaction to the same moment.
    const auto note = [&](const std::string& moment) {
        const int now = Hero().ani->sortingLayer.rank;
        // Moments that leave the rank alone add nothing, so Player2's combo has no line for atk1.
        // A change made between two moments is put down to the later one.
        if (now != rank) moves.push_back(moment + (now == land ? ": Land" : ": Player"));
        rank = now;
    };
    // The watcher goes in before the move, since a cast's start comes at once.
    WatchClips(Hero(), note);
    Perform(Hero(), order.skill);
    Advance(5);
    EXPECT_EQ(moves, order.moves);
}

INSTANTIATE_TEST_SUITE_P(Kits, KitDrawingOrder, testing::ValuesIn(orders), NameByMove());

}  // namespace
}  // namespace korvel
