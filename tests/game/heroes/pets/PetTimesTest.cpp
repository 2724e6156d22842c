/*
 * Checks the pets' runs, volleys and strikes against the clock and the bounds of the view. Summon
 * takes a pet from the pool and shows it to its owner. Where clips matter, KeepDiary then writes
 * them down, and the test steps frame by frame while it looks in the pool for new shots. A pet
 * that has left is no longer among the spawned copies of its prefab, which is how the loops and
 * the closing checks know. Times reads the diary back by entry.
 */
#include <map>
#include <set>

#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/camera/CameraControl.h"
#include "game/core/DataControl.h"
#include "game/heroes/pets/PetBase.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

class PetTimes : public HeroTest {
protected:
    void SetUp() override { StartAlone(); }

    static const Template& Prefab(int pet) {
        // Pets are numbered from 1, the list from 0. For a number outside it at() throws.
        return DataControl::Ins->GetDataPet().listPet.at(pet - 1).prefab;
    }
    static PetBase& Summon(int pet, Vec2 at, PetInfo info = {.damage = 100}) {
        auto& summoned = *ObjectPool::Spawn(Prefab(pet), at).Get<PetBase>();
        summoned.Show(Hero().node(), info, false);
        return summoned;
    }
    static float X(const PetBase& pet) { return pet.node().WorldPosition().x; }

    /// From now on: when the pet's clips start, complete and fire their events.
    void KeepDiary(PetBase& pet) {
        // A clip that Show has already started gets no start entry, only what follows.
        pet.ani->started.Connect(pet, [this](const std::string& clip) {
            diary.emplace_back("start " + clip, Time::Now());
        });
        pet.ani->completed.Connect(pet, [this](const std::string& clip) {
            diary.emplace_back("complete " + clip, Time::Now());
        });
        pet.ani->event.Connect(pet, [this](const std::string& clip, const std::string& event) {
            diary.emplace_back("event " + clip + " " + event, Time::Now());
        });
    }
    /// When each such entry was written.
    std::vector<float> Times(const std::string& entry) const {
        // In the order written, and empty if there is none; a caller that goes on with at(0)
        // throws then.
        std::vector<float> times;
        for (const auto& [written, time] : diary) {
            if (written == entry) times.push_back(time);
        }
        return times;
    }

    std::vector<std::pair<std::string, float>> diary;
};

TEST_F(PetTimes, TheChargerRunsTwentyUnitsOutAndBackInTwoSecondsOnOneRoll) {
    const float from = HeroX() - 10;
    PetBase& charger = Summon(1, {from, Hero().node().position.y},
                              {.damage = 100, .critDamge = 50, .critRate = 100});
    EXPECT_TRUE(charger.isShock);
    EXPECT_EQ(charger.timeShock, 2);
    // A sure critical hit: 100 and 50 percent more are 150.
    EXPECT_EQ(charger.attack, 150);
    Advance(1);
    EXPECT_NEAR(X(charger) - from, 20, 0.4f);
    EXPECT_EQ(charger.attack, 150) << "one roll for the whole run";
    Advance(0.95f);
    // Twenty units take one second, so at 1.95 seconds it is one unit short of its start.
    EXPECT_NEAR(X(charger) - from, 1, 0.4f);
    EXPECT_EQ(ObjectPool::CountSpawned(Prefab(1)), 1);
    Advance(0.1f);
    EXPECT_EQ(ObjectPool::CountSpawned(Prefab(1)), 0);
}

TEST_F(PetTimes, TheFlyerKeepsOneAndAHalfUnitsInsideTheView) {
    const float left = Hub().cameraControl->Left();
    const float right = Hub().cameraControl->Right();
    // Four units behind its owner, unless that is less than one and a half inside the bounds.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Hero().node().position.x = held ? left + 2 : left + 10;
        Step();
        // Held: the hero at left + 2 wants the flyer at left - 2, which the view moves to left +
        // 1.5. Free: left + 10 gives left + 6.
        EXPECT_EQ(HeroX() - 4 < left + 1.5f, held);
        const PetBase& flyer = Summon(2, {HeroX() - 10, Hero().node().position.y});
        EXPECT_NEAR(X(flyer), std::clamp(HeroX() - 4, left + 1.5f, right - 1.5f), 0.01f);
        ObjectPool::RecycleAll(Prefab(2));
    }
    // With more than 13 units of width the right limit lies beyond left + 11.5, so it cannot touch
    // the free case.
    EXPECT_GT(right - left, 13) << "both cases are on the field";
}

TEST_F(PetTimes, TheStrikerSlidesFiveUnitsInASecondFromItsPlace) {
    const float left = Hub().cameraControl->Left();
    Hero().node().position.x = left + 12;
    Step();
    const PetBase& striker = Summon(3, {HeroX() - 10, Hero().node().position.y});
    const float placed = X(striker);
    // Here it is left + 2 against left - 5, so the striker stays where it was summoned.
    EXPECT_NEAR(placed, std::max(HeroX() - 10, left - 5), 0.01f);
    Advance(1);
    EXPECT_NEAR(X(striker) - placed, 5, 0.05f);
    EXPECT_TRUE(AdvanceUntil([] { return ObjectPool::CountSpawned(Prefab(3)) == 0; }, 10));
}

