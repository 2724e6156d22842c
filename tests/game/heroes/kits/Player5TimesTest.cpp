/*
 * Checks the flight of Vesper's thrown blades, her buff and her camera cues. Paths records where
 * each pooled copy is in each frame, and TurnedBack finds in such a path when the blade left its
 * resting place. The tests compare these with the diary's event times and with distances worked
 * out from her nodes. The last test plays her as the opponent and checks that the camera shakes in
 * the frame of her cue.
 */
#include <cmath>
#include <numbers>

#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/camera/CameraControl.h"

namespace korvel {
namespace {

/// Her kit's objects.
enum Object { fang, knife, fanBlade };

class VesperTimes : public HeroTimesTest<HeroType::Player5> {
protected:
    /// Each copy's path, a place a frame, from the frame it came out.
    std::vector<std::vector<std::pair<float, Vec2>>> Paths(Object object, float seconds) {
        const Template& source = Hero().listObjectSkill.at(object);
        // Node to path number, in order of appearance. A copy that the pool hands out again goes
        // on in its old path.
        std::map<const Node*, size_t> index;
        std::vector<std::vector<std::pair<float, Vec2>>> paths;
        for (int frame = 0; frame < seconds * fps; ++frame) {
            Step();
            for (const Ref<Node>& node : ObjectPool::GetSpawned(source)) {
                if (!index.contains(node.get())) {
                    index[node.get()] = paths.size();
                    paths.emplace_back();
                }
                paths[index[node.get()]].emplace_back(Now(), node->WorldPosition());
            }
        }
        return paths;
    }

