/*
 * Starts battles in survival, campaign and arena mode and checks what is in force by the first
 * wave: the tier and level file, the banners, the drifting backdrop, the music and the camera's
 * bounds. The tests write straight into the director's public fields, let game time pass with Step
 * and Advance, and then read the scene's nodes and the director again. Survival keeps its place in
 * currentMapServival, which loading a file raises by one, so the order of loads, kills and
 * restarts decides the numbers expected here. Pairs of timed checks, one just before an event and
 * one just after, pin down when it happens.
 */
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/render/Backdrop.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraRig.h"
#include "engine/ui/Text.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/waves/SurvivalTier.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/frontend/battle/hud/WaveBanners.h"
#include "game/heroes/drivers/PlayerInput.h"
#include "support/BattleTest.h"

namespace korvel {
namespace {

class BattleStartTest : public BattleTest {
protected:
    // Gives the text of a label below the wave banners, or an empty string while that label is
    // inactive, so comparing with "" checks that it is hidden. The result of Find is dereferenced
    // at once, so the path has to exist.
    static std::string Shown(std::string_view path) {
        const Node& banners = Scene::Find<WaveBanners>()->node();
        const Node& label = *banners.Find(path);
        return label.IsActive() ? label.Get<Text>()->PlainText() : "";
    }