TEST_F(PetTimes, TheFlyerFiresAVolleyAtEachCueAndItsPillarsOnceAtTheFirst) {
    PetBase& flyer = Summon(2, {HeroX() - 10, Hero().node().position.y});
    KeepDiary(flyer);
    std::vector<std::pair<float, float>> fireballs;
    std::vector<float> pillars;
    // What was out in the last frame, and where: the pool hands a copy out again soon.
    std::map<const Node*, Vec2> balls;
    std::set<const Node*> pillarsOut;
    // Ends when the flyer has left, or after 8 seconds if it does not.
    for (int frame = 0; frame < 8 * fps && ObjectPool::CountSpawned(Prefab(2)) > 0; ++frame) {
        Step();
        std::map<const Node*, Vec2> ballsNow;
        for (const Ref<Node>& node : ObjectPool::GetSpawned({"heroes/pets/Fireball"})) {
            const Vec2 at = node->WorldPosition();
            ballsNow[node.get()] = at;
            const auto before = balls.find(node.get());
            // New if it was not out a frame ago, or if it jumped more than 3 units, which is taken
            // to mean that the pool got it back and gave it out again.
            if (before == balls.end() || glm::distance(before->second, at) > 3)
                fireballs.emplace_back(Time::Now(), node->angle);
        }
        // Replaced whole, so that a ball gone back to the pool counts as new when it returns.
        balls = std::move(ballsNow);
        std::set<const Node*> pillarsNow;
        for (const Ref<Node>& node : ObjectPool::GetSpawned({"heroes/pets/FirePillar"})) {
            pillarsNow.insert(node.get());
            if (!pillarsOut.contains(node.get())) pillars.push_back(Time::Now());
        }
        pillarsOut = std::move(pillarsNow);
    }
    EXPECT_EQ(ObjectPool::CountSpawned(Prefab(2)), 0) << "it leaves";
    const auto cues = Times("event attack atk");
    ASSERT_FALSE(cues.empty());
    const size_t muzzles = flyer.node().Find("Muzzles")->Children().size();
    ASSERT_EQ(fireballs.size(), cues.size() * muzzles);
    for (size_t i = 0; i < fireballs.size(); ++i) {
        // Shots come in groups of one per muzzle. With 4 muzzles, shot 5 would belong to cue 1 as
        // its second, 0.1 seconds after it.
        const float cue = cues[i / muzzles];
        EXPECT_NEAR(fireballs[i].first - cue, 0.1f * static_cast<float>(i % muzzles), 1.5f / fps);
        // 300 degrees on the player's side, give or take its spread of -15 to 29.
        const float angle = std::fmod(fireballs[i].second + 720, 360.0f);
        // The shift by 720 before fmod keeps the result from being negative: -60 becomes 300.
        EXPECT_GE(angle, 285 - 0.01f) << i;
        EXPECT_LE(angle, 329 + 0.01f) << i;
    }
    ASSERT_EQ(pillars.size(), 5u);
    for (size_t i = 0; i < pillars.size(); ++i) {
        // Counted from the first cue alone, so with five in all the later cues bring none.
        EXPECT_NEAR(pillars[i] - cues.front(), 0.2f * static_cast<float>(i), 1.5f / fps) << i;
    }
    // It hovers half a second before it attacks, and a second after.
    const auto appeared = Times("complete appear");
    const auto attacked = Times("start attack");
    ASSERT_EQ(appeared.size(), 1u);
    ASSERT_EQ(attacked.size(), 1u);
    EXPECT_NEAR(attacked[0] - appeared[0], 0.5f, 1.5f / fps);
    EXPECT_NEAR(Times("start quit").at(0) - Times("complete attack").at(0), 1, 1.5f / fps);
}

TEST_F(PetTimes, TheStrikerStrikesTwiceASecondApartThenBreaksTheRoadAndLeaves) {
    PetBase& striker = Summon(3, {HeroX() - 10, Hero().node().position.y});
    KeepDiary(striker);
    std::vector<float> breaks;
    std::set<const Node*> out;
    int shaken = 0;
    for (int frame = 0; frame < 12 * fps && ObjectPool::CountSpawned(Prefab(3)) > 0; ++frame) {
        Step();
        std::set<const Node*> now;
        for (const Ref<Node>& node : ObjectPool::GetSpawned({"heroes/pets/RoadBreak"})) {
            now.insert(node.get());
            if (out.contains(node.get())) continue;
            breaks.push_back(Time::Now());
            // Adds 1 when the camera shakes in the frame of the break, so the sum can be held
            // against the number of breaks.
            shaken += Hub().cameraControl->Rig().shake.IsShaking();
            EXPECT_FALSE(node->flipped) << "turned only on the enemy side";
        }
        out = std::move(now);
    }
    EXPECT_EQ(ObjectPool::CountSpawned(Prefab(3)), 0) << "it leaves";
    const auto first = Times("start skill1");
    ASSERT_EQ(first.size(), 2u);
    const auto done = Times("complete skill1");
    ASSERT_EQ(done.size(), 2u);
    EXPECT_NEAR(first[1] - done[0], 1, 1.5f / fps);
    ASSERT_EQ(Times("start skill2").size(), 1u);
    // The second skill follows in the same frame, without the one-second wait that parts the two
    // strikes.
    EXPECT_NEAR(Times("start skill2")[0], done[1], 0.5f / fps);
    EXPECT_NEAR(Times("start quit").at(0) - Times("complete skill2").at(0), 1, 1.5f / fps);
    const auto cues = Times("event skill1 atk");
    const auto cues2 = Times("event skill2 atk");
    const size_t allCues = cues.size() + cues2.size();
    ASSERT_GT(allCues, 0u);
    EXPECT_EQ(breaks.size(), allCues * 5);
    EXPECT_EQ(shaken, static_cast<int>(breaks.size()));
    // Only the first five, which belong to one cue; the size is tested too because a failed EXPECT
    // above does not stop the test.
    for (size_t i = 1; i < 5 && i < breaks.size(); ++i) {
        EXPECT_NEAR(breaks[i] - breaks[i - 1], 0.2f, 1.5f / fps) << i;
    }
}

}  // namespace
}  // namespace korvel