    /// When the copy left the place where its throw ended.
    static float TurnedBack(const std::vector<std::pair<float, Vec2>>& path, float thrown) {
        const float start = path.front().first;
        Vec2 rest = path.front().second;
        for (const auto& [time, position] : path) {
            // While the throw lasts the rest place moves along; half a frame at 60 a second is
            // added so that rounding does not cut it short. After that the first place more than
            // 0.01 away is the turn.
            if (time - start <= thrown + 0.5f / 60) {
                rest = position;
            } else if (glm::distance(position, rest) > 0.01f) {
                return time;
            }
        }
        return -1;
    }
};

TEST_F(VesperTimes, HerBuffAddsFourFifthsOfHerAttackForFiveSeconds) {
    Cast(Hero(), 4);
    ASSERT_GE(TimeUntil([] { return Hero().bonusAttack > 0; }, 2), 0);
    // 0.8 has no exact float, so equality is meant up to rounding.
    EXPECT_FLOAT_EQ(Hero().bonusAttack, Hero().attackStart * 0.8f);
    EXPECT_TRUE(ShowsBuff());
    EXPECT_NEAR(TimeUntil([] { return Hero().bonusAttack == 0; }, 7), 5, 1.5f / fps);
    EXPECT_FALSE(ShowsBuff());
}

TEST_F(VesperTimes, HerFanThrowsABladeFourUnitsAlongEachPointAndCallsThemBackTogether) {
    const float wait = Setting(Hero(), "timeWaitSkill3");
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        Hero().FlipCharacter(sign < 0);
        diary.clear();
        std::vector<float> angles;
        for (const char* point : {"Fan1", "Fan2", "Fan3", "Fan4", "Fan5"})
            angles.push_back(Hero().node().Find(point)->angle);
        Cast(Hero(), 3);
        const auto paths = Paths(fanBlade, 1.5f);
        ASSERT_EQ(paths.size(), angles.size());
        const float thrown = When("event skill3 start");
        for (size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& path = paths[i];
            const float radians = angles[i] * std::numbers::pi_v<float> / 180;
            // At 30 degrees this is (3.46, 2) facing right and (-3.46, 2) facing left.
            const Vec2 reach =
                4.0f * Vec2(static_cast<float>(sign) * std::cos(radians), std::sin(radians));
            // A little over the 0.2 seconds of the throw, when the blade lies still.
            const auto landed = std::ranges::find_if(
                path, [&](const auto& at) { return at.first - path.front().first > 0.21f; });
            ASSERT_NE(landed, path.end());
            // A path begins after the first frame of flight. At 60 frames a second the throw takes
            // 12, so 11/12 of the 4 units are left, about 3.67.
            const Vec2 flown = reach * static_cast<float>(1 - 1 / (0.2f * fps));
            EXPECT_NEAR(glm::distance(landed->second - path.front().second, flown), 0, 0.02f);
            EXPECT_NEAR(TurnedBack(path, 0.2f) - thrown, wait, 1.5f / fps);
        }
        ASSERT_TRUE(AwaitRest());
        // The blades must be back before the next side is recorded.
        Advance(2);
        Hero().ResetCooldownSkill();
    }
}

TEST_F(VesperTimes, HerFirstSkillThrowsAFangSixUnitsAndShootsAnother) {
    Cast(Hero(), 1);
    const auto paths = Paths(fang, 1.5f);
    ASSERT_EQ(paths.size(), 2u);
    const auto& thrown = paths[0];
    const float start = When("event skill1 start");
    EXPECT_NEAR(thrown.front().first, start, 0.5f / fps);
    // Thrown for 0.22 seconds, at rest until 0.5, then on its way back.
    EXPECT_NEAR(TurnedBack(thrown, 0.22f) - start, 0.5f, 1.5f / fps);
    const auto flown =
        std::ranges::find_if(thrown, [&](const auto& at) { return at.first - start > 0.23f; });
    ASSERT_NE(flown, thrown.end());
    // Its first frame has carried it a frame's share of the way already.
    EXPECT_NEAR(flown->second.x - thrown.front().second.x, 6 * (1 - 1 / (0.22f * fps)), 0.02f);
    EXPECT_NEAR(paths[1].front().first, When("event skill1 skill"), 0.5f / fps);
}

TEST_F(VesperTimes, HerFifthHitThrowsOneKnifePerPointAtOnce) {
    Perform(Hero(), 0);
    SpawnLog knives(Hero().listObjectSkill.at(knife));
    for (int frame = 0; frame < 3 * fps; ++frame) {
        Step();
        knives.Look();
    }
    ASSERT_EQ(knives.entries.size(), 3u);
    for (const auto& entry : knives.entries) {
        // Exact, because knives from one frame carry one time.
        EXPECT_EQ(entry.time, knives.entries.front().time);
    }
    EXPECT_NEAR(knives.entries.front().time, When("event atk5 start"), 0.5f / fps);
}

TEST_F(VesperTimes, AsTheOpponentSheStillShakesTheCameraOnHerCue) {
    // Hero 4 of the arena is Player5: the number counts from 0.
    PlayerControl& opponent = AddOpponent({.hero_arena = 4}, -3);
    Step(2);
    diary.clear();
    KeepDiary(opponent);
    int cues = 0;
    for (int skill = 1; skill <= 5; ++skill) {
        SCOPED_TRACE(skill);
        ASSERT_TRUE(AwaitRest(opponent));
        Cast(opponent, skill);
        for (int frame = 0; frame < 4 * fps; ++frame) {
            // Only entries written in this frame are looked at, as the shake has to be on at once.
            const size_t before = diary.size();
            Step();
            for (size_t i = before; i < diary.size(); ++i) {
                if (!diary[i].first.ends_with(" shake")) continue;
                ++cues;
                EXPECT_TRUE(Hub().cameraControl->Rig().shake.IsShaking()) << diary[i].first;
            }
        }
        opponent.ResetCooldownSkill();
    }
    // Without a single cue the check in the loop would not have run at all.
    EXPECT_GT(cues, 0);
    EXPECT_FALSE(ShowsOverlay());
}

}  // namespace
}  // namespace korvel
