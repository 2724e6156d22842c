/*
 * Checks the arena clock: when it runs, how it decides a fight on time, and which result stands
 * when a lost network or a victory comes first. Each test starts a fight with a short or long
 * clock, lets time pass and reads the label and end screens.
 */
#include "game/frontend/battle/hud/ArenaClock.h"

#include "InterfaceTest.h"
#include "engine/input/Input.h"

namespace korvel {
namespace {

class ArenaClockTest : public InterfaceTest {
protected:
    void StartFight(float seconds) {
        StartArena();
        // Set before the fight is ready, so that the clock starts from this value. The half second
        // below is then already spent when a test goes on.
        Scene::Find<ArenaClock>()->timeArena = seconds;
        ASSERT_TRUE(AdvanceUntil([] { return Hub().isReady; }, 4));
        Advance(0.5f);
    }

    // Both screens at once would give "windefeat", so comparing with one word also rules out the
    // other.
    static std::string EndScreens() {
        return std::string(Shows("Win") ? "win" : "") + (Shows("Gameover") ? "defeat" : "");
    }
};

TEST_F(ArenaClockTest, RunsOnlyWhileTheFightDoesAndCannotBePaused) {
    StartFight(120);
    EXPECT_EQ(TextOf("Clock/Label"), "01:59");

    Hub().gameState = GameState::pause;
    Advance(3);
    Hub().gameState = GameState::playing;
    Press(Input::back);
    Advance(2);
    // 119.5 seconds were left before the pause, and 2 more of play leave 117.5, shown as 01:57.
    // Had the pause counted, it would read 01:54.
    EXPECT_EQ(TextOf("Clock/Label"), "01:57");
    EXPECT_FALSE(Shows("PauseButton"));
}

TEST_F(ArenaClockTest, OnTimeTheLargerShareOfHealthWinsAndATieGoesToThePlayer) {
    // The hero has 50 of 100, a share of 0.5, against 0.499, 0.5 and 0.501. Shares decide, not
    // points: 499 is far more than 50 and still loses.
    const std::pair<float, const char*> cases[] = {{499, "win"}, {500, "win"}, {501, "defeat"}};
    for (const auto& [opponentsHealth, expected] : cases) {
        Relaunch();
        StartFight(2);
        Hero().hp = 100;
        Hero().currentHP = 50;
        Opponent().hp = 1000;
        Opponent().currentHP = opponentsHealth;
        Advance(2);
        EXPECT_FALSE(Hub().isReady);
        // Time is up and the fight has stopped, but the end screen follows later.
        EXPECT_EQ(EndScreens(), "");
        Advance(2);
        EXPECT_EQ(EndScreens(), expected) << opponentsHealth;
    }
}

TEST_F(ArenaClockTest, ALostNetworkIsADefeatThatTheClockCannotOverturn) {
    StartFight(1);
    Hud().EndGameWhenNoInternet();
    EXPECT_EQ(TextOf("TimeOut/Label"), "No Internet!");
    Advance(6);
    EXPECT_EQ(EndScreens(), "defeat");
}

TEST_F(ArenaClockTest, AVictoryStopsTheClockAndStandsOverALostNetwork) {
    StartFight(2);
    Opponent().TakeDamage({.damage = 1e9f, .canHurt = true});
    Hud().EndGameWhenNoInternet();
    Advance(8);
    EXPECT_EQ(TextOf("Clock/Label"), "00:01");
    EXPECT_EQ(EndScreens(), "win");
}

}  // namespace
}  // namespace korvel
