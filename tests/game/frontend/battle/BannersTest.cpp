/*
 * Checks the words that slide, fade and shrink over a battle: the wave, cleared and final-wave
 * banners, and the arena's ready, fight and time-out words. The tests bring them up through the
 * hud, by ending a wave or by letting the arena run, then step time and read position, scale,
 * alpha and visibility just before and after a change is due. Times add up along a test, so
 * changing one Advance shifts the checks after it.
 */
#include "InterfaceTest.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "game/battle/hub/Scenery.h"
#include "game/core/services/ObjectPool.h"
#include "game/frontend/battle/hud/ArenaClock.h"

namespace korvel {
namespace {

class BannersTest : public InterfaceTest {
protected:
    /// Game seconds until the condition comes true, or -1 if it does not within the limit.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 10) {
        // The result is right to about a frame, and callers allow 0.02 to 0.05 s. The -1 of a
        // timeout fails their comparisons with positive times.
        const double from = Time::PreciseNow();
        return AdvanceUntil(condition, limit) ? static_cast<float>(Time::PreciseNow() - from) : -1;
    }

    /// What the words show of themselves: their group's alpha, times their label's.
    static float AlphaOf(std::string_view path) {
        const Node& words = Part(path);
        // Without a Group the words count as opaque, and without a label the group's alpha stands
        // alone. A group at 0.5 with a label at 0.5 gives 0.25.
        float alpha = words.Get<Group>() ? words.Get<Group>()->alpha : 1;
        if (const Node* label = words.Find("Label"); label && label->Get<Graphic>())
            alpha *= label->Get<Graphic>()->color.a;
        return alpha;
    }
    static float ScaleOf(std::string_view path) { return Part(path).scale.x; }
};

// Step adds a frame of 1/60 s, so the checks fall at about 0.02, 0.32, 0.47, 1.37, 1.57 and 1.77 s
// after ShowWave. They bracket the arrival at 0.4 s, the end of the hold at 1.4 s and the exit at
// 1.7 s.
TEST_F(BannersTest, TheWaveBannerSlidesInHoldsAndLeavesInOnePointSevenSeconds) {
    StartBattle();
    Hud().ShowWave(3);
    EXPECT_EQ(TextOf("Waves/Plaque/Label"), "WAVE 3");
    EXPECT_EQ(TextOf("Waves/Banner/Label"), "WAVE 3");
    Step();
    const float startX = Part("Waves/Banner").position.x;
    EXPECT_LT(startX, -500);

    // In by 0.4 s with a little overshoot, then still for a second.
    Advance(0.3f);
    EXPECT_GT(Part("Waves/Banner").position.x, 0);
    Advance(0.15f);
    EXPECT_NEAR(Part("Waves/Banner").position.x, 0, 1);
    Advance(0.9f);
    EXPECT_NEAR(Part("Waves/Banner").position.x, 0, 1);
    EXPECT_TRUE(Shows("Waves/Banner"));

    // Out by 1.7 s.
    Advance(0.2f);
    EXPECT_GT(Part("Waves/Banner").position.x, 100);
    Advance(0.2f);
    EXPECT_FALSE(Shows("Waves/Banner"));
}

TEST_F(BannersTest, TheLastWaveOfACampaignLevelHasTheFinalBannerInsteadOfAWaveBanner) {
    for (const int waves : {1, 2}) {
        SCOPED_TRACE(waves);
        StartBattle();
        Director().levelSelected.listTurn.assign(
            waves, {.listEnemy = {{.enemyType = EnemyType::enemy1, .count = 1}}});
        Hero().isProtectByItem = true;
        Hero().node().position.x = 0;
        std::string banners;
        bool slides = false;
        bool pops = false;
        for (int wave = 1; wave <= waves; ++wave) {
            ASSERT_TRUE(AdvanceUntil(
                [&] {
                    // std::exchange returns the last frame's state and stores this frame's, so the
                    // condition holds just on the frame in which a banner appears. A banner that
                    // stays up for many frames is thus noted once, and the order of the notes is
                    // the order of appearance.
                    if (!std::exchange(slides, Shows("Waves/Banner")) && slides)
                        banners += TextOf("Waves/Banner/Label") + ", ";
                    if (!std::exchange(pops, Shows("Waves/FinalWave")) && pops) banners += "final";
                    return !LivingEnemies().empty();
                },
                8));
            // The wave's single enemy is taken out by hand, not fought, so the next pass waits for
            // the enemy of the next wave.
            EnemyControl& enemy = *LivingEnemies().at(0);
            enemy.PostEvent();
            ObjectPool::Recycle(enemy);
        }
        EXPECT_EQ(banners, waves == 1 ? "final" : "WAVE 1, final");
        // The plaque names the last wave for what it is, not by the number of the one before.
        EXPECT_EQ(TextOf("Waves/Plaque/Label"), "FINAL WAVE");
    }
}

TEST_F(BannersTest, ASurvivalMapEndsInTheClearedPictureThenTheNextMapsBannerOnAStillCauseway) {
    StartBattle({.mode = ModeGame::Servival});
    const auto rolling = [] {
        return Scene::Find<Scenery>()->node().Find("HourglassGate")->Get<Backdrop>()->drifting;
    };
    Director().levelSelected.listTurn = {
        {.listEnemy = {{.enemyType = EnemyType::enemy1, .count = 1}}}};
    Hero().isProtectByItem = true;
    Hero().node().position.x = 0;
    ASSERT_TRUE(AdvanceUntil([] { return !LivingEnemies().empty(); }, 5));
    EXPECT_TRUE(rolling());

    EnemyControl& last = *LivingEnemies().at(0);
    last.PostEvent();
    ObjectPool::Recycle(last);
    Step();
    EXPECT_TRUE(Shows("Waves/Cleared"));
    EXPECT_FALSE(rolling());
    // The picture takes two seconds, and the next map's banner comes as it goes.
    EXPECT_NEAR(SecondsUntil([] { return Shows("Waves/Banner"); }), 2, 0.05f);
    // Picture and banner change over at about the same moment, so one more frame passes before the
    // picture must be gone.
    Step();
    EXPECT_FALSE(Shows("Waves/Cleared"));
    EXPECT_EQ(TextOf("Waves/Banner/Label"), "WAVE 2");
    EXPECT_EQ(TextOf("Waves/Plaque/Label"), "WAVE 2");
    EXPECT_NEAR(SecondsUntil([] { return !Shows("Waves/Banner"); }), 1.7f, 0.05f);
    // The causeway still rests in the frame in which the banner goes, and moves one frame later.
    EXPECT_FALSE(rolling());
    Step();
    EXPECT_TRUE(rolling());
}

// The checks fall at about 0.02, 1.02, 1.52 and 2.07 s: hardly visible, full, part way through the
// fade, and gone.
TEST_F(BannersTest, TheClearedPictureFadesInAndOutOverTwoSeconds) {
    StartBattle({.mode = ModeGame::Servival});
    Hud().ClearWave();
    Step();
    EXPECT_TRUE(Shows("Waves/Cleared"));
    EXPECT_LT(AlphaOf("Waves/Cleared"), 0.05f);
    Advance(1);
    EXPECT_GT(AlphaOf("Waves/Cleared"), 0.95f);
    Advance(0.5f);
    EXPECT_GT(AlphaOf("Waves/Cleared"), 0.1f);
    EXPECT_LT(AlphaOf("Waves/Cleared"), 0.9f);
    Advance(0.55f);
    EXPECT_FALSE(Shows("Waves/Cleared"));
}

TEST_F(BannersTest, TheFinalWaveBannerShrinksInAndGoesAfterNineTenthsEvenAfterARestart) {
    StartBattle();
    // The second attempt follows a Restart, so a scale or a timer left over from the first would
    // show in its checks.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        Hud().FinalWave();
        Step();
        EXPECT_TRUE(Shows("Waves/FinalWave"));
        EXPECT_TRUE(Audio::IsPlaying("sounds/finalwave"));
        EXPECT_GT(ScaleOf("Waves/FinalWave"), 1.75f);
        EXPECT_LE(ScaleOf("Waves/FinalWave"), 1.8f);
        // Linear: half way from 1.8 to 1 at 0.2 s, and 1 from 0.4 s.
        Advance(0.2f - 1 / 60.0f);
        EXPECT_NEAR(ScaleOf("Waves/FinalWave"), 1.4f, 0.01f);
        Advance(0.25f);
        EXPECT_NEAR(ScaleOf("Waves/FinalWave"), 1, 0.001f);
        EXPECT_EQ(AlphaOf("Waves/FinalWave"), 1);
        // The two checks of visibility stand at 0.85 s and 0.95 s, either side of the end at 0.9
        // s.
        Advance(0.4f);
        EXPECT_TRUE(Shows("Waves/FinalWave"));
        Advance(0.1f);
        EXPECT_FALSE(Shows("Waves/FinalWave"));
        Restart();
    }
}