    static int Alive() { return static_cast<int>(LivingEnemies().size()); }
};

TEST_F(BattleStartTest, EachSurvivalTierSetsItsDropsAndItsFiles) {
    StartBattle({.mode = ModeGame::Servival});
    // Tiers are probed at their edges: waves 0 and 4 share the first row, and 5 already belongs to
    // the second. A wave of -1 falls through to the top tier, the same as 40.
    const struct {
        int wave;
        std::array<int, 7> tier;  // damage, gold, damage, shield, healing, first and last file
    } cases[] = {
        {0, {0, 55, 5, 3, 5, 1, 10}},        {4, {0, 55, 5, 3, 5, 1, 10}},
        {5, {5, 30, 8, 3, 15, 21, 35}},      {9, {5, 30, 8, 3, 15, 21, 35}},
        {10, {10, 25, 10, 6, 20, 40, 55}},   {19, {10, 25, 10, 6, 20, 40, 55}},
        {20, {15, 20, 12, 12, 25, 65, 80}},  {39, {15, 20, 12, 12, 25, 65, 80}},
        {40, {20, 15, 20, 15, 30, 81, 100}}, {-1, {20, 15, 20, 15, 30, 81, 100}},
    };
    for (const auto& [wave, expected] : cases) {
        // The wave is written afresh on each pass because loading raises it: 4 picks the first
        // tier and leaves 5 behind, and -1 leaves 0.
        Director().currentMapServival = wave;
        Director().LoadDataMapServival();
        const SurvivalTier& t = Director().survivalTier;
        EXPECT_EQ(
            (std::array{t.ratioDamageSurvival, t.ratioDropGold, t.ratioDropItemDamage,
                        t.ratioDropItemShield, t.ratioFropItemHealing, t.firstFile, t.lastFile}),
            expected)
            << wave;
        EXPECT_EQ(Director().currentMapServival, wave + 1);
        const int file = Director().levelSelected.level;
        // The file played lies within the tier's range but is never a multiple of ten, although
        // ranges such as 1 to 10 include one. A draw of 10 plays file 9 instead.
        EXPECT_TRUE(file >= t.firstFile && file <= t.lastFile && file % 10 != 0) << file;
    }
}

TEST_F(BattleStartTest, ABossLevelsDrawPlaysTheFileBeforeItEvenTwiceRunning) {
    const SurvivalTier tier{.firstFile = 1, .lastFile = 10};
    std::set<int> files;
    // The previous draw is reset to 9 on each pass, so a result of 9 has to come from drawing 10.
    // If the nine remaining draws are equally likely, 400 passes make it practically impossible to
    // miss one of the files expected below.
    for (int i = 0; i < 400; ++i) {
        int lastDraw = 9;
        const int file = DrawSurvivalFile(tier, lastDraw);
        files.insert(file);
        // Draw and file differ just for the boss level: drawing 10 returns 9 but stores 10.
        // Storing 9 would mix up the two draws that share that file.
        EXPECT_EQ(lastDraw, file == 9 ? 10 : file) << "the draw is kept, not the file";
    }
    EXPECT_EQ(files, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(BattleStartTest, ASurvivalRunShowsItsWaveAtTheStartAndBetweenFiles) {
    for (const auto& [asked, shown] : {std::pair{12, 12}, {1, 1}}) {
        DataControl::SetHighScoreTournament(0);
        StartBattle({.mode = ModeGame::Servival, .level = asked});
        EXPECT_EQ(Director().currentMapServival, shown);
        EXPECT_EQ(Shown("Plaque/Label"), "WAVE " + std::to_string(shown));
    }
    // A continuation from a best wave of 0 starts at wave 1 too.
    LoadBattle({.mode = ModeGame::Servival});
    // Set after the load and before the wait, so that the start-up running during the wait sees
    // it. It is cleared again below, before the restart.
    MapControl::Ins->isContinueTournamnet = true;
    Prefs::SetInt(Config::HightWave, 0);
    ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
    EXPECT_EQ(Director().currentMapServival, 1);
    MapControl::Ins->isContinueTournamnet = false;

    // One wave with one enemy, so that a single kill finishes the whole file and moves the run on
    // to the next.
    Director().levelSelected.listTurn = {
        {.listEnemy = {{.enemyType = EnemyType::enemy1, .count = 1}}}};
    // The causeway stands still until the first banner has gone by.
    const auto rolls = [] { return Scene::Find<Backdrop>()->drifting; };
    EXPECT_FALSE(rolls());
    Hero().isProtectByItem = true;
    // The middle of the field holds the checkpoint's trigger; putting the hero there releases the
    // wave without walking him over.
    Hero().node().position.x = 0;
    Step(3);
    EXPECT_EQ(Shown("Banner/Label"), "WAVE 1");
    Advance(1.5f);
    EXPECT_FALSE(rolls());
    ASSERT_TRUE(AdvanceUntil([] { return Alive() == 1; }, 3));
    EXPECT_TRUE(rolls());
    EnemyControl& enemy = *LivingEnemies()[0];
    // PostEvent reports the death and Recycle then hands the node back to the pool. The wave
    // number is checked right after without a frame between, so the next file has to be loaded
    // within these calls.
    enemy.PostEvent();
    ObjectPool::Recycle(enemy);
    EXPECT_EQ(Director().currentMapServival, 2);
    Step(2);
    EXPECT_TRUE(Scene::Find<WaveBanners>()->node().Find("Cleared")->IsActive());
    EXPECT_EQ(Shown("Banner/Label"), "");
    EXPECT_FALSE(rolls()) << "it stops with the cleared banner";
    // The cleared banner gives way to the next wave's banner after about two seconds, and the
    // enemies follow about two seconds after that. The checkpoint has no part in it between files.
    Advance(2);
    EXPECT_EQ(Shown("Banner/Label"), "WAVE 2");
    EXPECT_EQ(Alive(), 0);
    EXPECT_FALSE(rolls());
    EXPECT_TRUE(AdvanceUntil([] { return Alive() > 0; }, 2.2f));
    EXPECT_TRUE(rolls());

    // A restart plays on with the file and the tier in force, and waits for the checkpoint.
    const int file = Director().levelSelected.level;
    // Restarting must not load another file, since that would raise the wave from 2 to 3. The five
    // seconds below outlast the banner, so a wave that did not wait for the checkpoint would show
    // itself.
    Restart();
    EXPECT_EQ(Director().levelSelected.level, file);
    EXPECT_EQ(Director().currentMapServival, 2);
    Advance(5);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(BattleStartTest, ARestartDuringAWavesBannerBringsBackTheFirstWave) {
    StartBattle();
    // Nor does it keep the last attempt's score or its bloodied screen.
    Hero().score = 500;
    Hub().screen->imgBlood->SetActive(true);
    Restart();
    EXPECT_EQ(Hero().score, 0);
    EXPECT_FALSE(Hub().screen->imgBlood->IsActive());
    // The two waves differ in size so that the number alive tells them apart: 1 means the first
    // wave, 3 the second.
    const EnemyInfo grunts{.enemyType = EnemyType::enemy1, .count = 1};
    const EnemyInfo crowd{.enemyType = EnemyType::enemy1, .count = 3};
    // Two moments in the pause before the second and final wave, one early and one late. The
    // assertion that nobody is alive confirms that the restart lands before its enemies come.
    for (const float restartAfter : {0.5f, 2.5f}) {
        Director().levelSelected.listTurn = {{.listEnemy = {grunts}}, {.listEnemy = {crowd}}};
        Hero().isProtectByItem = true;
        Hero().node().position.x = 0;
        ASSERT_TRUE(AdvanceUntil([] { return Alive() == 1; }, 3));
        EnemyControl& enemy = *LivingEnemies()[0];
        enemy.PostEvent();
        ObjectPool::Recycle(enemy);
        Advance(restartAfter);
        ASSERT_EQ(Alive(), 0);
        Restart();
        // Long enough for a spawn left pending by the abandoned attempt to come out.
        Advance(5);
        EXPECT_EQ(Alive(), 0) << "nothing comes before the checkpoint";
        Hero().isProtectByItem = true;
        Hero().node().position.x = 0;
        ASSERT_TRUE(AdvanceUntil([] { return Alive() > 0; }, 3));
        // A second more lets any further enemies arrive, so that a larger wave is not mistaken for
        // the first at the moment its first member appears.
        Advance(1);
        EXPECT_EQ(Alive(), 1) << "the first wave again";
        Restart();
    }
}

TEST_F(BattleStartTest, TheCampaignsCameraFollowsWithinTheCheckpointAndTheMusicChanges) {
    // The clip's own volume would hold over the one that the battle asks for.
    for (ClipModel& row : SoundManager::Ins->table.clips) {
        if (row.type == TypeClip::musicGamePlay) row.volume = 0;
    }
    const Voice menuMusic = Audio::PlayMusic("sounds/musicMenu");
    LoadBattle({});
    ASSERT_TRUE(AdvanceUntil([] { return GameManager::Ins && Hub().spawnManager; }, 1));
    // The fade is timed from the moment the spawn manager exists, not from when the battle becomes
    // playable, which comes later.
    const float start = Time::Now();
    ASSERT_TRUE(AdvanceUntil(IsBattlePlayable, 10));
    EXPECT_EQ(Camera::Main()->fieldOfView, 43);
    CameraControl& camera = *Hub().cameraControl;
    EXPECT_FLOAT_EQ(camera.Left(), -9.6f);
    EXPECT_FLOAT_EQ(camera.Right(), 9.6f);
    EXPECT_FLOAT_EQ(Hero().node().position.y, -1.7f);

    // The menu's music fades over three seconds from the start, then the battle's plays.
    Advance(2.9f - (Time::Now() - start));
    EXPECT_TRUE(menuMusic.IsPlaying());
    EXPECT_LT(menuMusic.Volume(), 0.1f);
    Advance(0.2f);
    EXPECT_FALSE(menuMusic.IsPlaying());
    EXPECT_TRUE(Audio::Music().IsPlaying());
    EXPECT_FLOAT_EQ(Audio::Music().Volume(), 0.6f);

    // Where nothing played, nothing fades and the battle's music does not start.
    Audio::Music().Stop();
    Restart();
    Advance(4);
    EXPECT_FALSE(Audio::Music().IsPlaying());
}

TEST_F(BattleStartTest, TheCameraHoldsTheBoundsItIsGivenAndGlidesToANewRight) {
    StartBattle();
    DisarmCheckpoint();
    CameraControl& camera = *Hub().cameraControl;
    // The right bound comes first, then the left.
    camera.SetBound(20, -5);
    EXPECT_EQ(camera.Left(), -5);
    EXPECT_EQ(camera.Right(), 20);
    // Far to the left of the bound, so the camera would have to leave its limits to follow him. It
    // is the view's left edge that stops at -5, not the camera's centre.
    Hero().node().position.x = -30;
    Step(3);
    Advance(2);
    EXPECT_NEAR(Camera::View().min.x, -5, 0.05f);

    // From 20 to 26 is six units over three seconds: at 1.5 seconds the bound is halfway, at 23,
    // and by 3.1 seconds it rests exactly on 26.
    camera.SetBoundRight(26);
    Advance(1.5f);
    EXPECT_NEAR(camera.Right(), 23, 0.05f);
    Advance(1.6f);
    EXPECT_EQ(camera.Right(), 26);
}

TEST_F(BattleStartTest, TheArenaKeepsItsCameraStillAndItsOpponentOnTheRight) {
    Node& lobby = Scene::Create("Lobby");
    // The match data has to outlive the change of scene that starts the battle, so its node is
    // kept across scenes.
    Scene::KeepAcrossScenes(lobby);
    ArenaMatch::Ins = lobby.Add<ArenaMatch>();
    // The index counts from zero, so 2 stands for Player3.
    ArenaMatch::Ins->enemyInfo.hero_arena = 2;
    StartBattle({.mode = ModeGame::Arena});
    EXPECT_EQ(Director().playerControlEnemy->heroType, HeroType::Player3);
    EXPECT_EQ(Director().playerControlEnemy->node().position, Vec2(5, -1.7f));
    // The opponent carries no PlayerInput, so the player's keys reach only the hero on the left.
    EXPECT_EQ(Director().playerControlEnemy->node().Get<PlayerInput>(), nullptr);
    EXPECT_NE(Hero().node().Get<PlayerInput>(), nullptr);
    CameraControl& camera = *Hub().cameraControl;
    // With no targets the rig has nothing to follow, so moving the hero leaves the camera where it
    // is. A request to shift its offset is likewise without effect on x.
    EXPECT_TRUE(camera.Rig().targets.empty());
    const Vec2 still = camera.node().position;
    Hero().node().position.x = 4;
    Advance(1);
    EXPECT_EQ(camera.node().position, still);
    camera.StartMoveOffset(0, 3, 0.5f);
    Advance(1);
    EXPECT_EQ(camera.Rig().offset.x, 0);
}

}  // namespace
}  // namespace korvel
