/*
 * Launches projectiles from pooled templates and measures how long they live, where they end and
 * what they leave behind. Shoot defines a fresh template for its components and keeps it in shot,
 * so a test can launch the same projectile again with LaunchAttack and see whether its state was
 * reset for reuse. The blast and mark templates stand for the effects a projectile leaves, and
 * counting their spawned copies shows how often it went off. Effects stay counted until they are
 * recycled, which is why tests that loop over cases clear them between rounds.
 */
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/battle/projectiles/BulletFollow.h"
#include "game/battle/projectiles/FollowTarget2D.h"
#include "game/battle/projectiles/Missile.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

class ProjectilesTest : public EnemyTest {
protected:
    /// A small projectile of these components, launched from a point above the hero's feet.
    template <class T = BulletControl>
    T& Shoot(const std::string& components, Vec2 from, BaseCharacterController* by = &Hero()) {
        // A new name for each shot gives it a pool of its own, so Count(shot) sees only the latest
        // kind even if earlier shots are still out.
        const std::string name = "shot" + std::to_string(++shots);
        shot = Define(name, R"(<node name="Shot" use="styles/battle/hero-attack">
                                 <Circle radius="0.1"/>)" +
                                components + "</node>");
        return LaunchAttack<T>(by, shot, Hero().node().position + from);
    }

    /// Negative if it is still out after ten seconds.
    float SecondsUntilGone(const Component& projectile) {
        const float from = Time::Now();
        return AdvanceUntil([&] { return !projectile.IsLive(); }, 10) ? Time::Now() - from : -1;
    }

    // Counts the copies that are out at the moment, not all those ever spawned.
    static int Count(const Template& source) { return ObjectPool::CountSpawned(source); }

    const Template blast = Define("blast", R"(<node name="Blast"><DamageController/></node>)");
    const Template mark = Define("mark", R"(<node name="Mark"/>)");
    Template shot;
    int shots = 0;
};

TEST_F(ProjectilesTest, EachMoveEndsByItsOwnRule) {
    Advance(2);
    const Vec2 camera = Hub().cameraControl->node().position;
    const Vec2 up = Direction(30);
    const struct {
        // The call that sets the bullet moving, the seconds until it is gone, and its whole
        // displacement. With -1 seconds it is still out after ten, and the displacement is the one
        // reached by then: Move(1, 0) gets to 10 at one unit per second.
        std::function<void(BulletControl&)> start;
        float seconds;
        Vec2 way;
    } moves[] = {
        {[](auto& b) { b.MoveX(0, 9); }, 3, {9, 0}},
        {[](auto& b) { b.MoveX(-1, 9); }, 4, {-12, 0}},
        {[](auto& b) { b.MoveX2(-1, 4); }, 3, {-4, 0}},
        {[](auto& b) { b.MoveTimed(-1, 30, 0.1f); }, 1.2f, Vec2(-up.x, up.y) * 12.f},
        {[](auto& b) { b.Move(Vec2(1, 2), 0.5f, 6); }, 1.5f, {3, 6}},
        {[](auto& b) { b.Move(Vec2(1, 2), 6.f); }, 2, {2, 4}},
        {[](auto& b) { b.Move(1, 0); }, -1, {10, 0}},
        {[](auto& b) { b.Move(1, 30, 5); }, -1, up * 5.f},
        {[](auto& b) { b.MoveAngle(1, 90, 1); }, -1, {0, 10}},
        {[](auto& b) { b.MoveY(1, 2, [&b] { b.Recycle(); }); }, 1, {0, 2}},
    };
    for (const auto& [start, seconds, way] : moves) {
        auto& bullet = Shoot("<BulletControl/>", {});
        SCOPED_TRACE(shot.name);
        // Starting 2 units right of the camera makes the two MoveX cases differ: both cover 3
        // units a second, but one ends after 9 units, 11 right of the camera, the other after 12,
        // 10 left of it.
        const Vec2 from = bullet.node().position = camera + Vec2(2, 0.2f);
        start(bullet);
        EXPECT_NEAR(SecondsUntilGone(bullet), seconds, 0.06f);
        // Recycling returns the node to the pool without moving it, so its position still tells
        // where the flight ended.
        EXPECT_LT(glm::distance(bullet.node().position - from, way), 0.1f);
    }
}