TEST_F(BannersTest, TheArenaCountsReadyAndFightThenTheClockStartsAtOneFiftyNine) {
    StartArena();
    EXPECT_FALSE(Hub().isReady);
    // Until the first word, the clock shows the whole fight; from then on nothing.
    ASSERT_TRUE(AdvanceUntil(
        [] {
            if (Shows("Arena/Ready")) return true;
            EXPECT_EQ(TextOf("Arena/Clock/Label"), "02:00");
            return false;
        },
        4));
    EXPECT_EQ(TextOf("Arena/Clock/Label"), "");
    EXPECT_FALSE(Shows("Arena/Fight"));
    EXPECT_TRUE(Audio::IsPlaying("sounds/pvpReady"));
    EXPECT_EQ(AlphaOf("Arena/Ready"), 1);
    EXPECT_GT(ScaleOf("Arena/Ready"), 1.4f);

    // The words shrink from 1.5 to 0.5 in half a real second, whatever the time scale.
    Time::SetScale(0.25f);
    Advance(0.5f - 1 / 60.0f);
    EXPECT_NEAR(ScaleOf("Arena/Ready"), 0.5f, 0.001f);
    Time::SetScale(1);

    // Fight follows Ready by a second of game time. The half second just spent at a scale of 0.25
    // counted for 0.125 s of it, so 0.875 s remain.
    EXPECT_NEAR(SecondsUntil([] { return Shows("Arena/Fight"); }), 1 - 0.125f, 0.04f);
    EXPECT_TRUE(Audio::IsPlaying("sounds/pvpFight"));
    EXPECT_EQ(AlphaOf("Arena/Fight"), 1);
    EXPECT_GT(ScaleOf("Arena/Fight"), 1.4f);
    Advance(0.2f);
    EXPECT_GT(AlphaOf("Arena/Ready"), 0.05f);
    EXPECT_LT(AlphaOf("Arena/Ready"), 0.95f);
    Advance(0.3f - 1 / 60.0f);
    EXPECT_NEAR(ScaleOf("Arena/Fight"), 0.5f, 0.001f);
    EXPECT_FALSE(Hub().isReady);

    // The fight opens 1.4 s after its word appears, of which the two advances above used about 0.5
    // s.
    EXPECT_NEAR(SecondsUntil([] { return Hub().isReady; }), 1.4f - 0.5f, 0.04f);
    EXPECT_FALSE(Shows("Arena/Fight"));
    // The first second comes off as the fight opens, so 02:00 becomes 01:59 at once.
    EXPECT_EQ(TextOf("Arena/Clock/Label"), "01:59");
}

