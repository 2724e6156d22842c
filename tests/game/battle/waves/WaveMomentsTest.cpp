// When each wave's banner shows and its enemies come, and when the victory follows.

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/waves/WaveRules.h"
#include "game/core/services/ObjectPool.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using Banners = std::vector<int>;
using Results = std::vector<BattleResult>;
constexpr int finalWave = HudSpy::finalWave;

EnemyInfo Grunts(int count) {
    return {.enemyType = EnemyType::enemy1, .count = count};
}

// Shared clockwork for the wave tests: Play hands the director its waves, Mark or Kill sets the
// zero point, and AdvanceTo then moves to a time counted from it. Times given to AdvanceTo are not
// added up: after 0.97, AdvanceTo(1.03) runs just 0.06 more.
class WaveMoments : public HeroTest {
protected:
    void Play(std::vector<TurnInfo> waves) {
        Director().levelSelected.listTurn = std::move(waves);
        Hero().isProtectByItem = true;
        Hero().node().position.x = 0;
        // The waves have to be in place before this step. A mark made after Play therefore starts
        // one step into the battle.
        Step();
    }

    /// Game time since the last mark.
    float Since() const { return static_cast<float>(Time::PreciseNow() - mark); }
    void Mark() { mark = Time::PreciseNow(); }
    /// Runs the game until this much game time has passed since the mark.
    void AdvanceTo(float seconds) {
        // The tiny slack keeps a rounding error in the subtraction from costing one step more. The
        // result is dropped, so a wait that runs out shows up in the expectations that follow.
        AdvanceUntil([&] { return Since() >= seconds - 1e-6f; }, seconds * 10 + 1);
    }

    static int Alive() { return static_cast<int>(LivingEnemies().size()); }
    // Ends the first living enemy again and again, fetching the list anew on each turn because a
    // recycled enemy has left it. It also sets the mark, so the times after a Kill count from the
    // last death.
    void Kill(int count) {
        for (int i = 0; i < count; ++i) {
            EnemyControl& enemy = *LivingEnemies().at(0);
            // The event goes out while the enemy is still in play; the pool takes it back
            // afterwards.
            enemy.PostEvent();
            ObjectPool::Recycle(enemy);
        }
        Mark();
    }

    double mark = 0;
};

TEST(WaveFiles, ACampaignLevelReadsTheFileOfItsPlaceCountingTenAStage) {
    // Stage and level both count from zero while files count from one: stage 1, level 4 is 1 * 10
    // + 4 + 1 = 15.
    for (const auto& [stage, level, file] : {std::array{0, 0, 1}, {1, 4, 15}, {2, 9, 30}})
        EXPECT_EQ(LevelNumber({stage, level}), file) << stage << " " << level;
}

TEST_F(WaveMoments, AFlierComesAtItsOwnHeightGiveOrTakeThreeTenths) {
    float low = 10;
    float high = -10;
    // The range is 0.6 wide and the margin 0.01, a sixtieth of it, so 2000 even rolls are all but
    // certain to come that close to both ends.
    for (int i = 0; i < 2000; ++i) {
        const float y = RollFlyingY(2);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, 1.7f, 0.01f);
    EXPECT_NEAR(high, 2.3f, 0.01f);
}

TEST_F(WaveMoments, EachWaveHasItsBannerAndItsPauseAndTheLastTheFinalOne) {
    // A step is a hundredth of a second here, which lets the checks sit as close as 0.03 on either
    // side of a moment.
    fps = 100;
    StartBattle();
    HudSpy& hud = SpyOnHud();
    ScreenSpy& screen = SpyOnScreen();
    // StartPercent is a number of enemies: one of the three grunts makes up the first part and the
    // other two the second.
    Play({{.listEnemy = {Grunts(3)}, .StartPercent = 1, .StepPercent = 1},
          {.listEnemy = {Grunts(1)}},
          {.listEnemy = {Grunts(2)}}});
    Mark();

    // The first wave: its banner at once, its enemies a second later.
    EXPECT_EQ(hud.banners, Banners{1});
    AdvanceTo(0.97f);
    EXPECT_EQ(Alive(), 0);
    AdvanceTo(1.03f);
    EXPECT_EQ(Alive(), 1);

    // Its second part comes at once, with no banner, one enemy after the other.
    Kill(1);
    // A single step is enough for the first of the two; the other follows within 0.08 seconds of
    // the death.
    Step();
    EXPECT_EQ(Alive(), 1);
    AdvanceTo(0.08f);
    EXPECT_EQ(Alive(), 2);
    EXPECT_EQ(hud.banners, Banners{1});

    // A later wave: a second's pause, its banner, and another second.
    Kill(2);
    AdvanceTo(0.97f);
    EXPECT_EQ(hud.banners, Banners{1});
    AdvanceTo(1.03f);
    // The spy keeps the banners in the order shown, so this also proves that no other banner came
    // in between.
    EXPECT_EQ(hud.banners, (Banners{1, 2}));
    AdvanceTo(1.97f);
    EXPECT_EQ(Alive(), 0);
    AdvanceTo(2.03f);
    EXPECT_EQ(Alive(), 1);

    // The last: a second's pause, the final banner, and two seconds.
    Kill(1);
    AdvanceTo(0.97f);
    EXPECT_EQ(hud.banners, (Banners{1, 2}));
    AdvanceTo(1.03f);
    EXPECT_EQ(hud.banners, (Banners{1, 2, finalWave}));
    AdvanceTo(2.97f);
    EXPECT_EQ(Alive(), 0);
    AdvanceTo(3.03f);
    EXPECT_EQ(Alive(), 1);
    AdvanceTo(3.08f);
    EXPECT_EQ(Alive(), 2);

    // The win, in slow motion, and its screen three seconds later.
    Kill(2);
    // No step runs between the last death and these checks, so the win has to be declared while
    // the death itself is handled.
    EXPECT_EQ(Hub().gameState, GameState::win);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_TRUE(Audio::IsPlaying("sounds/win"));
    AdvanceTo(2.95f);
    EXPECT_EQ(screen.results, Results());
    AdvanceTo(3.05f);
    EXPECT_EQ(screen.results, Results{BattleResult::victory});
    // Normal speed is back by the time the result screen is up.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WaveMoments, AOneWaveLevelShowsOnlyTheFinalBanner) {
    StartBattle();
    HudSpy& hud = SpyOnHud();
    Play({{.listEnemy = {Grunts(1)}}});
    Mark();
    // The frame rate is left as it is here, so the margins are wider than in the test at 100
    // frames a second.
    AdvanceTo(0.95f);
    EXPECT_EQ(hud.banners, Banners());
    AdvanceTo(1.05f);
    EXPECT_EQ(hud.banners, Banners{finalWave});
    // The last wave's times hold for a lone wave too: one second to the banner and two more to the
    // enemy, so it is there by 3.1.
    AdvanceTo(3.1f);
    EXPECT_EQ(Alive(), 1);
}

