/*
 * Plays whole battles through the spawn manager: the checkpoint releases the first wave, later
 * waves follow by themselves once the enemies are dead, and the last death brings the win, the
 * next survival file or the menu. The tests replace the level's list of waves, put the hero on the
 * trigger with Play, and then alternate between waiting for a number of living enemies and killing
 * them. Game state, enemy count and time scale are shared by these steps, so the waves have to be
 * in place before the hero reaches the checkpoint. Restarts, falls from the field and the arena
 * are checked in the same way.
 */
#include <optional>
#include <regex>

#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Pictures.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/progress/MapControl.h"
#include "game/core/saves/SaveFiles.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/time/SlowMotion.h"
#include "support/BattleTest.h"

namespace korvel {
namespace {

EnemyInfo Grunts(int count) {
    return {.enemyType = EnemyType::enemy1, .count = count};
}

class SpawnManagerTest : public BattleTest {
protected:
    /// Walks an invulnerable hero on to the checkpoint of a level with these waves.
    void Play(std::vector<TurnInfo> waves) {
        // The waves are replaced before the hero touches the trigger at x = 0, because the release
        // reads them. Two frames are enough for the contact to register.
        Director().levelSelected.listTurn = std::move(waves);
        Hero().isProtectByItem = true;
        Hero().node().position.x = 0;
        Step(2);
    }

    static int Alive() { return static_cast<int>(LivingEnemies().size()); }
    static GameState State() { return Hub().gameState; }

    bool AwaitAlive(int count, float seconds = 5) {
        // Waits for an exact number, and succeeds on the first frame that has it. More enemies may
        // still follow, so tests that care advance further and count again.
        return AdvanceUntil([=] { return Alive() == count; }, seconds);
    }

    static void Kill(int count) {
        for (int i = 0; i < count; ++i) {
            // The list is fetched anew for each kill, as the previous one has changed it. Asking
            // for more kills than there are living enemies throws from at().
            EnemyControl& enemy = *LivingEnemies().at(0);
            // The death is reported before the enemy goes back to the pool. No damage is dealt, so
            // health and protection play no part.
            enemy.PostEvent();
            ObjectPool::Recycle(enemy);
        }
    }
};

TEST_F(SpawnManagerTest, TheCheckpointReleasesTheFirstWaveAndShutsTheHeroIn) {
    StartBattle();
    // An enemy that dies before the checkpoint is reached must not set off a wave: three seconds
    // later the field is still empty and the direction sign still shows.
    Spawn(EnemyType::enemy1, 5);
    Advance(1);
    Kill(1);
    Advance(3);
    EXPECT_EQ(Alive(), 0);
    EXPECT_TRUE(Hub().screen->imgDirection->IsActive());

    Hero().isProtectByItem = true;
    Press("MoveRight", 6);
    EXPECT_EQ(Alive(), Director().levelSelected.listTurn.front().CountTotalEnemy());
    EXPECT_FALSE(Hub().screen->imgDirection->IsActive());
    // Six seconds of walking would carry him further; the right wall holds him at about 7.1,
    // inside the view's edge at 9.6.
    EXPECT_NEAR(Hero().node().position.x, 7.1, 0.2);
    EXPECT_NEAR(Camera::View().max.x, 9.6, 0.15);
}

TEST_F(SpawnManagerTest, TheLevelsEnemiesAndThePetAreLoadedBeforeAnyComes) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, static_cast<int>(TypePet::pet2));
    StartBattle({.level = 3});
    // Nobody is on the field yet, so the pages found below were asked for in advance and not by an
    // enemy appearing.
    ASSERT_EQ(Alive(), 0);
    const auto wanted = [](std::string_view file) {
        const auto& pages = Pictures::Current().Pages();
        return std::ranges::any_of(
            pages, [&](const auto& page) { return page->file.starts_with(file) && page->wanted; });
    };
    EXPECT_TRUE(wanted("enemies/"));
    EXPECT_TRUE(wanted("heroes/pets/"));
}

TEST_F(SpawnManagerTest, WavesFollowEachOtherInPartsUntilTheWin) {
    StartBattle();
    Play({{.listEnemy = {Grunts(2)}},
          {.listEnemy = {Grunts(5)}, .StartPercent = 3, .StepPercent = 2}});
    ASSERT_TRUE(AwaitAlive(2));
    // A negative product means that the two stand on opposite sides of the middle.
    EXPECT_LT(LivingEnemies()[0]->node().position.x * LivingEnemies()[1]->node().position.x, 0);

    Kill(2);
    EXPECT_FALSE(AwaitAlive(1, 2.9f)) << "the final wave's banner comes first";
    ASSERT_TRUE(AwaitAlive(3, 0.5f));
    Kill(1);
    // One of the three is dead, yet after two seconds no replacement has come: the next part waits
    // until the whole previous part is dead.
    Advance(2);
    EXPECT_EQ(Alive(), 2);
    Kill(2);
    ASSERT_TRUE(AwaitAlive(2));
    Advance(2);
    Kill(1);
    EXPECT_EQ(State(), GameState::playing);
    Kill(1);
    EXPECT_EQ(State(), GameState::win);
    EXPECT_LT(Time::Scale(), 1);
}

