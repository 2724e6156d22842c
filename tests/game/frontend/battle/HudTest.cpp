/*
 * Checks the parts of the hud that answer to the fight: the combo, the health bars, the floating
 * damage numbers, the scores, the loading overlay and the pause. The tests call the hud as a blow
 * would, or play the hero, and then read the interface. Damage numbers come from the ObjectPool,
 * so the tests find them by template, and their count tells how many are still up. The layout
 * tests compare rectangles or distances in pairs and accept a gap along either axis.
 */
#include "InterfaceTest.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {
namespace {

using HudTest = InterfaceTest;

TEST_F(HudTest, AComboLastsWhileHitsKeepComingAndItsRecordOutlivesARestart) {
    StartBattle();
    for (int hit = 0; hit < 3; ++hit) {
        Hud().UpdateComboHit();
        // Hits 1.9 s apart keep the combo going, and this wait also follows the last hit. The 0.5
        // s below makes it 2.4 s without a hit, which ends it.
        Advance(1.9f);
    }
    EXPECT_EQ(TextOf("Combo/Count"), "3");
    EXPECT_EQ(Part("Combo").scale, Vec2(1));

    Advance(0.5f);
    EXPECT_EQ(Hud().CountComboHit(), 0);
    EXPECT_GT(Part("Combo").position.x, 640);

    Restart();
    Hud().UpdateComboHit();
    EXPECT_EQ(Hud().CountComboHit(), 1);
    // The count starts again at 1 after the restart, while the record keeps the 3 of the attempt
    // before.
    EXPECT_EQ(Hud().TotalComboHit(), 3);
}

TEST_F(HudTest, HealthDropsAtOnceAndTheLossTrailsIt) {
    StartBattle();
    Hud().UpdateHp(30, 120);
    EXPECT_EQ(FillOf("Hero/Health"), 0.25f);
    EXPECT_EQ(FillOf("Hero/Loss"), 1);
    Advance(1);
    EXPECT_FLOAT_EQ(FillOf("Hero/Loss"), 0.25f);

    // Health below zero is shown as an empty bar, not as a negative fill.
    Hud().UpdateHp(-5, 120);
    EXPECT_EQ(FillOf("Hero/Health"), 0);
}

TEST_F(HudTest, NumbersGoBackToThePoolAndOneCriticalMarkShowsAtATime) {
    const Template number{"frontend/battle/texts/CriticalDamage"};
    const Template mark{"frontend/battle/texts/CriticalMark"};
    StartBattle();
    // The third argument makes the blow critical; the fourth is true where the hero is the one
    // hit. The loss of 12.5 is shown rounded, as -13.
    Hud().EffectLoseHp(12.5f, {0, 0}, true, false);
    Hud().EffectLoseHp(7, {0, 0}, true, false);
    EXPECT_EQ(ObjectPool::GetSpawned(number).at(0)->GetInChildren<Text>()->PlainText(), "-13");
    EXPECT_EQ(ObjectPool::CountSpawned(number), 2);
    EXPECT_EQ(ObjectPool::CountSpawned(mark), 1);

    // Restarts while the mark is still up, so that its normal end does not come.
    Restart();
    Hud().EffectLoseHp(7, {0, 0}, true, false);
    EXPECT_EQ(ObjectPool::CountSpawned(mark), 1) << "a mark that was cut short bars all others";
    Advance(1.7f);
    EXPECT_EQ(ObjectPool::CountSpawned(number) + ObjectPool::CountSpawned(mark), 0);
}

TEST_F(HudTest, NumbersOfOneBlowStandClearOfEachOther) {
    StartBattle();
    // No frame passes between the blows, so the numbers must be placed apart as they are spawned.
    for (const float x : {0.0f, 0.0f, 0.2f, -0.3f, 0.1f})
        Hud().EffectLoseHp(72, {x, 0}, false, false);
    const auto numbers = ObjectPool::GetSpawned(Template{"frontend/battle/texts/Damage"});
    ASSERT_EQ(numbers.size(), 5u);
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Vec2 apart = glm::abs(numbers[i]->position - numbers[j]->position);
            EXPECT_TRUE(apart.x > 0.75f || apart.y > 0.4f) << i << " covers " << j;
        }
    }
}

