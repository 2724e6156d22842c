/*
 * Checks what watches over the battle's field: the checkpoint that walls the hero in and releases
 * a wave, the watchdog that removes enemies standing still, and the bounds that take back stray
 * objects. The constructor starts a battle, so a test begins with the checkpoint armed. From there
 * the tests drive the checkpoint directly or place things by hand, step a few frames, and read
 * back the walls, the director's enemy count or the number of pooled objects still out.
 */
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/waves/Checkpoint.h"
#include "game/core/services/ObjectPool.h"
#include "support/BattleTest.h"

namespace korvel {
namespace {

/// The checkpoint, the watchdogs and the bounds of the battle's field.
class FieldTest : public BattleTest {
protected:
    FieldTest() { StartBattle(); }

    static Checkpoint& Gate() { return *Scene::Find<Checkpoint>(); }

    /// Left wall, right wall and middle trigger, as "LRM" with a dash for each that is down.
    static std::string Walls() {
        const auto up = [](const char* name, char mark) {
            return Gate().node().Find(name)->IsActive() ? mark : '-';
        };
        // The braces build the string from its three characters in order; armed at the start it
        // reads "L-M", with the left wall and the trigger up.
        return {up("LeftWall", 'L'), up("RightWall", 'R'), up("Middle", 'M')};
    }

    static int Alive() { return static_cast<int>(LivingEnemies().size()); }
};

TEST_F(FieldTest, TheCheckpointsWallsAndTriggerByState) {
    EXPECT_EQ(Walls(), "L-M") << "armed at the start";
    // The argument decides whether the left wall stands while the checkpoint is armed; the trigger
    // comes up either way.
    Gate().OpenWave(false);
    EXPECT_EQ(Walls(), "--M");
    Gate().CloseLeft();
    EXPECT_EQ(Walls(), "L--");
    Gate().OpenWave(true);
    EXPECT_EQ(Walls(), "L-M");
    EXPECT_EQ(Alive(), 0);
    // Closing swaps the trigger for the right wall, hides the direction sign and starts the wave,
    // whose enemies follow within three seconds.
    Gate().CloseWave();
    EXPECT_EQ(Walls(), "LR-");
    EXPECT_FALSE(Hub().screen->imgDirection->IsActive());
    EXPECT_TRUE(AdvanceUntil([] { return Alive() > 0; }, 3));
}

TEST_F(FieldTest, OnlyTheHerosBodyInTheMiddleReleasesTheWave) {
    Hero().isProtectByItem = true;
    const float middle = Gate().MiddleX();
    Spawn(EnemyType::enemy1, 0).node().position.x = middle;
    Director().SpawnCoinInMap({middle, 0});
    Step(5);
    EXPECT_EQ(Walls(), "L-M") << "an enemy or a pickup there sets nothing off";

    // Armed with the hero already standing in the middle: the next frame closes it.
    Gate().CloseLeft();
    Hero().node().position.x = middle;
    Step(2);
    Gate().OpenWave(true);
    EXPECT_EQ(Walls(), "L-M");
    Step();
    EXPECT_EQ(Walls(), "LR-");
}

TEST_F(FieldTest, TheWatchdogTakesOneStillEnemyAFrameAndSparesOneInMotion) {
    DisarmCheckpoint();
    // Three come into its sight together; the third is being flung about when they are looked at.
    EnemyControl* enemies[3];
    for (int i = 0; i < 3; ++i) {
        enemies[i] = &Spawn(EnemyType::enemy1);
        enemies[i]->moveSpeed = 0;
        enemies[i]->node().position = {30.f - i, -1.7f};
    }
    EnemyControl& flung = *enemies[2];
    Rigidbody& body = *flung.node().Get<Rigidbody>();
    // Set outright, so that the count falls from a known 3.
    Director().countEnemy = 3;
    const float from = Time::Now();
    std::vector<int> counts;
    while (Director().countEnemy > 1 && Time::Now() - from < 6) {
        // Renewed every frame, so that the body is moving on whichever frame its sample is taken.
        body.SetVelocity({0, 0.4f});
        Step();
        // Records changes only. Two enemies taken in the same frame would give 3, 1 in place of 3,
        // 2, 1.
        if (counts.empty() || counts.back() != Director().countEnemy)
            counts.push_back(Director().countEnemy);
    }
    EXPECT_EQ(counts, (std::vector{3, 2, 1})) << "one a frame";
    EXPECT_NEAR(Time::Now() - from, 5, 0.1f);
    EXPECT_FALSE(enemies[0]->IsLive() || enemies[1]->IsLive());
    EXPECT_TRUE(flung.IsAlive()) << "it was moving when its sample fell";

    // No longer pushed, the third enemy lasts for one more interval of about five seconds: it is
    // still there after 4.8 and gone by 5.2.
    EXPECT_FALSE(AdvanceUntil([] { return Director().countEnemy == 0; }, 4.8f));
    EXPECT_TRUE(AdvanceUntil([] { return Director().countEnemy == 0; }, 0.4f));
    EXPECT_FALSE(flung.IsLive());

    // A pause holds its clock.
    EnemyControl& still = Spawn(EnemyType::enemy1);
    still.moveSpeed = 0;
    still.node().position = {30, -1.7f};
    Director().countEnemy = 1;
    // Two frames let the watchdog notice the enemy before the pause. The 600 frames at scale 0
    // must not count, so the full five seconds still lie ahead afterwards.
    Step(2);
    Time::SetScale(0);
    Step(600);
    Time::SetScale(1);
    EXPECT_FALSE(AdvanceUntil([&] { return !still.IsLive(); }, 4.8f));
    EXPECT_TRUE(AdvanceUntil([&] { return !still.IsLive(); }, 0.4f));
}

TEST_F(FieldTest, TheBoundsTakeBackLooseThingsButNoPartOfOne) {
    const Template loose = Define("loose", R"(<node name="Loose" use="styles/battle/hero-attack">
                                                <Circle radius="0.2"/><Rigidbody/></node>)");
    const Template carrier = Define("carrier", R"(<node name="Carrier"><node name="Part"
                                                    use="styles/battle/hero-attack">
                                                    <Circle radius="0.2"/><Rigidbody/>
                                                  </node></node>)");
    for (const Template& source : {loose, carrier}) {
        // Both objects lie outside the bounds. In the first the body sits on the spawned node
        // itself, which goes back to the pool; in the second it sits on a child, and the object it
        // belongs to has to stay out.
        ObjectPool::Spawn(source).position = {40, 0};
    }
    Step(3);
    EXPECT_EQ(ObjectPool::CountSpawned(loose), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(carrier), 1);
}

}  // namespace
}  // namespace korvel
