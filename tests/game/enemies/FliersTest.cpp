/*
 * Flies two enemy kinds, enemy13 and enemy14, through their attacks, deaths and calls on the
 * game's own clock, one frame at a time. Each test spawns an enemy that is ready, advances until a
 * flag, clip or pooled object shows, and then compares measured times and positions with the
 * expected ones. Times are allowed about one frame of error, since a change is seen at the end of
 * the frame in which it happened. The dive test works differently: it records a whole attack as
 * timed positions and looks for the turning points afterwards.
 */
#include <cmath>
#include <vector>

#include "engine/animation/AnimatedFigure.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/services/ObjectPool.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

class FliersTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Both the maximum and the current health are raised, so that the hero outlasts the
        // attacks and still counts as whole.
        Hero().hp = Hero().currentHP = 1'000'000;
    }

    struct Sample {
        float time;
        Vec2 position;
    };

    /// Where the enemy was on each frame of its next attack, from the frame that began it.
    std::vector<Sample> TrackAttack(EnemyControl& enemy) {
        std::vector<Sample> track;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot stand in a function that
        // returns a value. After a timeout the track may be short or empty, so a caller must check
        // its size before using it.
        EXPECT_TRUE(AdvanceUntil([&] { return enemy.isAttacking; }, 8));
        EXPECT_TRUE(AdvanceUntil(
            [&] {
                // Stored before the flag is tested, so the frame on which the attack ends is in
                // the track as well.
                track.push_back({Time::Now(), enemy.node().position});
                return !enemy.isAttacking;
            },
            5));
        return track;
    }
};

TEST_F(FliersTest, ASwooperDivesAtTheHeroForAQuarterSecondAndIsBackAfterThreeTenths) {
    struct Case {
        float distance;
        /// Above where it cruises.
        float height;
        // The signed x of the whole dive, negative to the left.
        float across;
    };
    // Unflipped it faces left, towards a hero on its left.
    for (const Case& row : {Case{1, 0, -1.2f}, Case{-1, 0, 1.2f}, Case{1, 2, -1.2f}}) {
        SCOPED_TRACE(testing::Message()
                     << row.distance << " from the hero, " << row.height << " higher");
        EnemyControl& swooper = SpawnReady(EnemyType::enemy13, row.distance);
        swooper.node().position.y += row.height;
        const std::vector<Sample> track = TrackAttack(swooper);
        ASSERT_GT(track.size(), 10u);
        const Vec2 start = track.front().position;
        const float heroY = Hero().node().position.y;

        // The first sample that has left the start. Sample 0 is the start itself, so this is at
        // least 1 and `track[away - 1]` below is valid.
        size_t away = 0;
        while (away < track.size() && glm::distance(track[away].position, start) < 1e-4f) ++away;
        ASSERT_LT(away, track.size()) << "it never moved";
        // The search keeps the first of the farthest samples, then steps back over neighbours that
        // differ by less than 1e-4, so that rounding during a pause at the bottom does not delay
        // the arrival.
        size_t peak = away;
        for (size_t i = away; i < track.size(); ++i)
            if (glm::distance(track[i].position, start) >
                glm::distance(track[peak].position, start))
                peak = i;
        // The first frame that reached it, and the first that left it again.
        while (peak > away && glm::distance(track[peak - 1].position, track[peak].position) < 1e-4f)
            --peak;
        // The last frame still at the lowest point. The way back is timed from here, so a pause
        // there counts towards neither duration.
        size_t back = peak;
        while (back + 1 < track.size() &&
               glm::distance(track[back + 1].position, track[peak].position) < 1e-4f)
            ++back;
        size_t home = back;
        while (home < track.size() && glm::distance(track[home].position, start) > 1e-3f) ++home;
        ASSERT_LT(home, track.size()) << "it never came back";

        const Vec2 dive = track[peak].position - start;
        EXPECT_NEAR(dive.x, row.across, 1e-3f);
        EXPECT_NEAR(dive.y, heroY - start.y, 1e-3f);
        const float frame = Time::Delta();
        // Timed from the last frame at rest, not from the first that moved, as the dive began
        // between the two.
        EXPECT_NEAR(track[peak].time - track[away - 1].time, 0.25f, frame + 1e-3f);
        EXPECT_NEAR(track[home].time - track[back].time, 0.3f, frame + 1e-3f);
        ObjectPool::Recycle(swooper);
    }
}

TEST_F(FliersTest, ABombFliesToWhereTheHeroStoodAtTheThrowInSixTenthsAndIsGone) {
    const Template bomb{"enemies/bomber/Bomb"};
    EnemyControl& bomber = SpawnReady(EnemyType::enemy14, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(bomb) == 1; }, 8));
    const float thrown = Time::Now();
    Node& shot = *ObjectPool::GetSpawned(bomb).front();
    // A copy, taken before the hero is moved, so it keeps the place he had at the throw.
    const Vec2 aim = Hero().node().position;
    // The hero steps away, but it keeps to where he stood.
    Hero().node().position.x -= 3;
    Vec2 last = shot.WorldPosition();
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Asked before the position is read, so `last` keeps the final place in flight and not
            // wherever the pool leaves the bomb.
            if (!shot.IsActive() || !ObjectPool::IsSpawned(shot)) return true;
            last = shot.WorldPosition();
            return false;
        },
        2));
    EXPECT_NEAR(Time::Now() - thrown, 0.6f, Time::Delta() + 1e-3f);
    // The last frame before it arrived.
    EXPECT_NEAR(last.x, aim.x, 0.01f);
    EXPECT_NEAR(last.y, aim.y, 0.01f);
    ObjectPool::Recycle(bomber);
}