TEST_F(WaveMoments, ASurvivalRunOpensWithTheBannerOfItsWaveNumber) {
    StartBattle({.mode = ModeGame::Servival, .level = 7});
    HudSpy& hud = SpyOnHud();
    // Two waves, so that the opening one is not also the last. Its enemy takes two seconds to
    // come, where a campaign's first wave takes one.
    Play({{.listEnemy = {Grunts(1)}}, {.listEnemy = {Grunts(1)}}});
    Mark();
    EXPECT_EQ(hud.banners, Banners{7});
    AdvanceTo(1.95f);
    EXPECT_EQ(Alive(), 0);
    AdvanceTo(2.1f);
    EXPECT_EQ(Alive(), 1);

    // The second wave closes the file, yet it gets neither a number nor the final banner, and its
    // enemy comes after one second instead of three.
    Kill(1);
    AdvanceTo(0.95f);
    EXPECT_EQ(Alive(), 0);
    AdvanceTo(1.05f);
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(hud.banners, Banners{7}) << "no banner for a file's later waves";
}

TEST_F(WaveMoments, InTheArenaTheSkyStopsDroppingOnceAHeroFallsAndSkillsDoNotZoom) {
    Node& lobby = Scene::Create("Lobby");
    // The match has to exist before the battle starts, and it must outlast the scene it was made
    // in.
    Scene::KeepAcrossScenes(lobby);
    ArenaMatch::Ins = lobby.Add<ArenaMatch>();
    StartBattle({.mode = ModeGame::Arena, .heroLevel = 20});
    Restart();
    Mark();
    SpyOnScreen();
    Hub().isReady = true;  // as the countdown leaves it
    Step(2);
    const float view = Camera::Main()->fieldOfView;
    const int rain = 3;
    // The skill is picked by its place in the hero's list, so a changed order stops the test here
    // instead of letting it try another skill.
    ASSERT_EQ(Hero().listSkillHero[rain].typeName, 5);
    Hero().UseSkill(rain);
    ASSERT_TRUE(Hero().isSkill);
    AdvanceTo(2);
    EXPECT_EQ(Camera::Main()->fieldOfView, view);

    AdvanceTo(5);
    // The damage is far beyond any health the hero could have, to make sure of the fall. Seven
    // seconds then go by for items still in play to clear.
    Hero().TakeDamage({.damage = 1e6f, .canHurt = true});
    AdvanceTo(12);
    // CountSpawned gives a number, which any_of takes as true unless it is zero: one item left of
    // any kind fails the test.
    EXPECT_FALSE(std::ranges::any_of(Hub().prefabControl->itemArena, ObjectPool::CountSpawned));
}

TEST_F(WaveMoments, OneEntrysEnemiesComeInTurnOnEitherSideAWholeDistanceAway) {
    StartBattle();
    EnemyInfo grunts = Grunts(6);
    // Two levels are given for one entry, and the loop below finds all six enemies at the first of
    // them, 7.
    grunts.EnemyLevels = {7, 3};
    Play({{.listEnemy = {grunts}}});
    // Stops at the very first arrival, so that the rift can be matched to the one enemy that came
    // out of it.
    ASSERT_TRUE(AdvanceUntil([] { return Alive() > 0; }, 5));
    const auto arrivals = ObjectPool::GetSpawned(Hub().prefabControl->efectSpawnEnemy);
    ASSERT_EQ(arrivals.size(), 1u) << "each enemy arrives out of its own rift";
    EXPECT_NEAR(arrivals[0]->position.x, LivingEnemies()[0]->node().position.x, 0.01f);
    ASSERT_TRUE(AdvanceUntil([] { return Alive() == 6; }, 5));
    std::vector<float> sides;
    for (const EnemyControl* enemy : LivingEnemies()) {
        const Vec2 at = enemy->node().position;
        const float away = at.x - HeroX();
        EXPECT_GE(std::abs(away), 3) << away;
        EXPECT_LE(std::abs(away), 10) << away;
        EXPECT_FLOAT_EQ(at.y, -1.7f);
        EXPECT_EQ(enemy->level, 7);
        sides.push_back(away > 0 ? 1 : -1);
    }
    // The signs follow the order of the living list: right of the hero first, then left, in turn.
    EXPECT_EQ(sides, (std::vector<float>{1, -1, 1, -1, 1, -1}));
}

}  // namespace
}  // namespace korvel
