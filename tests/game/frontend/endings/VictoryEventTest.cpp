/*
 * Wins three campaign battles in a row and counts the lines they leave in the analytics log.
 */
#include "../battle/InterfaceTest.h"
#include "support/Analytics.h"

namespace korvel {
namespace {

using VictoryEvent = InterfaceTest;

// Counts whole lines: a match has to end in a newline and either begin the log or follow a
// newline.
int CountOf(const std::string& line) {
    const std::string events = LoggedEvents();
    int count = 0;
    for (size_t at = events.find(line + "\n"); at != std::string::npos;
         at = events.find(line + "\n", at + 1))
        count += at == 0 || events[at - 1] == '\n';
    return count;
}

TEST_F(VictoryEvent, EveryCampaignVictoryNamesItsLevelAndThenItsStage) {
    // Levels count from 1 across the stages: 13 is the third of the second stage.
    for (const int level : {1, 1, 13}) {
        StartBattle({.level = level});
        Screen().ShowResult(BattleResult::victory);
        ASSERT_TRUE(AdvanceUntil([] { return Shows("Win/Next"); }, 8));
    }
    // The level comes before the stage.
    EXPECT_EQ(CountOf("Pass Level=1_1"), 2);
    EXPECT_EQ(CountOf("Pass Level=3_2"), 1);
}

}  // namespace
}  // namespace korvel