TEST_F(HudTest, AFlurryOfHitsStaysReadableOverTheOneHitAndBelowTheTopBar) {
    const Template damage{"frontend/battle/texts/Damage"};
    StartBattle();
    const Vec2 hit{0, 0.6f};
    // Thirty blows on one spot in one frame are more than can stand clear within the height
    // allowed below.
    for (int blow = 0; blow < 30; ++blow) Hud().EffectLoseHp(19, hit, false, false);
    Advance(0.2f);
    // The older numbers that the newer ones covered have made way; the rest are clear and close.
    const auto numbers = ObjectPool::GetSpawned(damage);
    ASSERT_GE(numbers.size(), 5u);
    ASSERT_LE(numbers.size(), 9u);
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_LT(numbers[i]->position.y - hit.y, 1.4f) << i << " climbs off its enemy";
        for (size_t j = 0; j < i; ++j) {
            const Vec2 apart = glm::abs(numbers[i]->position - numbers[j]->position);
            EXPECT_TRUE(apart.x > 0.75f || apart.y > 0.4f) << i << " covers " << j;
        }
    }

    // High up, it ends below the band of the hero's plate, the wave and the combo.
    Advance(2);
    const Rect view = Camera::View();
    Hud().EffectLoseHp(19, {0, view.max.y - 0.2f}, false, false);
    Hud().EffectLoseHp(19, {view.max.x - 0.1f, view.max.y - 0.2f}, false, false);
    Advance(1.5f);
    const auto late = ObjectPool::GetSpawned(damage);
    ASSERT_EQ(late.size(), 2u);
    // Taken from the label's own node, since the text may stand away from the root of its
    // template. The first number spawned is expected first in the list.
    const Vec2 high = late[0]->GetInChildren<Text>()->node().WorldPosition();
    const Vec2 edge = late[1]->GetInChildren<Text>()->node().WorldPosition();
    EXPECT_LT(high.y, view.max.y - 1.5f);
    EXPECT_LT(edge.y, view.max.y - 1.5f);
    // The 0.4 leaves room for the half of the text that lies right of its centre.
    EXPECT_LT(edge.x + 0.4f, view.max.x) << "cut by the edge of the screen";
}

TEST_F(HudTest, NumbersStandClearOfABuffsWords) {
    StartBattle();
    const Vec2 hit{0, 0.6f};
    // The words are spawned before the blows, because numbers can make way just for what is
    // already there.
    const Node& words = ObjectPool::Spawn(GameManager::Ins->prefabControl->txtBuff, hit);
    const Text& said = *words.GetInChildren<Text>();
    for (int blow = 0; blow < 3; ++blow) Hud().EffectLoseHp(72, hit, false, false);
    const Vec2 wordsAt = said.node().WorldPosition();
    // Half the size of the text, estimated from its length and font size. Three characters give a
    // half width of 3 * 0.0072 / 2, or 0.0108, times the size.
    const Vec2 wordsHalf =
        Vec2(said.PlainText().size() * 0.0072f, 0.0112f) * said.style.size / 2.0f;
    for (const Ref<Node>& number :
         ObjectPool::GetSpawned(Template{"frontend/battle/texts/Damage"})) {
        const Text& label = *number->GetInChildren<Text>();
        const Vec2 half =
            Vec2(label.PlainText().size() * 0.0072f, 0.0112f) * label.style.size / 2.0f;
        const Vec2 apart = glm::abs(label.node().WorldPosition() - wordsAt);
        // The factor of 0.9 lets the estimated boxes overlap by a tenth before it counts as
        // covering.
        EXPECT_TRUE(apart.x > (half.x + wordsHalf.x) * 0.9f ||
                    apart.y > (half.y + wordsHalf.y) * 0.9f)
            << label.PlainText() << " covers " << said.PlainText();
    }
}

TEST_F(HudTest, NoNumberCoversTheHero) {
    StartBattle();
    const Template numbers[] = {{"frontend/battle/texts/Damage"},
                                {"frontend/battle/texts/CriticalDamage"},
                                {"frontend/battle/texts/HeroDamage"}};
    // Taken once, since no input moves the hero while the blows fall.
    const Rect body = Hero().Body();
    // Hits on him, and on a smaller enemy who stands in him.
    const Vec2 crown{Hero().node().position.x + 0.3f, body.max.y - 0.6f};
    // Blows on both targets, some critical, come 0.1 s apart, so numbers of different ages stand
    // together. They are checked after each pair of blows, while they move.
    for (int blow = 0; blow < 12; ++blow) {
        Hud().EffectLoseHp(22, Hero().posHeal->WorldPosition(), blow % 3 == 0, true);
        Hud().EffectLoseHp(19, crown, blow % 4 == 0, false);
        Advance(0.1f);
        for (const Template& kind : numbers) {
            for (const Ref<Node>& number : ObjectPool::GetSpawned(kind)) {
                const Text& label = *number->GetInChildren<Text>();
                const Vec2 half =
                    Vec2(label.PlainText().size() * 0.0072f, 0.0112f) * label.style.size / 2.0f;
                const Vec2 at = label.node().WorldPosition();
                const Rect inked = Rect::Around(at, half * 2.0f * 0.9f);
                EXPECT_FALSE(inked.Overlaps(body))
                    << label.PlainText() << " at " << at.x << " " << at.y << " after blow " << blow;
            }
        }
    }
}