TEST_F(ProjectilesTest, AHerosShotBurstsOnTheFirstEnemyEvenIfThatKillsIt) {
    // With 1 hp against an attack of 10, the first enemy dies from the hit itself, and the shot
    // must still burst there and not go on to the second.
    EnemyControl& first = SpawnDummy(2, 1);
    EnemyControl& second = SpawnDummy(3.5f);
    Hero().attack = 10;
    Shoot(R"(<BulletPlayer boomb="blast"/>)", {0, 1}).MoveX(1, 20);
    Advance(2);
    EXPECT_TRUE(first.isDead);
    EXPECT_EQ(second.currentHP, second.hp);
    EXPECT_EQ(Count(shot), 0);
    ASSERT_EQ(Count(blast), 1);
    // The blast deals its own damage, so it has to inherit the hero as attacker from the shot.
    EXPECT_EQ(AttackerOf(*ObjectPool::GetSpawned(blast)[0]), &Hero());
}

TEST_F(ProjectilesTest, APiercingShotHitsAllButBlastsOnceInEachFlight) {
    const EnemyControl* enemies[] = {&SpawnDummy(2), &SpawnDummy(3), &SpawnDummy(4)};
    Hero().attack = 10;
    auto& bullet = Shoot(R"(<BulletPlayer boomb="blast" canTrigger="true"/>)", {0, 1});
    bullet.MoveX(1, 8);
    ASSERT_GT(SecondsUntilGone(bullet), 0);
    // One hit of 10 each from 1000 hp, although the shot passed through all three.
    for (const EnemyControl* enemy : enemies) EXPECT_EQ(enemy->currentHP, 990);
    EXPECT_EQ(Count(blast), 1);

    // The pooled bullet flies again, starting right on an enemy. A second blast shows that the
    // once-per-flight limit was reset; the first blast is still out, hence 2.
    LaunchAttack(&Hero(), shot, enemies[0]->node().position + Vec2(0, 1));
    Step(2);
    EXPECT_EQ(Count(blast), 2);
}

TEST_F(ProjectilesTest, WhatAHerosShotDoesOnTheGround) {
    const struct {
        const char* fields;
        int blasts;
        int marks;
        /// From the start of a fall that meets the ground after 0.1 s.
        float seconds;
    } cases[] = {
        {"", 0, 0, 0.1f},
        {R"(posBoom=".")", 1, 0, 0.1f},
        {R"(isHoldInLand="true")", 1, 1, -1},
        {R"(isHoldInLand="true" canDestroy="true")", 1, 1, 2.1f},
        {R"(isHoldInLand="true" canDestroy="true" dissolveEffect=".")", 1, 1, 2.4f},
        {R"(canTrigger="true" canDestroy="true" posBoom=".")", 2, 0, 0.1f},
        {R"(canTrigger="true")", 1, 0, 1},
    };
    for (const auto& [fields, blasts, marks, seconds] : cases) {
        SCOPED_TRACE(fields);
        auto& bullet = Shoot(R"(<Sprite/><BulletPlayer boomb="blast" effectCollison="mark" )" +
                                 std::string(fields) + "/>",
                             {2, 0.4f});
        // The centre starts 0.4 above the ground and the radius is 0.1, so at 3 units a second it
        // touches after 0.3 / 3 = 0.1 s.
        bullet.Move(Vec2(0, -3));
        EXPECT_NEAR(SecondsUntilGone(bullet), seconds, 0.09f);
        EXPECT_EQ(Count(blast), blasts);
        EXPECT_EQ(Count(mark), marks);
        // A dissolve has to be undone at the end, or the pooled sprite would come back partly
        // dissolved.
        EXPECT_EQ(bullet.node().Get<Sprite>()->look.dissolve, 0);
        // Both templates are shared by all cases, so what is left over would be added to the next
        // count.
        ObjectPool::RecycleAll(blast);
        ObjectPool::RecycleAll(mark);
    }
}

