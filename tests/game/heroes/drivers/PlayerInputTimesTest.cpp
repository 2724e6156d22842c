/*
 * Times the repeat of a held button and the habits of auto fight against the game clock. Events
 * are noted once per frame, so the tolerances are written in parts of a frame and follow fps. In
 * the auto fight tests a foe is put back at a fixed distance every frame, which keeps the hero in
 * one situation long enough for several intervals to pass.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/battle/hub/BattlePad.h"
#include "game/battle/waves/Checkpoint.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

class InputTimes : public HeroTest {
protected:
    void SetUp() override { StartAlone(); }
    static BattlePad& Pad() { return *Hub().inputControl; }

    /// The moments at which the hero starts the clip, over the time.
    std::vector<float> Starts(const std::string& clip, float seconds,
                              const std::function<void()>& each = {}) {
        std::vector<float> times;
        // Clips started before the call are skipped. The callback runs ahead of each step, so the
        // step already sees what it has changed, and a clip is timed at the end of the frame that
        // started it.
        const size_t from = started.size();
        size_t seen = from;
        for (int frame = 0; frame < seconds * fps; ++frame) {
            if (each) each();
            Step();
            for (; seen < started.size(); ++seen) {
                if (started[seen] == clip) times.push_back(Time::Now());
            }
        }
        return times;
    }
};

TEST_F(InputTimes, AFreshPressWaitsAFrameAQuickOneDoesNotAndAHeldOneRepeatsEveryTenth) {
    Input::Press("Attack");
    Step();
    EXPECT_EQ(Hero().countAttack, 0) << "a fresh press does not attack in its first frame";
    std::vector<float> counted;
    // Stops at the third counted attack or after half a second; the size check below tells the two
    // apart.
    for (int frame = 0; frame < 0.5f * fps && Hero().countAttack < 3; ++frame) {
        const int before = Hero().countAttack;
        Step();
        if (Hero().countAttack > before) counted.push_back(Time::Now());
    }
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_NEAR(counted[1] - counted[0], 0.1f, 0.5f / fps);
    EXPECT_NEAR(counted[2] - counted[1], 0.1f, 0.5f / fps);
    Input::Release("Attack");
    ASSERT_TRUE(AwaitRest());

    // Within half a second of a release, the press itself attacks.
    Press("Attack");
    Advance(0.3f);
    Input::Press("Attack");
    const int before = Hero().countAttack;
    Step();
    EXPECT_EQ(Hero().countAttack, before + 1);
    Input::Release("Attack");
}

TEST_F(InputTimes, AutoFightWalksOnUntilOneUnitPastTheFirstCheckpointsMiddle) {
    const float middle = Scene::Find<Checkpoint>()->MiddleX();
    Hero().node().position.x = middle - 3;
    Pad().AutoFight(true);
    float last = HeroX();
    for (int frame = 0; frame < 3 * fps; ++frame) {
        last = HeroX();
        Step();
        // Standing still is not enough to stop, because the hero may not have moved yet at the
        // start; he must also be past the middle.
        if (HeroX() == last && HeroX() > middle) break;
    }
    EXPECT_GT(HeroX(), middle + 1);
    EXPECT_LT(HeroX(), middle + 1 + 0.2f);
    const float stand = HeroX();
    Advance(1);
    EXPECT_EQ(HeroX(), stand);
}

class AutoFightTimes : public InputTimes {
protected:
    void SetUp() override {
        InputTimes::SetUp();
        Hero().maxSkill = 0;
        Hero().currentHP = Hero().hp = 1e6f;
        Pad().AutoFight(true);
        // These seconds count towards the jump test: 3 here and 28 there reach past 30 s, so the
        // third leave falls inside.
        Advance(3);
        foe = AddClone(TypeCharacter::Enemy, 12);
        foe->currentHP = foe->hp = 1e6f;
    }

    Ref<PlayerControl> foe;
};

TEST_F(AutoFightTimes, AsksToDashAtAFarFoeEveryTwoSeconds) {
    // Asks at 0, 2 and 4 s give dashes at 0 and 4: the one at 2 s falls within the 2.5 s wait.
    const auto dashes = Starts("dash", 11, [&] { foe->node().position.x = HeroX() + 12; });
    // The hero dashes at most every 2.5 s, so every other ask is refused, and spent all the same.
    ASSERT_GE(dashes.size(), 2u);
    for (size_t i = 1; i < dashes.size(); ++i) {
        EXPECT_NEAR(dashes[i] - dashes[i - 1], 4, 2.5f / fps) << i;
    }
}

TEST_F(AutoFightTimes, JumpsAtANearFoeWhenItsTenSecondsComeRound) {
    const auto jumps =
        Starts(Hero().clips.aniJumpUp, 28, [&] { foe->node().position.x = HeroX() + 1.2f; });
    // Leave comes at 10, 20 and 30 s of play, and is taken once the hero stops attacking.
    ASSERT_EQ(jumps.size(), 3u);
    for (size_t i = 0; i < jumps.size(); ++i) {
        EXPECT_GE(jumps[i], 10.0f * static_cast<float>(i + 1)) << i;
        EXPECT_LT(jumps[i], 10.0f * static_cast<float>(i + 1) + 0.6f) << i;
    }
}

}  // namespace
}  // namespace korvel
