/*
 * Plays the combo with each hero type from 1 to 5 and checks when the hero may turn, that three
 * presses give three hits, and that a combo pushes him equally far either way. The tests queue
 * their presses in one go, with no frame between them, and then wait for the hero to rest. SetUp
 * lengthens the combo first, because the tests press up to comboLength times.
 */
#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"

namespace korvel {
namespace {

class KitCombo : public KitTimesTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Play(static_cast<HeroType>(GetParam()));
        AllowFullCombo(Hero());
    }

    /// From now on, after the kit's own reaction: whether the hero may turn, at each moment.
    void WatchTurning() {
        AnimatedFigure& ani = *Hero().ani;
        ani.started.Connect(Hero(), [this](const std::string& clip) {
            turning.emplace_back("start " + clip, Hero().canFlip);
        });
        // Only "start" and "end" events are kept, so another event inside a clip cannot upset the
        // exact comparison.
        ani.event.Connect(Hero(), [this](const std::string& clip, const std::string& event) {
            if (event == "start" || event == "end")
                turning.emplace_back("event " + clip + " " + event, Hero().canFlip);
        });
    }

    std::vector<std::pair<std::string, bool>> turning;
};

TEST_P(KitCombo, TheHeroMayTurnFromEachHitsStartUntilItsStrike) {
    WatchTurning();
    for (int press = 0; press < comboLength; ++press) Hero().NormalAttack();
    ASSERT_TRUE(AwaitRest());
    std::vector<std::pair<std::string, bool>> expected;
    // Hit 1 gives "start atk1" true, "event atk1 start" false, "event atk1 end" false; the later
    // hits follow in the same pattern.
    for (int hit = 1; hit <= comboLength; ++hit) {
        const std::string clip = "atk" + std::to_string(hit);
        expected.emplace_back("start " + clip, true);
        expected.emplace_back("event " + clip + " start", false);
        expected.emplace_back("event " + clip + " end", false);
    }
    EXPECT_EQ(turning, expected);
    // The last entry leaves canFlip false, so its return by the time of rest needs a check of its
    // own.
    EXPECT_TRUE(Hero().canFlip);
}

TEST_P(KitCombo, ThreePressesStopAfterTheThirdHitWhateverTheWeapon) {
    KeepDiary(Hero());
    for (int press = 0; press < 3; ++press) Hero().NormalAttack();
    ASSERT_TRUE(AwaitRest());
    std::vector<std::string> clips;
    for (const auto& [entry, time] : diary) {
        if (entry.starts_with("start atk")) clips.push_back(entry);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"start atk1", "start atk2", "start atk3"}));
}

TEST_P(KitCombo, EachHitPushesTheHeroAsFarOneWayAsTheOther) {
    for (int hits = 1; hits <= comboLength; ++hits) {
        SCOPED_TRACE(hits);
        float moved[2] = {};
        for (const bool left : {false, true}) {
            // Each run begins at 0, so the final HeroX() is the distance itself.
            Hero().node().position.x = 0;
            Hero().FlipCharacter(left);
            Step();
            for (int press = 0; press < hits; ++press) Hero().NormalAttack();
            ASSERT_TRUE(AwaitRest());
            Advance(0.5f);
            // The bool is the index: 0 for facing right, 1 for left. Pushes of 0.8 and -0.8 would
            // match.
            moved[left] = HeroX();
        }
        EXPECT_NEAR(moved[1], -moved[0], 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kits, KitCombo, testing::Range(1, 6));

}  // namespace
}  // namespace korvel