TEST_F(SpawnManagerTest, AWaveEndsWithItsLastEnemyWhateverItsNumbers) {
    const EnemyInfo unknown{.enemyType = static_cast<EnemyType>(77), .count = 2};
    // Sizes that do not divide evenly must neither lose an enemy nor leave the wave open: a step
    // that remains when all are out, one larger than what is left, a fractional one and a start of
    // zero. Entries of an unknown type yield no enemy, so a wave made up of them is won with 0
    // kills.
    const std::pair<TurnInfo, int> wavesAndKills[] = {
        {{.listEnemy = {Grunts(2)}, .StartPercent = 2, .StepPercent = 1}, 2},
        {{.listEnemy = {Grunts(2)}, .StartPercent = 2, .StepPercent = 2}, 2},
        {{.listEnemy = {Grunts(3)}, .StartPercent = 1, .StepPercent = 5}, 3},
        {{.listEnemy = {Grunts(3)}, .StartPercent = 2, .StepPercent = 1.5f}, 3},
        {{.listEnemy = {Grunts(2)}, .StartPercent = 0, .StepPercent = 1}, 2},
        {{.listEnemy = {unknown, Grunts(4)}}, 4},
        {{.listEnemy = {unknown}}, 0},
    };
    StartBattle();
    for (const auto& [wave, expectedKills] : wavesAndKills) {
        Play({wave});
        int kills = 0;
        // The condition does the work itself: on each check it kills whoever is alive and adds
        // them up, until the win ends the wait.
        const auto killOnSight = [&] {
            if (State() == GameState::win) return true;
            kills += Alive();
            Kill(Alive());
            return false;
        };
        EXPECT_TRUE(AdvanceUntil(killOnSight, 10));
        // Another second shows that no late enemy arrives after the win.
        Advance(1);
        EXPECT_EQ(kills, expectedKills);
        EXPECT_EQ(Alive(), 0);
        Restart();
    }
}

TEST_F(SpawnManagerTest, OneBossEntersAfterItsWarningAndHoldsTheWaveOpen) {
    StartBattle();
    const EnemyInfo boss{.isBoss = true, .enemyType = EnemyType::enemy1, .count = 1};
    const EnemyInfo miniBoss{.IsMiniBoss = true, .enemyType = EnemyType::enemy1, .count = 1};
    // The first enemy to come is the mini boss, recognised by its scale of 1.5. Of the two boss
    // entries just one is played, which is why the second kill of the test already wins.
    Play({{.listEnemy = {boss, boss, miniBoss}}});
    ASSERT_TRUE(AwaitAlive(1));
    EXPECT_EQ(LivingEnemies()[0]->node().scale, Vec2(1.5f));
    Kill(1);
    // With nobody alive the wave still counts as unfinished while the warning shows. The boss
    // comes about four seconds after the kill.
    Advance(3.8f);
    EXPECT_TRUE(Hub().screen->warning->IsActive());
    EXPECT_EQ(State(), GameState::playing);

    ASSERT_TRUE(AwaitAlive(1, 0.4f));
    EXPECT_EQ(LivingEnemies()[0]->node().position, Vec2(0));
    EXPECT_FALSE(Hub().screen->warning->IsActive());
    Kill(1);
    EXPECT_EQ(State(), GameState::win);
}

TEST_F(SpawnManagerTest, AHeroWhoFellWithTheLastEnemyWinsOnlyOnceRevived) {
    StartBattle();
    Play({{.listEnemy = {Grunts(1)}}});
    ASSERT_TRUE(AwaitAlive(1));
    // Play made the hero invulnerable, which has to be undone before the blow.
    Hero().isProtectByItem = false;
    Hero().TakeDamage({.damage = 1e6f, .canHurt = true});
    ASSERT_TRUE(AdvanceUntil([] { return State() == GameState::gameover; }, 1));
    Kill(1);
    Advance(1);
    EXPECT_EQ(State(), GameState::gameover);

    // The win was held back, not lost: reviving the hero is enough, with no enemy left to kill.
    Hero().MoreLive(0.5f);
    EXPECT_TRUE(AdvanceUntil([] { return State() == GameState::win; }, 3));
}