TEST_F(ProjectilesTest, ABouncingShotGoesUpAgainForOneUnit) {
    auto& bullet = Shoot(R"(<BulletPlayer canBound="true"/>)", {0, 0.6f});
    bullet.node().angle = -30;
    // At 30 degrees down and one unit a second it sinks 0.5 per second, touching after 1 s with
    // its centre at 0.1. One unit upwards takes another second and adds 0.5, which gives 2 s and a
    // height of 0.6.
    bullet.Move(1, -30);
    EXPECT_NEAR(SecondsUntilGone(bullet), 2, 0.1f);
    EXPECT_EQ(bullet.node().angle, 30);
    EXPECT_NEAR(bullet.node().position.y - Hero().node().position.y, 0.6f, 0.05f);
}

TEST_F(ProjectilesTest, AHawkEyeShotLeavesAnAreaThatOutlivesItBriefly) {
    SpawnDummy(2);
    auto& bullet = Shoot(R"(<BulletHawkeye effectArea="blast"/>)", {0, 1});
    bullet.MoveX(1, 8);
    ASSERT_LT(SecondsUntilGone(bullet), 1);
    // The area is still there 0.3 s after the shot has gone, and no longer at 0.45 s.
    Advance(0.3f);
    ASSERT_EQ(Count(blast), 1);
    EXPECT_EQ(AttackerOf(*ObjectPool::GetSpawned(blast)[0]), &Hero());
    Advance(0.15f);
    EXPECT_EQ(Count(blast), 0);
}

TEST_F(ProjectilesTest, AnEnemysShotLiesHarmlessThenBlinksOutAndHitsAgainWhenReused) {
    EnemyControl& enemy = SpawnDummy(6);
    auto& bullet = Shoot(R"(<Sprite/><Rigidbody/><BulletEnemy usingEffect="true" effect="blast"/>)",
                         {2, 0.2f}, &enemy);
    Advance(0.5f);
    // By now it lies on the ground, so putting it onto the hero must not hurt him. About 2.2 s
    // remain of the 2.6 it lies there in all.
    bullet.node().position = Hero().node().position + Vec2(0, 1);
    EXPECT_NEAR(SecondsUntilGone(bullet), 2.2f, 0.1f);
    EXPECT_EQ(Hero().currentHP, Hero().hp);

    // The same bullet, dropped on the hero from above. It can only hurt him if landing in its
    // first flight did not leave it harmless for good.
    LaunchAttack(&enemy, shot, Hero().node().position + Vec2(0, 3));
    EXPECT_LT(SecondsUntilGone(bullet), 0.4f);
    EXPECT_FLOAT_EQ(Hero().hp - Hero().currentHP, enemy.attack);
    // One blast from the landing and one from the hit on the hero, so index 1 is the later one.
    ASSERT_EQ(Count(blast), 2);
    EXPECT_EQ(AttackerOf(*ObjectPool::GetSpawned(blast)[1]), &enemy);
}

TEST_F(ProjectilesTest, ABarrierEndsAnEnemysShotWithoutItsEffect) {
    EnemyControl& enemy = SpawnDummy(6);
    Build(R"(<node name="Shield" layer="Barrier"><Box size="1 6"/></node>)").position =
        Hero().node().position + Vec2(2, 0);
    auto& bullet = Shoot(R"(<BulletEnemy usingEffect="true" effect="blast"/>)", {4, 1}, &enemy);
    // By the pace of the moves table, 8 means 8 / 3 units a second. From x 4 to the barrier's face
    // at 2.5, less the radius of 0.1, is 1.4 units, or about 0.53 s.
    bullet.MoveX(-1, 8);
    EXPECT_LT(SecondsUntilGone(bullet), 0.6f);
    EXPECT_EQ(Count(blast), 0);
}