TEST_F(FliersTest, AFlierThatDiesFallsPushedAwayFromItsFacingAndCrashesHalfASecondLater) {
    struct Case {
        EnemyType kind;
        float distance;
        /// The speeds that its push may give it across, at a mass of one.
        std::vector<float> pushes;
        // The bounds for x speed, used where `pushes` is empty.
        float lowest;
        float highest;
        float up;
    };
    // One force of (k x a whole 1..4, fy) unflipped, (k x [-5, -1], fy) flipped, over one step.
    const float step = 0.02f;
    // Speed is force times step over mass: 100 x 0.02 gives 2 for each whole k, hence 2, 4, 6, 8,
    // and 150 x 0.02 gives 3, 6, 9, 12. Flipped, the factor is any value from -5 to -1, so a range
    // from -10 to -2 is checked instead of a list.
    const Case cases[] = {
        {EnemyType::enemy13, 2, {2, 4, 6, 8}, 0, 0, 0},
        {EnemyType::enemy13, -2, {}, -5 * 100 * step, -1 * 100 * step, 0},
        {EnemyType::enemy14, 5, {3, 6, 9, 12}, 0, 0, 200 * step},
        {EnemyType::enemy14, -5, {}, -5 * 150 * step, -1 * 150 * step, 200 * step},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.kind) << " at " << row.distance);
        EnemyControl& flier = SpawnReady(row.kind, row.distance);
        // Turned to the hero by a first attack.
        ASSERT_TRUE(AdvanceUntil([&] { return flier.isAttacking; }, 8));
        ASSERT_TRUE(AdvanceUntil([&] { return !flier.isAttacking; }, 5));
        Strike(flier, {.damage = flier.hp});
        ASSERT_TRUE(AdvanceUntil([&] { return flier.CurrentAnimation() == "tumble"; }, 5));
        const float tumbling = Time::Now();
        EXPECT_FLOAT_EQ(flier.rib->gravityScale, 3);
        // Read on the frame that first shows the tumble. The margin of 1e-3 on the upward speed
        // leaves no room for gravity to have worked on it for long.
        const Vec2 speed = flier.rib->Velocity();
        if (row.pushes.empty()) {
            EXPECT_GE(speed.x, row.lowest - 1e-3f);
            EXPECT_LE(speed.x, row.highest + 1e-3f);
        } else {
            EXPECT_TRUE(std::ranges::any_of(row.pushes, [&](float push) {
                return std::abs(push - speed.x) < 1e-3f;
            })) << speed.x;
        }
        EXPECT_NEAR(speed.y, row.up, 1e-3f);
        ASSERT_TRUE(AdvanceUntil([&] { return flier.CurrentAnimation() == "crash"; }, 2));
        EXPECT_NEAR(Time::Now() - tumbling, 0.5f, Time::Delta() + 1e-3f);
        EXPECT_TRUE(AwaitRecycled(flier));
    }
}

TEST_F(FliersTest, AFlierCallsEachTimeItTakesToTheAirOrHoversAnewButNotOnEveryBeat) {
    struct Case {
        EnemyType kind;
        const char* call;
        float distance;
    };
    for (const Case& row : {Case{EnemyType::enemy13, "sounds/enemy13Idle", 1},
                            Case{EnemyType::enemy14, "sounds/enemy14Idle", 3}}) {
        SCOPED_TRACE(row.call);
        EnemyControl& flier = SpawnReady(row.kind, 6);
        std::string clip = flier.CurrentAnimation();
        // Silences a call left from the spawning, which would otherwise be counted without a
        // matching take-off.
        Audio::Stop(row.call);
        int calls = 0;
        int takeOffs = 0;
        bool flown = false;
        AdvanceUntil(
            [&] {
                // Stopped at once, so that every call shows.
                if (Audio::IsPlaying(row.call)) ++calls;
                Audio::Stop(row.call);
                const std::string now = flier.CurrentAnimation();
                // The exchange is the left operand, so it runs on each frame and `clip` stays
                // current even when the new clip is not one that counts.
                if (now != std::exchange(clip, now) && (now == "fly" || now == "idle")) ++takeOffs;
                // It flies in from afar once, then fights from close by.
                if (now == "fly" && !flown) flown = true;
                if (flown && now != "fly" && !flier.isAttacking)
                    flier.node().position.x = Hero().node().position.x + row.distance;
                // Never satisfied on purpose, so the full ten seconds are played.
                return false;
            },
            10);
        // Without this, a flier that neither took off nor called would pass the equality below
        // with 0 and 0.
        EXPECT_GE(takeOffs, 2);
        EXPECT_EQ(calls, takeOffs);
        ObjectPool::Recycle(flier);
    }
}

}  // namespace
}  // namespace korvel
