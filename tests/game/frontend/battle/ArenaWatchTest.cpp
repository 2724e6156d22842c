/*
 * Checks the two ways an arena fight is lost by absence: the player leaves the game for too long,
 * or the network stays away. Tests set the match's flags, then move the engine to the background
 * or switch the network off, and look for a losing screen. Revenge fights are exempt from both.
 */
#include "game/online/client/ArenaWatch.h"

#include "InterfaceTest.h"

namespace korvel {
namespace {

class ArenaWatchTest : public InterfaceTest {
protected:
    void StartFight(bool isRevenge = false, bool isCheckInterNet = false) {
        StartArena();
        // The flags are set after the arena is started and before the fight is ready, so they hold
        // from its first moment.
        ArenaMatch::Ins->isRevenge = isRevenge;
        ArenaMatch::Ins->isCheckInterNet = isCheckInterNet;
        ASSERT_TRUE(AdvanceUntil([] { return Hub().isReady; }, 4));
        Advance(0.5f);
    }

    // Either screen counts, because the time-out notice can stand before the defeat screen.
    static bool Lost() { return Shows("Gameover") || Shows("TimeOut"); }
};

TEST_F(ArenaWatchTest, LeavingALiveFightForMoreThanFiveSecondsLosesIt) {
    struct Case {
        const char* name;
        float away;
        bool isRevenge = false;
        bool isCheckInterNet = false;
        bool inCountdown = false;
        // Tells whether leaving records a time of exit. The defaults describe a live, ordinary
        // fight, so a case names just what differs.
        bool stamps = true;
        bool loses = false;
    };
    const Case cases[] = {
        {.name = "back in 4 s", .away = 4},
        {.name = "back in 4.9 s", .away = 4.9f},
        {.name = "back in 6 s", .away = 6, .loses = true},
        {.name = "a revenge", .away = 6, .isRevenge = true, .stamps = false},
        {.name = "the developer's switch", .away = 6, .isCheckInterNet = true, .stamps = false},
        {.name = "in the countdown", .away = 6, .inCountdown = true, .stamps = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        if (c.inCountdown) {
            StartArena();
            Advance(0.5f);
            ASSERT_FALSE(Hub().isReady);
        } else {
            StartFight(c.isRevenge, c.isCheckInterNet);
        }
        // As the window does: no frame while away, then one that covers the time away.
        engine->SetBackground(true);
        EXPECT_EQ(ArenaWatch::TimeExitGame() > 0, c.stamps);
        engine->Step(c.away);
        engine->SetBackground(false);
        // In the countdown case 4 seconds let the fight begin, so a loss that came late would
        // still show.
        Advance(c.inCountdown ? 4 : 1);
        EXPECT_EQ(Lost(), c.loses);
        // The stamp is gone after a return in time and stays after a loss.
        EXPECT_EQ(ArenaWatch::TimeExitGame() > 0, c.loses) << "the stamp waits for the rating";
    }
}

TEST_F(ArenaWatchTest, TheFifthSecondWithoutANetworkLosesTheFight) {
    StartFight();
    environment.reachable = false;
    Advance(3);
    environment.reachable = true;
    Advance(2);
    environment.reachable = false;
    Advance(4.5f);
    // The network was away for 7.5 seconds in all, but for 4.5 at a stretch, and the stretch is
    // what counts.
    EXPECT_FALSE(Lost()) << "a new loss counts afresh";
    // The watch looks once a second, so it may see the loss up to a second late.
    Advance(1.6f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(TextOf("TimeOut/Label"), "No Internet!");

    Relaunch();
    StartFight(true);
    environment.reachable = false;
    Advance(8);
    EXPECT_FALSE(Lost()) << "a revenge goes on";
}

}  // namespace
}  // namespace korvel