TEST_F(ProjectilesTest, AHomingShotFindsTheEnemyInItsRadius) {
    EnemyControl& enemy = SpawnDummy(5);
    Hero().attack = 10;
    auto& bullet =
        Shoot<BulletFollow>(R"(<BulletFollow LayerEnemy="Enemy" speedMove="3"/>)", {2, 2});
    Advance(0.5f);
    // Until canMove is set it must not even turn towards the enemy.
    EXPECT_EQ(bullet.node().angle, 0);
    bullet.canMove = true;
    EXPECT_TRUE(AdvanceUntil([&] { return enemy.currentHP < enemy.hp; }, 4));
}

TEST_F(ProjectilesTest, AFollowerTurnsBackToItsTargetWhicheverWayItFaces) {
    for (const bool flipped : {false, true}) {
        auto& blade =
            Shoot<FollowTarget2D>(R"(<FollowTarget2D MoveSpeed="6" RotateSpeed="9"/>)", {3, 3});
        // Flipping mirrors the blade's facing, so steering that ignored it would turn the blade
        // away from its target.
        blade.node().flipped = flipped;
        blade.StartFollow(*Hero().posHeal);
        EXPECT_GT(SecondsUntilGone(blade), 0.4f);
        EXPECT_LE(glm::distance(blade.node().position, Hero().posHeal->WorldPosition()), 0.3f);
    }
}

TEST_F(ProjectilesTest, AMissileExplodesOnTheHeroOrWhenItsTimeIsOver) {
    EnemyControl& enemy = SpawnDummy(8);
    auto& missile = Shoot<Missile>(
        R"(<Missile Explosion="blast" moveType="right" RotateSpeed="6"/>)", {5, 3}, &enemy);
    missile.Shoot(false);
    EXPECT_TRUE(missile.FindNearestTarget());
    EXPECT_LT(SecondsUntilGone(missile), 2);
    EXPECT_LT(Hero().currentHP, Hero().hp);

    // A world position, not one relative to the hero, and far enough up that no target is found.
    // The missile then ends by its time alone, 7 s because it is reused.
    LaunchAttack(&enemy, shot, {0, 15});
    EXPECT_FALSE(missile.FindNearestTarget());
    EXPECT_NEAR(SecondsUntilGone(missile), 7, 0.05f);
    // It explodes at both ends, on the hero and when its time runs out.
    EXPECT_EQ(Count(blast), 2);
}

TEST_F(ProjectilesTest, WhatAnEnemysShotDoesOnTheGround) {
    EnemyControl& enemy = SpawnDummy(6);
    const struct {
        const char* fields;
        int marks;
        /// From where it lies on the ground.
        float seconds;
    } cases[] = {
        {R"(<Sprite/><BulletEnemy isHoldInLand="true" effectCollison="mark"/>)", 1, -1},
        {R"(<Sprite/><Rigidbody/><BulletEnemy effectCollison="mark"/>)", 0, 2.6f},
        {R"(<Rigidbody/><BulletEnemy canDestroy="true"/>)", 0, 0},
        {R"(<Rigidbody/><BulletEnemy/>)", 0, -1},
    };
    for (const auto& [fields, marks, seconds] : cases) {
        SCOPED_TRACE(fields);
        // At 0.05 above the ground with a radius of 0.1 it touches from the start, so no falling
        // time enters the measurement.
        auto& bullet = Shoot(fields, {-2, 0.05f}, &enemy);
        EXPECT_NEAR(SecondsUntilGone(bullet), seconds, 0.05f);
        EXPECT_EQ(Count(mark), marks);
        if (marks) {
            EXPECT_NEAR(ObjectPool::GetSpawned(mark)[0]->position.x, bullet.node().position.x,
                        0.01f);
        }
        ObjectPool::RecycleAll(mark);
        // Two of the cases leave their shot lying for good, so it is taken back here before the
        // next round.
        ObjectPool::RecycleAll(shot);
    }
}