TEST_F(SpawnManagerTest, AFreshInstallPlaysTheTutorialWhateverWasChosen) {
    MapControl::Ins->modeGame = ModeGame::Servival;
    // An empty scene under the menu's name, so that the tutorial's end has somewhere to go.
    Define("scenes/Menu", "<scene/>");
    // The scene is loaded directly rather than through StartBattle, with survival chosen; the
    // tutorial has to override that with campaign and its own level.
    Scene::Load(Config::SCENE_GAMEPLAY);
    ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
    EXPECT_EQ(BattleMode(), ModeGame::Campaign);
    EXPECT_EQ(Director().levelSelected.level, 999);

    Play({{.listEnemy = {Grunts(1)}}});
    ASSERT_TRUE(AwaitAlive(1));
    Kill(1);
    // The last kill leads to the menu within two frames and marks the tutorial as done. Time runs
    // at full speed there, whereas a normal win slows it.
    Step(2);
    EXPECT_EQ(Scene::Name(), Config::SCENE_MENU);
    EXPECT_EQ(Prefs::GetInt(Config::DataIntroStart), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SpawnManagerTest, ARestartLeavesNothingOfTheLastAttempt) {
    StartBattle({.heroLevel = 40});
    const EnemyInfo boss{.isBoss = true, .enemyType = EnemyType::enemy1, .count = 1};
    const std::vector<TurnInfo> waves{{.listEnemy = {Grunts(1)}}, {.listEnemy = {Grunts(9), boss}}};
    Play(waves);
    ASSERT_TRUE(AwaitAlive(1));
    Kill(1);
    // Catches the second wave while it is still coming out, with most of its ten enemies pending.
    // The skill, the coin and the slow motion below are likewise still running at the restart.
    ASSERT_TRUE(AwaitAlive(2));
    Press("Skill1");
    Director().SpawnCoinInMap({5, 0});
    Hub().timerManager->DoSlowmotion(30);
    // The reference tests false once its hero is destroyed, which shows that the restart builds a
    // new one.
    const Ref<PlayerControl> oldHero = Hero();

    Restart();
    EXPECT_FALSE(oldHero);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Hub().screen->warning->IsActive());
    EXPECT_EQ(ObjectPool::CountSpawned(Hub().prefabControl->itemCoin), 0);
    EXPECT_FLOAT_EQ(Hero().node().position.x, -2.81f);
    // Waits the default five seconds, so that a spawn surviving from the old wave would be caught.
    EXPECT_FALSE(AwaitAlive(1));

    Play(waves);
    ASSERT_TRUE(AwaitAlive(1));
    Kill(1);
    // Nine grunts and the boss.
    EXPECT_TRUE(AwaitAlive(10, 8));
}

TEST_F(SpawnManagerTest, EnemiesThatLeaveTheFieldAreCountedOnceAndTheHeroIsPutBack) {
    StartBattle();
    Play({{.listEnemy = {Grunts(3)}}});
    ASSERT_TRUE(AwaitAlive(3));
    const std::vector<EnemyControl*> enemies = LivingEnemies();
    // One enemy falls below the field and one stands still far outside it. The first is taken back
    // within the three frames and lowers the count just once, from 3 to 2; the second is left to
    // the watchdog, which takes about five seconds.
    enemies[0]->node().position = {0, -15};
    enemies[1]->node().position.x = 30;
    enemies[1]->moveSpeed = 0;
    Hero().node().position = {0, -15};
    Step(3);
    EXPECT_EQ(Director().countEnemy, 2);
    EXPECT_NEAR(Hero().node().position.y, -1.7, 0.05);

    EXPECT_FALSE(AwaitAlive(1, 4.5f));
    EXPECT_TRUE(AwaitAlive(1, 1));
    // Down to one after the watchdog, this spawn makes two again. Eleven seconds cover two of its
    // intervals, and the newcomer must outlast both.
    Spawn(EnemyType::enemy1);
    Advance(11);
    EXPECT_EQ(Director().countEnemy, 2) << "an enemy's next life is not watched";
    EXPECT_EQ(Alive(), 2);
}

