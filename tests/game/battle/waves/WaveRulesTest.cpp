/*
 * Checks the rules that split a wave in two parts, place its enemies and pick survival files. As
 * most of them roll dice, Outcomes repeats a roll and gathers the different results in a set,
 * which has to equal the full set of permitted ones. A result that is missing fails a test just as
 * a forbidden one does.
 */
#include "game/battle/waves/WaveRules.h"

#include <set>

#include "game/battle/waves/SurvivalTier.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using WaveRulesTest = EngineTest;
using Shares = std::vector<int>;

TurnInfo WaveOf(const std::vector<int>& counts, float firstPart) {
    TurnInfo wave{.StartPercent = firstPart};
    for (const int count : counts) wave.listEnemy.push_back({.count = count});
    return wave;
}

/// Every result that a roll gives in many tries.
template <class Roll>
auto Outcomes(const Roll& roll) {
    std::set<decltype(roll())> seen;
    // The rolls tested here have at most eight results, so 500 tries leave next to no chance of
    // missing one that is about as likely as the rest.
    for (int i = 0; i < 500; ++i) seen.insert(roll());
    return seen;
}

TEST_F(WaveRulesTest, TheFirstPartIsSharedOutAndTheLastEntryTakesTheRest) {
    // The first part is cut to a whole number, 7.9 to 7, and to the size of the wave, 5 to 3.
    // Entries before the last roll up to their own count, and the last takes the remainder even
    // beyond its count: with {3, 2} and 4, a roll of 0 leaves it 4.
    const std::pair<TurnInfo, std::set<Shares>> cases[] = {
        {WaveOf({9}, 7.9f), {{7}}},
        {WaveOf({3}, 5), {{3}}},
        {WaveOf({3, 2}, 4), {{0, 4}, {1, 3}, {2, 2}, {3, 1}}},
        {WaveOf({1, 1, 1}, 2), {{0, 0, 2}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}}},
        {WaveOf({}, 2), {Shares()}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Outcomes([&] { return ShareOutFirstPart(row.first); }), row.second);
}

TEST_F(WaveRulesTest, TheSecondPartIsWhatIsLeftOfEachEntry) {
    EXPECT_EQ(ShareOutSecondPart(WaveOf({3, 5}, 4), {2, 2}), (Shares{1, 3}));
    // The second entry gave 4 of its 2, which leaves 0 and not -2.
    EXPECT_EQ(ShareOutSecondPart(WaveOf({3, 2}, 4), {0, 4}), (Shares{3, 0}));
    // The first part took the whole wave, five of five, so there is no second part at all, not
    // even the 3 that subtraction would leave.
    EXPECT_EQ(ShareOutSecondPart(WaveOf({3, 2}, 5), {0, 5}), Shares());
}

TEST_F(WaveRulesTest, EnemiesArriveBesideTheHeroAndClearOfTheBounds) {
    // Arrivals lie 3 to 10 away from the hero: 1 + 3 = 4 up to 1 + 10 = 11.
    EXPECT_EQ(Outcomes([] { return RollArrivalX(1, true, -20, 20); }),
              (std::set<float>{4, 5, 6, 7, 8, 9, 10, 11}));
    // To the left that would be -2 down to -9, but arrivals keep 3 inside the bound, and -7 + 3 =
    // -4 ends the range.
    EXPECT_EQ(Outcomes([] { return RollArrivalX(1, false, -7, 20); }),
              (std::set<float>{-4, -3, -2}));
    // Right of a hero at 8 means 11 or more, past the limit of 9 - 3 = 6, so each roll ends up at
    // 6.
    EXPECT_EQ(Outcomes([] { return RollArrivalX(8, true, -9, 9); }), std::set<float>{6});
}

TEST_F(WaveRulesTest, SurvivalNeverDrawsANumberTwiceRunningNorPlaysABossLevel) {
    const SurvivalTier tier{.firstFile = 40, .lastFile = 43};
    // Both live outside the roll, so that a draw can be held against the one before it.
    int lastDraw = 0;
    int lastFile = 0;
    const std::set<int> files = Outcomes([&] {
        const int file = DrawSurvivalFile(tier, lastDraw);
        EXPECT_NE(file, std::exchange(lastFile, file));
        return file;
    });
    // 40 is missing because a draw of it plays file 39 instead, which lies just outside the tier.
    EXPECT_EQ(files, (std::set{39, 41, 42, 43}));
}

}  // namespace
}  // namespace korvel
