#include <span>
#include "InterfaceTest.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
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

/// What a floating number or mark shows of itself: its group's alpha times its pictures'.
float AlphaOf(const Node& shown) {
    float alpha = shown.Get<Group>() ? shown.Get<Group>()->alpha : 1;
    if (const Graphic* picture = shown.GetInChildren<Graphic>()) alpha *= picture->color.a;
    return alpha;
}

TEST_F(HudTest, AComboLastsWhileHitsKeepComingAndItsRecordOutlivesARestart) {
    StartBattle();
    for (int hit = 0; hit < 3; ++hit) {
        Hud().UpdateComboHit();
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
    EXPECT_EQ(Hud().TotalComboHit(), 3);
}

TEST_F(HudTest, HealthDropsAtOnceAndTheLossTrailsIt) {
    StartBattle();
    Hud().UpdateHp(30, 120);
    EXPECT_EQ(FillOf("Hero/Health"), 0.25f);
    EXPECT_EQ(FillOf("Hero/Loss"), 1);
    Advance(1);
    EXPECT_FLOAT_EQ(FillOf("Hero/Loss"), 0.25f);

    Hud().UpdateHp(-5, 120);
    EXPECT_EQ(FillOf("Hero/Health"), 0);
}

TEST_F(HudTest, NumbersGoBackToThePoolAndOneCriticalMarkShowsAtATime) {
    const Template number{"frontend/battle/texts/CriticalDamage"};
    const Template mark{"frontend/battle/texts/CriticalMark"};
    StartBattle();
    Hud().EffectLoseHp(12.5f, {0, 0}, true, false);
    Hud().EffectLoseHp(7, {0, 0}, true, false);
    EXPECT_EQ(ObjectPool::GetSpawned(number).at(0)->GetInChildren<Text>()->PlainText(), "-13");
    EXPECT_EQ(ObjectPool::CountSpawned(number), 2);
    EXPECT_EQ(ObjectPool::CountSpawned(mark), 1);

    Restart();
    Hud().EffectLoseHp(7, {0, 0}, true, false);
    EXPECT_EQ(ObjectPool::CountSpawned(mark), 1) << "a mark that was cut short bars all others";
    Advance(1.7f);
    EXPECT_EQ(ObjectPool::CountSpawned(number) + ObjectPool::CountSpawned(mark), 0);
}

TEST_F(HudTest, NumbersOfOneBlowStandClearOfEachOther) {
    StartBattle();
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
    const Vec2 high = late[0]->GetInChildren<Text>()->node().WorldPosition();
    const Vec2 edge = late[1]->GetInChildren<Text>()->node().WorldPosition();
    EXPECT_LT(high.y, view.max.y - 1.5f);
    EXPECT_LT(edge.y, view.max.y - 1.5f);
    EXPECT_LT(edge.x + 0.4f, view.max.x) << "cut by the edge of the screen";
}

TEST_F(HudTest, NumbersStandClearOfABuffsWords) {
    StartBattle();
    const Vec2 hit{0, 0.6f};
    const Node& words = ObjectPool::Spawn(GameManager::Ins->prefabControl->txtBuff, hit);
    const Text& said = *words.GetInChildren<Text>();
    for (int blow = 0; blow < 3; ++blow) Hud().EffectLoseHp(72, hit, false, false);
    const Vec2 wordsAt = said.node().WorldPosition();
    const Vec2 wordsHalf =
        Vec2(said.PlainText().size() * 0.0072f, 0.0112f) * said.style.size / 2.0f;
    for (const Ref<Node>& number :
         ObjectPool::GetSpawned(Template{"frontend/battle/texts/Damage"})) {
        const Text& label = *number->GetInChildren<Text>();
        const Vec2 half =
            Vec2(label.PlainText().size() * 0.0072f, 0.0112f) * label.style.size / 2.0f;
        const Vec2 apart = glm::abs(label.node().WorldPosition() - wordsAt);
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
    const Rect body = Hero().Body();
    // Hits on him, and on a smaller enemy who stands in him.
    const Vec2 crown{Hero().node().position.x + 0.3f, body.max.y - 0.6f};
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
            Hud().UpdateComboHit();
            Step();
            highest = std::max(highest, Camera::WorldToCanvas(Hero().Body().max).y);
        }
        Input::Release("Attack");
        const float combo =
            std::min({bottomOf("Combo/Count"), bottomOf("Combo/Hits"), bottomOf("Combo/Slash")});
        EXPECT_LT(highest, combo) << (strikes ? "striking" : "jumping");
        Advance(1);
    }
    EXPECT_GT(highest, 100) << "he never left the ground";
}