TEST_F(ProjectilesTest, AHerosBlastGoesOffJustBelowTheGroundLine) {
    SpawnDummy(2);
    Shoot(R"(<BulletPlayer boomb="blast"/>)", {0, 1}).MoveX(1, 20);
    ASSERT_TRUE(AdvanceUntil([&] { return Count(blast) == 1; }, 2));
    // The shot flies one unit above the hero's feet, but its blast is set down at this height
    // instead of where it struck.
    EXPECT_NEAR(ObjectPool::GetSpawned(blast)[0]->position.y, -1.8f, 0.001f);
}

TEST_F(ProjectilesTest, AHomingShotWithNothingInReachHoversAboutTheHeroAndStaysWithHim) {
    auto& bullet = Shoot<BulletFollow>(
        R"(<BulletFollow LayerEnemy="Enemy" speedMove="6" radius="5"/>)", {0, 6});
    bullet.canMove = true;
    // Time to climb down from 6 units up and settle into hovering before the distance is sampled.
    Advance(3);
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        farthest =
            std::max(farthest, std::abs(bullet.node().position.x - Hero().node().position.x));
    }
    EXPECT_LT(farthest, 6);
    // Within its reach from where it hovers, but out of the way of the hovering.
    EnemyControl& enemy = SpawnDummy(8);
    Advance(3);
    EXPECT_EQ(enemy.currentHP, enemy.hp) << "once it hovers about the hero it stays with him";
}

TEST_F(ProjectilesTest, ShotsThatAskForItShakeTheCameraWhereTheyEnd) {
    EnemyControl& enemy = SpawnDummy(6);
    const struct {
        const char* components;
        Vec2 from;
        BaseCharacterController* by;
    } cases[] = {
        {R"(<BulletEnemy isShake="true"/>)", {0, 1}, &enemy},
        {R"(<BulletPlayer isShake="true"/>)", {-2, 0.05f}, &Hero()},
    };
    for (const auto& [components, from, by] : cases) {
        SCOPED_TRACE(components);
        // Stopped first, so that a shake found afterwards comes from this shot and not from the
        // case before.
        Hub().cameraControl->Rig().shake.Stop();
        auto& bullet = Shoot(components, from, by);
        EXPECT_GE(SecondsUntilGone(bullet), 0);
        EXPECT_TRUE(Hub().cameraControl->Rig().shake.IsShaking());
        Advance(1);
    }
}

TEST_F(ProjectilesTest, ADissolveShowsTenStepsAThirtiethApartAndEndsWhole) {
    // Steps are 0.03 s apart and checked to 0.004 s, which takes frames of a millisecond.
    fps = 1000;
    auto& bullet = Shoot(R"(<Sprite/><BulletPlayer isHoldInLand="true" canDestroy="true"
                                                   dissolveEffect="."/>)",
                         {2, 0.4f});
    const Sprite& sprite = *bullet.node().Get<Sprite>();
    bullet.Move(Vec2(0, -3));
    const float from = Time::Now();
    std::vector<float> shown{sprite.look.dissolve};
    std::vector<float> at{0};
    while (bullet.IsLive() && Time::Now() - from < 5) {
        // The frame that ends the shot is still sampled, because IsLive is asked only before the
        // next one. That is how the final return to 0 gets recorded.
        Step();
        if (sprite.look.dissolve != shown.back()) {
            shown.push_back(sprite.look.dissolve);
            at.push_back(Time::Now() - from);
        }
    }
    const float gone = Time::Now() - from;
    // The starting 0, nine values from 0.1 to 0.9, and the 0 it is reset to. The tenth step is the
    // end itself, at 2.1 + 10 * 0.03 = 2.4 s.
    ASSERT_EQ(shown.size(), 11u);
    for (int step = 1; step <= 9; ++step) {
        EXPECT_NEAR(shown[step], step * 0.1f, 1e-5f);
        // Lands after 0.1 s, lies two seconds, then a step every 0.03 s.
        EXPECT_NEAR(at[step], 2.1f + step * 0.03f, 0.004f) << step;
    }
    EXPECT_EQ(shown.back(), 0);
    EXPECT_NEAR(gone, 2.4f, 0.004f);
}