TEST_F(HudTest, TheComboStaysAboveTheHeroAtTheTopOfHisHighestJump) {
    StartBattle();
    // The lower edge of a part, with its scale and rotation taken in. It can be compared with the
    // hero's height because WorldToCanvas brings that into canvas units.
    const auto bottomOf = [](std::string_view path) {
        const Node& part = Part(path);
        return part.WorldTransform().Bounds(part.LocalRect()).min.y;
    };
    float highest = -1000;
    // A jump, and a jump with strikes in the air, which lift him again.
    for (const bool strikes : {false, true}) {
        Press("Jump");
        if (strikes) Input::Press("Attack");
        for (int frame = 0; frame < 2 * fps; ++frame) {
            // A hit on each frame keeps the combo up for the whole jump.
            Hud().UpdateComboHit();
            Step();
            // The top right corner of the body counts, and the maximum is kept over both rounds.
            highest = std::max(highest, Camera::WorldToCanvas(Hero().Body().max).y);
        }
        Input::Release("Attack");
        const float combo =
            std::min({bottomOf("Combo/Count"), bottomOf("Combo/Hits"), bottomOf("Combo/Slash")});
        EXPECT_LT(highest, combo) << (strikes ? "striking" : "jumping");
        Advance(1);
    }
    // Without this, a jump that failed to start would pass the comparisons above.
    EXPECT_GT(highest, 100) << "he never left the ground";
}

TEST_F(HudTest, TheBestScoreFollowsTheScoreOnceThatPassesIt) {
    // Stored before the battle starts, so that the hud opens with a best score of 50.
    Prefs::SetInt(Config::DATA_HIGH_SCORE, 50);
    StartBattle();
    Hero().AddScore(20);
    EXPECT_EQ(TextOf("Score/Value") + " " + TextOf("Best/Value"), "20 50");
    Hero().AddScore(40);
    EXPECT_EQ(TextOf("Score/Value") + " " + TextOf("Best/Value"), "60 60");
}

TEST_F(HudTest, TheLoadingOverlayCoversTheFirstTwoSecondsOfEachAttemptAndThePauseWaits) {
    LoadBattle({});
    // The test waits for the scene itself, as the overlay must still be up when the loop begins.
    // Part needs the canvas instance, hence the second condition.
    ASSERT_TRUE(AdvanceUntil([] { return !Scene::IsLoading() && CanvasGamePlay::Ins; }, 5));
    const auto pauseNow = [this] {
        Part("PauseButton").Get<Button>()->Click();
        Step();
        EXPECT_FALSE(Shows("Popups/Pause")) << "while the overlay is up";
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_TRUE(Shows("Screen/Loading"));
        EXPECT_TRUE(Shows("PauseButton"));
        EXPECT_NE(Hub().gameState, GameState::playing);
        pauseNow();
        const double from = Time::PreciseNow();
        ASSERT_TRUE(AdvanceUntil([] { return !Shows("Screen/Loading"); }, 4));
        EXPECT_NEAR(Time::PreciseNow() - from, 2, 0.05);
        ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 3));
        Part("PauseButton").Get<Button>()->Click();
        Step();
        EXPECT_TRUE(Shows("Popups/Pause"));
        EXPECT_EQ(Time::Scale(), 0);
        // Closes the pause, so that time runs again for the blow below.
        Press(Input::back);

        // A fallen hero cannot pause either.
        Hero().TakeDamage({.damage = 1e9f, .canHurt = true});
        Advance(0.5f);
        pauseNow();
        // The overlay is up again after this, as the start of the next round expects.
        RestartBattle();
        Step();
    }
}

TEST_F(HudTest, TheBackKeyTogglesThePauseOnlyWhileTheFightRuns) {
    StartBattle();
    Press(Input::back);
    EXPECT_TRUE(Shows("Popups/Pause"));
    EXPECT_EQ(Time::Scale(), 0);
    Press(Input::back);
    EXPECT_FALSE(Shows("Popups/Pause"));
    EXPECT_EQ(Time::Scale(), 1);

    // The state is set by hand; the same key that worked above must now do nothing.
    Hub().gameState = GameState::gameover;
    Press(Input::back);
    EXPECT_FALSE(Shows("Popups/Pause"));
}

}  // namespace
}  // namespace korvel