TEST_F(HudTest, EachModeShowsItsOwnPanelsAndTheDoublingMarksOnlyOutsideTheArena) {
    struct Case {
        ModeGame mode;
        bool doubled;
        const char* shown;  // arena, survival scores, campaign waves, opponent, x2 coin, x2 exp
    } cases[] = {{ModeGame::Campaign, false, "..W..."},
                 {ModeGame::Campaign, true, "..W.CE"},
                 {ModeGame::Servival, true, ".SW.CE"},
                 {ModeGame::Arena, true, "A..O.."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 2 + c.doubled);
        Relaunch();
        Prefs::SetInt(Config::BUY_DOUBLE_COIN, c.doubled);
        Prefs::SetInt(Config::BUY_DOUBLE_EXP, c.doubled);
        if (c.mode == ModeGame::Arena) {
            StartArena();
        } else {
            StartBattle({.mode = c.mode});
        }
        std::string shown;
        for (const auto& [path, mark] : {std::pair{"Arena", 'A'},
                                         {"Scores", 'S'},
                                         {"Waves/Plaque", 'W'},
                                         {"Opponent", 'O'},
                                         {"DoubleCoin", 'C'},
                                         {"DoubleExp", 'E'}})
            shown += Shows(path) ? mark : '.';
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(Shows("Waves/Cleared"));
        EXPECT_FALSE(Shows("Waves/FinalWave"));
    }
}

TEST_F(HudTest, TheComboCountsPlainlyAndEndsTwoPointThreeSecondsAfterItsLastHit) {
    StartBattle();
    for (int hit = 0; hit < 1234; ++hit) Hud().UpdateComboHit();
    EXPECT_EQ(TextOf("Combo/Count"), "1234");
    EXPECT_EQ(Hud().TotalComboHit(), 1234);

    // The wait of 2 s, then a slide of 0.3 s, at whose end the count is cleared.
    Advance(2.25f);
    EXPECT_EQ(Hud().CountComboHit(), 1234);
    Advance(0.1f);
    EXPECT_EQ(Hud().CountComboHit(), 0);

    // A hit in the slide counts on the old run, which still ends with the slide.
    const float shownX = [] {
        Hud().UpdateComboHit();
        return Part("Combo").position.x;
    }();
    Advance(2.1f);
    const float slidFrom = Part("Combo").position.x;
    Hud().UpdateComboHit();
    EXPECT_EQ(TextOf("Combo/Count"), "2");
    EXPECT_EQ(Part("Combo").position.x, shownX) << "back on screen at " << slidFrom;
    Advance(0.25f);
    EXPECT_EQ(Hud().CountComboHit(), 0);
    EXPECT_GT(Part("Combo").position.x, 640);
    Hud().UpdateComboHit();
    EXPECT_EQ(TextOf("Combo/Count"), "1");
    EXPECT_EQ(Hud().TotalComboHit(), 1234);
}

