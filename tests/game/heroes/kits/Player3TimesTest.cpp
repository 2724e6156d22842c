/*
 * Checks the rhythm, origin and direction of what Sylwen shoots. A SpawnLog notes each new copy of
 * a pooled object with its time and position as the frames pass. Sources then ties each copy to
 * the node it left, by a measure of distance that the test supplies, and the test compares that
 * order with the expected turn. Rockets are followed by hand, as their heading shows only after
 * they have moved.
 */
#include <map>
#include <span>

#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"
#include "game/core/toolbox/View.h"

namespace korvel {
namespace {

/// Her kit's objects after the five arrows of her combo.
enum Object { jumpArrow = 0, volleyArrow = 7, rocket = 9, rainingStar = 10 };

class SylwenTimes : public HeroTimesTest<HeroType::Player3> {
protected:
    Vec2 At(const char* point) const { return Hero().node().Find(point)->WorldPosition(); }

    /// Steps for the time with the log looking on and names, for each new copy, the nearest of
    /// the points as they stood the frame before, by `gap`.
    std::vector<std::string> Sources(SpawnLog& log, float seconds,
                                     std::span<const char* const> names,
                                     const std::function<float(Vec2, Vec2)>& gap) {
        std::vector<std::string> from;
        for (int frame = 0; frame < seconds * fps; ++frame) {
            // Taken before the step, because she may move within the frame that shoots.
            std::map<std::string, Vec2> points;
            for (const char* name : names) points[name] = At(name);
            const size_t before = log.entries.size();
            Step();
            log.Look();
            for (size_t i = before; i < log.entries.size(); ++i) {
                std::string nearest;
                float best = 1e9f;
                for (const auto& [name, position] : points) {
                    const float apart = gap(position, log.entries[i].position);
                    // On a tie the name that sorts first wins, as the map is walked in order.
                    if (apart < best) best = apart, nearest = name;
                }
                from.push_back(nearest);
            }
        }
        return from;
    }
};

TEST_F(SylwenTimes, HerVolleyShootsFromEachBowPointInTurnTenTimesASecond) {
    Cast(Hero(), 4);
    std::vector<std::pair<float, Vec2>> muzzles;
    const auto shots = Log(volleyArrow, 0.75f, [&](const SpawnLog& log) {
        // At most one muzzle is noted per look, the newest, so the gaps below are gaps between
        // shots.
        if (log.entries.size() > muzzles.size()) {
            muzzles.emplace_back(log.entries.back().time, log.entries.back().position);
        }
    });
    (void)shots;
    ASSERT_GE(muzzles.size(), 5u);
    for (size_t i = 1; i < muzzles.size(); ++i) {
        EXPECT_NEAR(muzzles[i].first - muzzles[i - 1].first, 0.1f, 1.5f / fps) << i;
    }
    // Which point each arrow left by its height: the arrows fly level, and the hero walks.
    Cast(Hero(), 4);
    SpawnLog log(Hero().listObjectSkill.at(volleyArrow));
    const char* order[] = {"Muzzle", "HighMuzzle", "LowMuzzle"};
    // Only height is compared: by the time a shot is seen it may already have flown some way along
    // x.
    const std::vector<std::string> from = Sources(
        log, 0.75f, order, [](Vec2 point, Vec2 shot) { return std::abs(point.y - shot.y); });
    ASSERT_GE(from.size(), 4u);
    for (size_t i = 0; i < from.size(); ++i) EXPECT_EQ(from[i], order[i % 3]) << i;
}

TEST_F(SylwenTimes, HerStarfallRainsThreeTimesTenColumnsOnEachSide) {
    // Read before the cast, while she stands where the columns are counted from.
    const float x = At("RainPoint").x;
    Cast(Hero(), 5);
    ASSERT_TRUE(AdvanceUntil([] { return ShowsOverlay(); }, 2));
    float dark = -1;
    size_t seen = 0;
    // Seven units above the top of the screen as it stands: the zoom moves it.
    const auto stars = Log(
        rainingStar, 5,
        [&](const SpawnLog& log) {
            if (dark < 0 && !ShowsOverlay()) dark = Now();
            // Each star is checked once, in the frame it appears, against the screen of that same
            // frame.
            for (; seen < log.entries.size(); ++seen) {
                EXPECT_NEAR(log.entries[seen].position.y, MyUtils::GetPosScreen().y + 7, 0.05f);
            }
        },
        3);
    ASSERT_EQ(stars.size(), 60u);
    std::map<int, int> columns;
    for (const auto& star : stars) {
        // Columns stand half a unit apart: a star 1.5 to the left is column -3.
        ++columns[static_cast<int>(std::lround((star.position.x - x) / 0.5f))];
    }
    std::map<int, int> expected;
    // Column 0 belongs to both sides and gets 6, the other eighteen get 3 each: 6 + 54 = 60.
    for (int column = 0; column < 10; ++column) expected[column] += 3, expected[-column] += 3;
    EXPECT_EQ(columns, expected);
    EXPECT_NEAR(stars.front().time - When("event skill5 start"), 1, 1.5f / fps);
    // Also fails if the sky stayed dark to the end, as dark is then still -1.
    EXPECT_GE(dark, stars.back().time);
}

TEST_F(SylwenTimes, HerJumpShotsComeFromHerSigilsInTurnUntilSheLands) {
    const float step = Setting(Hero(), "timeStepBulletJumping");
    Hero().Jump();
    Advance(0.2f);
    Hero().NormalAttack();
    const char* sigils[] = {"Sigil1", "Sigil2", "Sigil3"};
    SpawnLog log(Hero().listObjectSkill.at(jumpArrow), 0.5f);
    // A shot leaves its sigil by a short leg; the nearest sigil is where it came from.
    const std::vector<std::string> from =
        Sources(log, 4, sigils, [](Vec2 point, Vec2 shot) { return glm::distance(point, shot); });
    const auto& shots = log.entries;
    ASSERT_GE(shots.size(), 3u);
    EXPECT_LE(shots.size(), 15u);
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i].time - shots[i - 1].time, step, 1.5f / fps) << i;
    }
    for (size_t i = 0; i < from.size(); ++i) EXPECT_EQ(from[i], sigils[i % 3]) << i;
}

