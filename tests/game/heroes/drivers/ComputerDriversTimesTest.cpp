/*
 * Measures the paces, ranges and intervals of computer-driven fighters in numbers, where small
 * changes to a driver would show. Each test sets up a steady situation, samples positions or the
 * clock while time advances, and compares the differences with a tolerance.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/heroes/drivers/PlayerAIAutoAtk.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

float X(const BaseCharacterController& fighter) {
    return fighter.node().position.x;
}

class CloneTimes : public HeroTest {
protected:
    void SetUp() override {
        StartAlone();
        Hero().isProtectByItem = true;
        Hero().currentHP = Hero().hp = 1e6f;
    }
};

TEST_F(CloneTimes, RunsAfterItsCasterAtOnePointTwoTimesItsOwnPace) {
    const PlayerControl& clone = PlayerAIAutoAtk::Summon(Hero());
    Step(2);
    Hero().node().position.x += 9;
    // Gives the clone time to get under way, so that the second measured next is run at full pace:
    // 1.2 * 3.3 = 3.96 units, give or take 0.05.
    Advance(0.3f);
    const float from = X(clone);
    Advance(1);
    EXPECT_NEAR(X(clone) - from, 1.2f * 3.3f, 0.05f);
    Advance(2);
    EXPECT_NEAR(X(Hero()) - X(clone), 3, 0.1f);
    EXPECT_FALSE(clone.IsFlipChar()) << "it faces the caster";
}

TEST_F(CloneTimes, SeesAFoeAsFarAsHalfItsBoxAndNoFurther) {
    struct Case {
        float distance;
        bool seen;
    };
    for (const Case& foe : {Case{15, true}, Case{17.5f, false}}) {
        SCOPED_TRACE(foe.distance);
        const Ref clone = PlayerAIAutoAtk::Summon(Hero());
        Step(2);
        EnemyControl& enemy = Spawn(EnemyType::enemy1, 0, 50);
        enemy.node().position.x = X(*clone) - foe.distance;
        const float start = X(*clone);
        Advance(0.5f);
        // Having moved more than half a unit towards the foe in half a second counts as having
        // seen it.
        EXPECT_EQ(X(*clone) < start - 0.5f, foe.seen);
        // Foe and clone are both cleared away, so the next distance is tried by a new clone with
        // nobody else about.
        ObjectPool::Recycle(enemy);
        clone->SetDie();
        Advance(2);
    }
}

class ArenaTimes : public HeroTest {
protected:
    PlayerControl& Meet(HeroType type) {
        MeetInArena(type);
        Hero().isProtectByItem = true;
        EXPECT_TRUE(AdvanceUntil([] { return Hub().isReady; }, 5));
        return *Director().playerControlEnemy;
    }
};

TEST_F(ArenaTimes, TheOpponentJumpsOnceForEachFourSecondsWhileThePlayerCasts) {
    PlayerControl& opponent = Meet(HeroType::Player1);
    opponent.maxSkill = 0;
    std::vector<float> jumps;
    bool was = false;
    for (int frame = 0; frame < 13 * fps; ++frame) {
        Hero().isSkill = true;
        Step();
        // Counts only the frame in which the jump begins; without was, each frame in the air would
        // be taken for another jump.
        if (opponent.isJumping && !was) jumps.push_back(Time::Now());
        was = opponent.isJumping;
    }
    // Leave comes every 4 s and keeps until the opponent is free to take it.
    ASSERT_GE(jumps.size(), 3u);
    EXPECT_LE(jumps.size(), 4u);
    // Measured from the first jump with a second of slack: the third, at i = 2, must come more
    // than 4 * 2 - 1 = 7 s after it.
    for (size_t i = 1; i < jumps.size(); ++i) {
        EXPECT_GT(jumps[i] - jumps.front(), 4.0f * static_cast<float>(i) - 1) << i;
    }
}

}  // namespace
}  // namespace korvel