TEST_F(HudTest, TheComboPunchesForAFifthOfASecondAndNotAgainMeanwhile) {
    StartBattle();
    // Hits every 0.05 s: the punch that the first started runs its 0.2 s alone, and the next hit
    // after it starts another. It swings out by the punch of 1.1 and back past its rest.
    std::vector<float> scales;
    for (int frame = 0; frame < 24; ++frame) {
        if (frame % 3 == 0) Hud().UpdateComboHit();
        Step();
        scales.push_back(Part("Combo").scale.x);
    }
    EXPECT_EQ(TextOf("Combo/Count"), "8");
    const auto firstPunch = std::span(scales).first(12);
    EXPECT_GT(std::ranges::max(firstPunch), 1.75f);
    EXPECT_LT(std::ranges::min(firstPunch), 0.75f);
    EXPECT_EQ(scales[11], 1) << "at rest after 0.2 s";
    EXPECT_GT(scales[12], 1.1f) << "the hit at 0.2 s punches anew";
    for (const int frame : {1, 4, 7, 10})
        EXPECT_LT(std::abs(scales[frame] - scales[frame + 12]), 1e-4f) << "no punch restarted";
}

TEST_F(HudTest, ADamageNumberShowsMinusItsWholePartRisesAndFadesOutInOnePointSixSeconds) {
    const Template damage{"frontend/battle/texts/Damage"};
    const Template critical{"frontend/battle/texts/CriticalDamage"};
    const Template hero{"frontend/battle/texts/HeroDamage"};
    const Template mark{"frontend/battle/texts/CriticalMark"};
    StartBattle();
    struct Case {
        float value;
        bool isCrit, isPlayer;
        const Template& kind;
        const char* shown;
        int marks;
    } cases[] = {{12.6f, false, false, damage, "-13", 0},
                 {0.4f, false, false, damage, "-0", 0},
                 {12345.5f, false, false, damage, "-12346", 0},
                 {7, true, false, critical, "-7", 1},
                 {2.5f, false, true, hero, "-3", 0},
                 {40, true, true, hero, "-40", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Hud().EffectLoseHp(c.value, {1, 0.5f}, c.isCrit, c.isPlayer);
        const auto spawned = ObjectPool::GetSpawned(c.kind);
        ASSERT_EQ(spawned.size(), 1u);
        const Node& number = *spawned[0];
        const Text& label = *number.GetInChildren<Text>();
        EXPECT_EQ(label.PlainText(), c.shown);
        EXPECT_EQ(AlphaOf(number), 1);
        EXPECT_EQ(ObjectPool::CountSpawned(mark), c.marks);
        const float from = number.position.y;
        float largest = 0;
        for (int frame = 0; frame < 0.5 * fps; ++frame) {
            Step();
            largest = std::max(largest, number.scale.x);
        }
        EXPECT_EQ(largest > 1.01f, c.isCrit) << largest;
        Advance(0.08f);
        EXPECT_EQ(AlphaOf(number), 1) << "still whole before 0.6 s";
        Advance(0.72f);
        EXPECT_NEAR(number.position.y - from, 0.3f, 0.01f) << "risen by 1.3 s";
        EXPECT_GT(AlphaOf(number), 0);
        EXPECT_LT(AlphaOf(number), 0.5f) << "half way through its fade of 1 s";
        Advance(0.25f);
        EXPECT_EQ(ObjectPool::CountSpawned(c.kind), 1);
        Advance(0.1f);
        EXPECT_EQ(ObjectPool::CountSpawned(c.kind), 0) << "gone by 1.65 s";
        EXPECT_EQ(ObjectPool::CountSpawned(mark), 0);
    }
}

TEST_F(HudTest, ACriticalMarkLastsSixTenthsOfASecondAndTheArenaPunchesLess) {
    const Template mark{"frontend/battle/texts/CriticalMark"};
    const auto largestPunch = [this] {
        Hud().EffectLoseHp(10, {0, 0}, true, false);
        const Node& number =
            *ObjectPool::GetSpawned(Template{"frontend/battle/texts/CriticalDamage"}).back();
        float largest = 0;
        for (int frame = 0; frame < 0.6 * fps; ++frame) {
            Step();
            largest = std::max(largest, number.scale.x);
        }
        return largest;
    };
    StartBattle();
    Hud().EffectLoseHp(10, {1.5f, 0.4f}, true, false);
    Advance(0.55f);
    EXPECT_EQ(ObjectPool::CountSpawned(mark), 1);
    const Node& shown = *ObjectPool::GetSpawned(mark).at(0);
    EXPECT_EQ(shown.position, Vec2(1.5f, 0.4f)) << "where the blow landed";
    EXPECT_LT(AlphaOf(shown), 0.5f) << "fading since 0.2 s";
    Advance(0.1f);
    EXPECT_EQ(ObjectPool::CountSpawned(mark), 0);
    Hud().EffectLoseHp(10, {0, 0}, true, false);
    ASSERT_EQ(ObjectPool::CountSpawned(mark), 1) << "free for the next critical hit";
    EXPECT_EQ(ObjectPool::GetSpawned(mark).at(0)->GetInChildren<Graphic>()->color,
              Config::colorNormal);
    Advance(2);

    const float elsewhere = largestPunch();
    Relaunch();
    StartArena();
    const float arena = largestPunch();
    // The punch swings out to about three quarters of its strength.
    EXPECT_GT(elsewhere, 1 + 0.15f * 0.7f);
    EXPECT_LT(elsewhere, 1.15f);
    EXPECT_NEAR((arena - 1) / (elsewhere - 1), 0.04f / 0.15f, 0.01f);
}

TEST_F(HudTest, APauseHoldsTheComboAndTheNumbersWhereTheyAre) {
    StartBattle();
    Hud().UpdateComboHit();
    Hud().EffectLoseHp(10, {0, 0}, false, false);
    const Node& number = *ObjectPool::GetSpawned(Template{"frontend/battle/texts/Damage"}).at(0);
    const Vec2 at = number.position;
    Time::SetScale(0);
    Advance(3);
    EXPECT_EQ(Hud().CountComboHit(), 1);
    EXPECT_EQ(number.position, at);
    EXPECT_EQ(AlphaOf(number), 1);
    Time::SetScale(0.5f);
    Advance(2);
    EXPECT_EQ(Hud().CountComboHit(), 1) << "a second of game time";
    Advance(3);
    EXPECT_EQ(Hud().CountComboHit(), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(Template{"frontend/battle/texts/Damage"}), 0);
}

TEST_F(HudTest, BarsNamesAndScoresShowWhatTheyAreToldPlainly) {
    StartBattle();
    EXPECT_EQ(TextOf("Hero/Name"), "Aldric");
    EXPECT_EQ(TextOf("Score/Value") + " " + TextOf("Best/Value"), "0 0");
    Hero().AddScore(1234567);
    EXPECT_EQ(TextOf("Score/Value") + " " + TextOf("Best/Value"), "1234567 1234567");
    Hud().UpdateHp(150, 120);
    EXPECT_EQ(FillOf("Hero/Health"), 1);

    Relaunch();
    StartArena();
    Hud().UpdateHpEnemy(45, 180);
    EXPECT_EQ(FillOf("Opponent/Health"), 0.25f);
}

TEST_F(HudTest, TheBestScoreFollowsTheScoreOnceThatPassesIt) {
    Prefs::SetInt(Config::DATA_HIGH_SCORE, 50);
    StartBattle();
    Hero().AddScore(20);
    EXPECT_EQ(TextOf("Score/Value") + " " + TextOf("Best/Value"), "20 50");
    Hero().AddScore(40);
    EXPECT_EQ(TextOf("Score/Value") + " " + TextOf("Best/Value"), "60 60");
}

TEST_F(HudTest, TheLoadingOverlayCoversTheFirstTwoSecondsOfEachAttemptAndThePauseWaits) {
    LoadBattle({});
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
        Press(Input::back);

        // A fallen hero cannot pause either.
        Hero().TakeDamage({.damage = 1e9f, .canHurt = true});
        Advance(0.5f);
        pauseNow();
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

    Hub().gameState = GameState::gameover;
    Press(Input::back);
    EXPECT_FALSE(Shows("Popups/Pause"));
}

}  // namespace
}  // namespace korvel