TEST_F(BannersTest, TheClockShowsNoughtAtTheEndAndTheTimeOutWordsTakeAnotherSecondAndAHalf) {
    StartArena();
    // Set during the countdown, before the clock starts to run; the 3 then shows as 00:02 when the
    // fight opens.
    Scene::Find<ArenaClock>()->timeArena = 3;
    ASSERT_TRUE(AdvanceUntil([] { return Hub().isReady; }, 4));
    EXPECT_EQ(TextOf("Arena/Clock/Label"), "00:02");
    Advance(2.05f);
    EXPECT_EQ(TextOf("Arena/Clock/Label"), "00:00");
    EXPECT_TRUE(Hub().isReady);
    EXPECT_FALSE(Shows("Arena/TimeOut"));

    // 2.05 s and 0.95 s make the full 3 s: the clock reads 00:00 through the last second, and the
    // fight goes on until that is over.
    EXPECT_NEAR(SecondsUntil([] { return Shows("Arena/TimeOut"); }), 0.95f, 0.02f);
    EXPECT_FALSE(Hub().isReady);
    EXPECT_EQ(Hub().gameState, GameState::gameover);
    EXPECT_EQ(TextOf("Arena/TimeOut/Label"), "TIME OUT!");
    EXPECT_EQ(TextOf("Arena/Clock/Label"), "00:00");

    // 0.5 s of shrinking, a second, 0.4 s of fading, then the result.
    EXPECT_GT(ScaleOf("Arena/TimeOut"), 1.4f);
    Advance(0.5f - 1 / 60.0f);
    EXPECT_NEAR(ScaleOf("Arena/TimeOut"), 0.5f, 0.001f);
    EXPECT_EQ(AlphaOf("Arena/TimeOut"), 1);
    // Now 1.7 s after the words came, between the start of the fade at 1.5 s and its end at 1.9 s.
    // The next advance goes just past that end.
    Advance(1.2f);
    EXPECT_GT(AlphaOf("Arena/TimeOut"), 0.05f);
    EXPECT_LT(AlphaOf("Arena/TimeOut"), 0.95f);
    EXPECT_FALSE(Shows("Win"));
    Advance(0.25f);
    EXPECT_FALSE(Shows("Arena/TimeOut"));
    EXPECT_TRUE(Shows("Win"));
}

}  // namespace
}  // namespace korvel