TEST_F(ProjectilesTest, ANewLegTimeStaysWithTheProjectileAndARecycleDropsTheLegsEnd) {
    auto& bullet = Shoot("<BulletControl/>", {});
    bullet.MoveTimed(-1, -30, 0.1f);
    ASSERT_GT(SecondsUntilGone(bullet), 0);
    auto& again = ObjectPool::Spawn<BulletControl>(shot);
    // The pool must hand back the same object, otherwise the leg time below would say nothing
    // about reuse.
    ASSERT_EQ(&again, &bullet);
    EXPECT_EQ(again.timeMove, 0.1f);

    bool ended = false;
    again.MoveY(1, 2, [&] { ended = true; });
    // A leg now lasts 0.1 s, so this recycles it halfway. The callback belongs to that leg and
    // must not run for a projectile that is back in the pool.
    Advance(0.05f);
    again.Recycle();
    Advance(0.2f);
    EXPECT_FALSE(ended);
}

TEST_F(ProjectilesTest, AnEnemysShotOnTheGroundLiesTwoSecondsAndBlinksThreeTimes) {
    // Frames of 5 ms, so the tolerance of 0.011 s allows about two of them.
    fps = 200;
    EnemyControl& enemy = SpawnDummy(6);
    auto& bullet = Shoot(R"(<Sprite/><Rigidbody/><BulletEnemy/>)", {2, 0.2f}, &enemy);
    const Sprite& sprite = *bullet.node().Get<Sprite>();
    // The collider is switched off on landing, which marks the moment from which the two seconds
    // count.
    ASSERT_TRUE(AdvanceUntil([&] { return !bullet.node().Get<Collider>()->IsEnabled(); }, 1));
    const float from = Time::Now();
    std::vector<float> alphas{sprite.color.a};
    std::vector<float> at{0};
    while (bullet.IsLive() && Time::Now() - from < 4) {
        Step();
        if (sprite.color.a != alphas.back()) {
            alphas.push_back(sprite.color.a);
            at.push_back(Time::Now() - from);
        }
    }
    // Visible at first, then three times off and on again, 0.1 s each, from 2 s until the last
    // change at 2.5 s. It is gone 0.1 s after that.
    EXPECT_EQ(alphas, (std::vector<float>{1, 0, 1, 0, 1, 0, 1}));
    const float expected[] = {0, 2, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f};
    // Both bounds are needed: EXPECT_EQ above does not stop the test, so at may be shorter or
    // longer than expected.
    for (size_t i = 1; i < at.size() && i < 7; ++i) EXPECT_NEAR(at[i], expected[i], 0.011f) << i;
    EXPECT_NEAR(Time::Now() - from, 2.6f, 0.011f);
}

TEST_F(ProjectilesTest, AMissileLivesTenSecondsAtFirstAndSevenWhenReused) {
    EnemyControl& enemy = SpawnDummy(8);
    for (const float lifetime : {10.f, 7.f}) {
        // The first round shoots a new missile, the second launches the pooled one. RotateSpeed 0
        // keeps it from turning down to the hero, so only its time can end it.
        Missile& missile =
            lifetime == 10
                ? Shoot<Missile>(R"(<Missile Explosion="blast" RotateSpeed="0"/>)", {0, 3}, &enemy)
                : LaunchAttack<Missile>(&enemy, shot, Hero().node().position + Vec2(0, 3));
        missile.Shoot(false);
        const float from = Time::Now();
        // SecondsUntilGone gives up after ten seconds, too early for a lifetime of ten, so this
        // waits up to eleven.
        ASSERT_TRUE(AdvanceUntil([&] { return !missile.IsLive(); }, 11));
        EXPECT_NEAR(Time::Now() - from, lifetime, 0.05f);
    }
    EXPECT_EQ(Hero().currentHP, Hero().hp);
}

}  // namespace
}  // namespace korvel