TEST_F(SylwenTimes, HerRocketsMirrorWhenSheFacesLeft) {
    std::map<int, std::vector<Vec2>> headings;
    for (const int sign : {1, -1}) {
        Hero().FlipCharacter(sign < 0);
        Hero().ResetCooldownSkill();
        Cast(Hero(), 5);
        const Template& source = Hero().listObjectSkill.at(rocket);
        std::map<const Node*, Vec2> from;
        for (int frame = 0; frame < 3 * fps; ++frame) {
            Step();
            for (const Ref<Node>& node : ObjectPool::GetSpawned(source)) {
                const Vec2 at = node->WorldPosition();
                if (!from.contains(node.get())) {
                    from[node.get()] = at;
                } else if (from[node.get()] != Vec2(1e9f) &&
                           glm::distance(at, from[node.get()]) > 0.5f) {
                    // More than half a unit of travel gives a clear direction and keeps a zero
                    // vector out of normalize.
                    headings[sign].push_back(glm::normalize(at - from[node.get()]));
                    // Marks the copy as measured, so it adds one heading per pass.
                    from[node.get()] = Vec2(1e9f);
                }
            }
        }
        ASSERT_TRUE(AwaitRest());
        // Rockets of this side must be gone before the other side's are collected.
        Advance(3);
    }
    ASSERT_FALSE(headings[1].empty());
    ASSERT_EQ(headings[1].size(), headings[-1].size());
    for (size_t i = 0; i < headings[1].size(); ++i) {
        // A heading of (0.6, 0.8) must come back as (-0.6, 0.8), rocket by rocket in the same
        // order.
        EXPECT_NEAR(headings[-1][i].x, -headings[1][i].x, 0.05f) << i;
        EXPECT_NEAR(headings[-1][i].y, headings[1][i].y, 0.05f) << i;
    }
}

}  // namespace
}  // namespace korvel