TEST_F(SpawnManagerTest, SurvivalGoesOnFromFileToFileThroughItsTiers) {
    // Every tier draws from the first two levels here.
    Define("scenes/GamePlay", std::regex_replace(*Resources::Read("scenes/GamePlay.xml"),
                                                 std::regex(R"(firstFile="\d+" lastFile="\d+")"),
                                                 R"(firstFile="1" lastFile="2")"));
    DataControl::SetHighScoreTournament(700);
    DataControl::SetBestWaveTournament(30);  // a better run is saved, but wave 5 is asked for
    StartBattle({.mode = ModeGame::Servival, .level = 5});
    EXPECT_EQ(Director().currentMapServival, 5);
    // Starting at wave 5 still uses the first tier: the tier is chosen for 4 before the counter
    // goes up. The next file is chosen for 5, which gives wave 6 the extra damage of 5 seen after
    // the restart.
    EXPECT_EQ(Director().survivalTier.ratioDamageSurvival, 0);
    EXPECT_EQ(Hero().score, 700);

    const int firstFile = Director().levelSelected.level;
    Play({{.listEnemy = {Grunts(1)}}});
    EXPECT_FALSE(AwaitAlive(1, 1.9f));
    ASSERT_TRUE(AwaitAlive(1, 0.3f));
    Kill(1);
    EXPECT_EQ(State(), GameState::playing);
    // With just files 1 and 2 to draw from and no draw repeated, the next file has to be the other
    // one.
    EXPECT_NE(Director().levelSelected.level, firstFile);
    EXPECT_EQ(DataControl::BestWaveTournament(), 6);
    EXPECT_GE(Hero().score, 800);
    Advance(3.9f);
    EXPECT_EQ(Alive(), 0);
    Advance(0.3f);
    EXPECT_GT(Alive(), 0);

    Restart();
    EXPECT_EQ(Director().currentMapServival, 6);
    EXPECT_EQ(Director().survivalTier.ratioDamageSurvival, 5);

    for (const auto [wave, extraDamage] :
         {std::array{9, 5}, {10, 10}, {19, 10}, {20, 15}, {39, 15}, {40, 20}, {-1, 20}}) {
        Director().currentMapServival = wave;
        Director().LoadDataMapServival();
        EXPECT_EQ(Director().survivalTier.ratioDamageSurvival, extraDamage) << wave;
    }
}

TEST_F(SpawnManagerTest, EachSurvivalTierMeetsTougherEnemiesThanTheOneBefore) {
    StartBattle({.mode = ModeGame::Servival});
    struct Toughness {
        double health = 0;
        double attack = 0;
    };
    // The average enemy of every level file that the tier can draw, as it comes on the field.
    const auto measure = [](const SurvivalTier& tier) {
        Toughness sum;
        int enemies = 0;
        for (int file = tier.firstFile; file <= tier.lastFile; ++file) {
            if (file % levelsPerStage == 0) continue;
            const auto level = MyUtils::LoadGameDataResource<LevelInfo>(
                fmt::format("level{}.json", file), MyUtils::LevelPassword());
            for (const TurnInfo& wave : level.listTurn) {
                for (const EnemyInfo& entry : wave.listEnemy) {
                    // The tier in force shapes the enemy as it spawns, so the caller loads the
                    // tier before measuring. Each entry is spawned once and weighted by its count,
                    // taken as at least 1: 10 health with a count of 3 adds 30 health and 3
                    // enemies. Recycling it at once keeps the field from filling up.
                    EnemyControl& enemy = *Director().SpawnEnemy(entry);
                    const int count = std::max(entry.count, 1);
                    sum.health += enemy.hp * count;
                    sum.attack += enemy.attack * count;
                    enemies += count;
                    ObjectPool::Recycle(enemy);
                }
            }
        }
        return Toughness{sum.health / enemies, sum.attack / enemies};
    };

    std::optional<Toughness> before;
    for (const int wave : {0, 5, 10, 20, 40}) {
        Director().currentMapServival = wave;
        Director().LoadDataMapServival();
        const Toughness now = measure(Director().survivalTier);
        // The first tier has nothing to be compared with; from then on each is held against the
        // one before it.
        if (before) {
            EXPECT_GT(now.health, before->health) << "from wave " << wave;
            EXPECT_GT(now.attack, before->attack) << "from wave " << wave;
        }
        before = now;
    }
}

TEST_F(SpawnManagerTest, TheArenaHasAnOpponentAndFallingPickupsButNoWaves) {
    Node& lobby = Scene::Create("Lobby");
    Scene::KeepAcrossScenes(lobby);
    ArenaMatch::Ins = lobby.Add<ArenaMatch>();
    // An index below the range falls back to the first hero.
    ArenaMatch::Ins->enemyInfo.hero_arena = -3;
    StartBattle({.mode = ModeGame::Arena});
    EXPECT_EQ(Director().playerControlEnemy->heroType, HeroType::Player1);
    EXPECT_EQ(Camera::Main()->fieldOfView, 50);
    EXPECT_FALSE(Hub().isReady);

    const auto hasPickupFallen = [] {
        // CountSpawned serves as the condition itself: any number above zero counts as true.
        return std::ranges::any_of(Hub().prefabControl->itemArena, ObjectPool::CountSpawned);
    };
    Play({{.listEnemy = {Grunts(1)}}});
    Advance(5);
    EXPECT_EQ(Alive(), 0);
    // A fresh start sets the pickup clock back to zero, so the first one is due about ten seconds
    // from here, between 9.9 and 10.1.
    RestartBattle();
    Hero().isProtectByItem = true;
    EXPECT_FALSE(AdvanceUntil(hasPickupFallen, 9.9f));
    EXPECT_TRUE(AdvanceUntil(hasPickupFallen, 0.2f));
}

}  // namespace
}  // namespace korvel
