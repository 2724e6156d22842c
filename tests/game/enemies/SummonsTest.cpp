/*
 * Plays out fights with enemies that summon, block or rush, and flights of the swords and arrows
 * that are launched. Each test spawns its subject, polls it through AdvanceUntil until a clip,
 * flag or pool count changes, and measures from that moment. The object pool is the shared state:
 * summoned things are found in it by template, and a recycled enemy can return as the same object,
 * so tests with several rounds clear up between them. Waits are asserted where later lines use
 * what they waited for.
 */
#include "engine/animation/AnimatedFigure.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/services/ObjectPool.h"
#include "game/devtools/BattleShortcut.h"
#include "game/enemies/attacks/Enemy15Skill.h"
#include "support/EnemyTest.h"

#include <cmath>
#include <numbers>
#include <set>

namespace korvel {
namespace {

class SummonsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Both the maximum and the current health are raised, so that the hero outlasts the long
        // waits within reach of the enemies.
        Hero().hp = Hero().currentHP = 1'000'000;
    }

    // Gives null while nothing is spawned from the template, so the call can serve directly as an
    // AdvanceUntil condition. With several spawned, it takes the last in the pool's list.
    static EnemyControl* SpawnedOf(const Template& source) {
        const auto spawned = ObjectPool::GetSpawned(source);
        return spawned.empty() ? nullptr : spawned.back()->Get<EnemyControl>();
    }

    // Leaves out the summoner by address, not by type, and counts every other living enemy
    // whichever call it came from.
    static int Others(const EnemyControl& summoner) {
        return static_cast<int>(std::ranges::count_if(
            LivingEnemies(), [&](const EnemyControl* enemy) { return enemy != &summoner; }));
    }
};

TEST_F(SummonsTest, AMinionStartsAndCanBeHurtWhenItsSummonerIsGoneAtOnce) {
    const Template risen{"enemies/bonecaller/Risen"};
    EnemyControl& bonecaller = SpawnReady(EnemyType::enemy10, 3);
    // Read once the bonecaller is in place, so that the rise by one checked below is the minion's
    // alone.
    const int counted = Director().countEnemy;
    ASSERT_TRUE(AdvanceUntil([&] { return SpawnedOf(risen); }, 10));
    EnemyControl& minion = *SpawnedOf(risen);
    // Counted from the moment it rises, before it can be hit.
    EXPECT_EQ(Director().countEnemy, counted + 1);
    EXPECT_FALSE(minion.canStart);

    // The summoner goes while canStart is still false, so the minion has to finish its rise with
    // nobody left to drive it.
    ObjectPool::Recycle(bonecaller);
    ASSERT_TRUE(AdvanceUntil([&] { return minion.canStart; }, 3));
    // Health is read just before the blow, since the check is that this blow hurts and not that
    // the minion was hurt earlier.
    const float health = minion.currentHP;
    Strike(minion, {.damage = 10});
    Step(2);
    EXPECT_LT(minion.currentHP, health);
}

TEST_F(SummonsTest, ACastCutShortBeforeTheSpiritComesDoesNotLeaveTheCasterRooted) {
    EnemyControl& caster = SpawnReady(EnemyType::enemy6, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return caster.CurrentAnimation() == "attack"; }, 6));
    // Shows that the cast itself roots the caster. Without this, the check after the hit could
    // pass for a caster that was free all along.
    EXPECT_TRUE(caster.cantMove);
    Strike(caster, {.damage = 1});
    // The reaction has to be over first, so that cantMove is judged for the cast that was cut
    // short and not for the reaction.
    ASSERT_TRUE(AdvanceUntil([&] { return !caster.isHiting; }, 2));
    EXPECT_FALSE(caster.cantMove);
    // No spirit confirms that the blow landed before the summoning moment, which is the case this
    // test is about.
    EXPECT_EQ(ObjectPool::CountSpawned({"enemies/rootcaller/Spirit"}), 0);
}

TEST_F(SummonsTest, ABlockThatCutsAHitReactionShortLetsTheLancerFightOn) {
    EnemyControl& lancer = SpawnReady(EnemyType::enemy5, 3);
    // Hit it until it blocks in the middle of a hit reaction.
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Checked before striking, so the polling ends with the block that a blow brought on
            // and no further blow disturbs it.
            if (lancer.CurrentAnimation() == "block") return true;
            Strike(lancer, {.damage = 1});
            return false;
        },
        5));
    ASSERT_TRUE(AdvanceUntil([&] { return lancer.CurrentAnimation() == "idle"; }, 3));
    // The block took the place of the hit clip, so this checks that the reaction's flag does not
    // outlive it. The wait for "couch" then shows that the lancer attacks again.
    EXPECT_FALSE(lancer.isHiting);
    EXPECT_TRUE(AdvanceUntil([&] { return lancer.CurrentAnimation() == "couch"; }, 5));
}

TEST_F(SummonsTest, AChargerWhoseRushCutsAHitReactionShortFightsOn) {
    EnemyControl& charger = SpawnReady(EnemyType::enemy9, 1.5f);
    // Hit it in the middle of its rush, so that the blow at the end of the rush cuts the hit
    // reaction short.
    std::string clip = charger.CurrentAnimation();
    float x = charger.node().position.x;
    bool isCutShort = false;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // The exchange hands back the clip of the previous poll while storing the present one,
            // so before and clip are neighbours in time. Only "hit" followed directly by "gore"
            // counts as cut short; "hit", "idle", "gore" does not.
            const std::string before = std::exchange(clip, charger.CurrentAnimation());
            const float moved = std::abs(std::exchange(x, charger.node().position.x) - x);
            isCutShort = isCutShort || (before == "hit" && clip == "gore");
            if (clip == "rush" && moved > 0.05f) Strike(charger, {.damage = 1});
            return isCutShort;
        },
        30));
    ASSERT_TRUE(AdvanceUntil([&] { return charger.CurrentAnimation() == "idle"; }, 3));
    // Both flags are checked at idle, since either the hit or the rush could have left its own one
    // set. A new attack must then follow within 5 seconds.
    EXPECT_FALSE(charger.isHiting);
    EXPECT_FALSE(charger.isAttacking);
    EXPECT_TRUE(AdvanceUntil([&] { return charger.isAttacking; }, 5));
}

TEST_F(SummonsTest, ASorcererCallsAgainInANewLifeThoughItsEarlierRaidersLive) {
    EnemyControl& sorcerer = SpawnReady(EnemyType::enemy15, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Others(sorcerer) >= 2; }, 10));
    ASSERT_TRUE(AdvanceUntil([&] { return !sorcerer.isAttacking; }, 3));
    // The first life's raiders stay alive and go on being counted, so this is the number that the
    // second life has to exceed.
    const int raiders = Others(sorcerer);

    ObjectPool::Recycle(sorcerer);
    EnemyControl& again = SpawnReady(EnemyType::enemy15, 3);
    // The pool has to hand back the very same object, or the test would say nothing about state
    // carried over from the earlier life.
    EXPECT_EQ(&again, &sorcerer);
    EXPECT_TRUE(AdvanceUntil([&] { return Others(again) > raiders; }, 15));
}

TEST_F(SummonsTest, ASorcererWithRaidersAliveCallsNoMoreUntilTheyHaveFallen) {
    EnemyControl& sorcerer = SpawnReady(EnemyType::enemy15, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Others(sorcerer) >= 2; }, 10));
    ASSERT_TRUE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() != "call"; }, 3));
    // Raiders arrive half a second apart and a call brings two or three, so a third may still be
    // due when two are seen. The extra time lets the count settle.
    Advance(1.5f);
    const int raiders = Others(sorcerer);
    EXPECT_TRUE(raiders == 2 || raiders == 3) << raiders;

    // Far longer than its cool-down, and from any distance.
    for (const float distance : {3.0f, 12.0f}) {
        // Moved by hand to a near and a far place, and watched for 10 seconds at each. That is 20
        // seconds in all against a cool-down of 9, so the cool-down cannot be what holds it back.
        sorcerer.node().position.x = Hero().node().position.x + distance;
        EXPECT_FALSE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() == "call"; }, 10));
    }
    EXPECT_EQ(Others(sorcerer), raiders);

    for (EnemyControl* raider : LivingEnemies()) {
        if (raider == &sorcerer) continue;
        EXPECT_TRUE(Kill(*raider));
    }
    // The cool-down ran out long ago, so the call must come soon after the last raider falls. This
    // shows that living raiders were the only thing in the way.
    EXPECT_TRUE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() == "call"; }, 3));
}

TEST_F(SummonsTest, ASorcererBlinksPastSomeHitsTowardsTheHeroAndTheyStillCountForTheCombo) {
    EnemyControl& sorcerer = SpawnReady(EnemyType::enemy15, 3);
    // The loop deals at most a few thousand damage, so the sorcerer cannot die before the share of
    // dodges is measured.
    sorcerer.hp = sorcerer.currentHP = 1'000'000;
    int dodged = 0;
    int taken = 0;
    for (int hit = 0; hit < 150; ++hit) {
        // A sorcerer still rooted from an earlier blink or cast would spoil the reading, so each
        // round starts with it free to move.
        ASSERT_TRUE(AdvanceUntil([&] { return !sorcerer.cantMove; }, 3));
        for (const float side : {1.0f, -1.0f}) {
            const float x = Hero().node().position.x + side * 3;
            sorcerer.node().position.x = x;
            const float health = sorcerer.currentHP;
            const int combo = Hub().uiGamePlay->CountComboHit();
            Strike(sorcerer, {.damage = 10});
            // The combo must rise by one whether the hit is taken or dodged, so it is checked
            // before the two cases part.
            EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), combo + 1);
            // Lost health is what tells a hit taken from one dodged. After a hit taken there is no
            // blink to measure, so the other side follows at once.
            if (sorcerer.currentHP < health) {
                ++taken;
                continue;
            }
            ++dodged;
            EXPECT_TRUE(sorcerer.cantMove);
            // A skill's hit that it dodges counts for nothing.
            Strike(sorcerer, {.damage = 10, .isSkill = true});
            EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), combo + 1);
            ASSERT_TRUE(AdvanceUntil([&] { return !sorcerer.cantMove; }, 3));
            // The sign is turned so that movement towards the hero is positive on both sides.
            // Starting 3 to the right and ending 1 to the left gives -4 * -1 = 4. With the bounds
            // of 3 and 5, it lands level with the hero or up to 2 beyond.
            const float moved = (sorcerer.node().position.x - x) * -side;
            EXPECT_GE(moved, 3);
            EXPECT_LE(moved, 5);
            Step(1);
        }
    }
    // Two hits in five are dodged.
    EXPECT_NEAR(static_cast<float>(dodged) / static_cast<float>(dodged + taken), 0.4f, 0.1f);
}

TEST_F(SummonsTest, ASorcerersSwordsLeaveOnePointHalfASecondApartAndFlyAtTheirSpeed) {
    const Template sword{"enemies/sorcerer/Sword"};
    EnemyControl& sorcerer = SpawnReady(EnemyType::enemy15, 3);
    std::vector<float> launches;
    std::vector<Vec2> places;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            const auto spawned = ObjectPool::GetSpawned(sword);
            // A launch is seen as growth in the number of swords out, so this relies on none going
            // back to the pool before the third appears.
            if (spawned.size() > launches.size()) {
                launches.push_back(Time::Now());
                places.push_back(spawned.back()->WorldPosition());
            }
            return launches.size() == 3;
        },
        20));
    EXPECT_NEAR(launches[1] - launches[0], 0.5f, 0.05f);
    EXPECT_NEAR(launches[2] - launches[1], 0.5f, 0.05f);
    EXPECT_LT(glm::distance(places[0], places[2]), 1e-3f);

    // Once it has aimed, it covers speedMove (14) a second.
    Node& last = *ObjectPool::GetSpawned(sword).back();
    const AnimatedFigure& figure = *last.GetInChildren<AnimatedFigure>();
    ASSERT_TRUE(AdvanceUntil([&] { return figure.CurrentClip() == "fly"; }, 3));
    const Vec2 from = last.WorldPosition();
    Step();
    EXPECT_NEAR(glm::distance(last.WorldPosition(), from), 14 * Time::Delta(), 1e-3f);
    ObjectPool::Recycle(sorcerer);
}

TEST_F(SummonsTest, ASorcererCallsTwoOrThreeGruntsHalfASecondApartOnTheGroundBesideIt) {
    const Template grunt = Hub().enemyPrefab->GetEnemy(EnemyType::enemy1, false);
    const Template rift = Hub().prefabControl->efectSpawnEnemy;
    std::set<int> sizes;
    for (int call = 0; call < 6; ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call);
        EnemyControl& sorcerer = SpawnReady(EnemyType::enemy15, 3);
        const int counted = Director().countEnemy;
        // Offsets are measured from the chest, which need not stand at the same x as the
        // sorcerer's root node.
        const float centre = sorcerer.node().Find("Figure/Chest")->WorldPosition().x;
        std::vector<float> arrivals;
        ASSERT_TRUE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() == "call"; }, 12));
        // The condition returns false on purpose, so it runs on every poll for the full 2 seconds
        // as an observer. That covers three arrivals half a second apart, and the result is not
        // needed.
        AdvanceUntil(
            [&] {
                const auto called = ObjectPool::GetSpawned(grunt);
                if (called.size() > arrivals.size()) {
                    arrivals.push_back(Time::Now());
                    const EnemyControl& raider = *called.back()->Get<EnemyControl>();
                    EXPECT_EQ(raider.level, sorcerer.level);
                    EXPECT_EQ(raider.enemyType, EnemyType::enemy1);
                    EXPECT_GT(ObjectPool::CountSpawned(rift), 0);
                    EXPECT_EQ(Director().countEnemy, counted + static_cast<int>(arrivals.size()));
                    // A whole step of -2 to 1 from the centre of its call, on the ground.
                    const float offset = called.back()->position.x - centre;
                    // Comparing the offset with its rounded value accepts -2, -1, 0 and 1 but
                    // refuses 0.5. The tolerance absorbs floating-point error.
                    EXPECT_NEAR(offset, std::round(offset), 1e-3f);
                    EXPECT_GE(offset, -2 - 1e-3f);
                    EXPECT_LE(offset, 1 + 1e-3f);
                    EXPECT_NEAR(called.back()->position.y, Director().GetPosFround().y, 1e-3f);
                }
                return false;
            },
            2);
        sizes.insert(static_cast<int>(arrivals.size()));
        for (size_t i = 1; i < arrivals.size(); ++i)
            EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 0.5f, Time::Delta() + 1e-3f);
        // Arrivals starts empty in each round while the pool lists every grunt out, so leftovers
        // would be taken for new arrivals.
        EXPECT_TRUE(KillAll());
    }
    // Over the six calls both sizes must turn up, and no other.
    EXPECT_EQ(sizes, (std::set<int>{2, 3}));
}

TEST_F(SummonsTest, ASorcererCallsAgainOnlyOnceItsCoolDownHasRunFromTheLastCall) {
    EnemyControl& sorcerer = SpawnReady(EnemyType::enemy15, 3);
    // A fresh one calls as soon as it can act, once the clock has run past its cool-down.
    ASSERT_TRUE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() == "call"; }, 12));
    ASSERT_TRUE(AdvanceUntil([&] { return Others(sorcerer) >= 2; }, 2));
    // This is the moment the second raider is seen, not the start of the call. From here the next
    // call may begin after 8.4 seconds at the earliest, and its first raider must come between 9
    // and 10.5 seconds.
    const float called = Time::Now();
    ASSERT_TRUE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() != "call"; }, 3));
    Advance(1.5f);
    for (EnemyControl* raider : LivingEnemies()) {
        if (raider == &sorcerer) continue;
        // With the raiders gone, the cool-down is all that can delay the next call.
        EXPECT_TRUE(Kill(*raider));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return sorcerer.CurrentAnimation() == "call"; }, 12));
    // cooldownSkill is 9 in its template; the first raider arrives at the call's event.
    EXPECT_GE(Time::Now() - called, 9 - 0.6f);
    ASSERT_TRUE(AdvanceUntil([&] { return Others(sorcerer) >= 1; }, 2));
    EXPECT_GT(Time::Now() - called, 9);
    EXPECT_LT(Time::Now() - called, 9 + 1.5f);
    EXPECT_TRUE(KillAll());
}

TEST_F(SummonsTest, ASorcerersSwordAimsForItsTimeAndFadesItsTimeAfterItLands) {
    const Template sword{"enemies/sorcerer/Sword"};
    const Template dust = Hub().prefabControl->effectDark;
    for (const float side : {3.0f, -3.0f}) {
        SCOPED_TRACE(testing::Message() << "from " << side);
        SpawnReady(EnemyType::enemy15, side);
        ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(sword) > 0; }, 20));
        Node& blade = *ObjectPool::GetSpawned(sword).front();
        const AnimatedFigure& figure = *blade.GetInChildren<AnimatedFigure>();
        ASSERT_EQ(figure.CurrentClip(), "summon");
        // It turns only once it has appeared, and for durationTarget (0.5 in its template).
        const float appeared = blade.angle;
        // The first change of angle marks the start of aiming, which leaves the time of its
        // appearance out of the measurement.
        ASSERT_TRUE(AdvanceUntil([&] { return blade.angle != appeared; }, 3));
        const float aiming = Time::Now();
        ASSERT_TRUE(AdvanceUntil([&] { return figure.CurrentClip() == "fly"; }, 3));
        EXPECT_NEAR(Time::Now() - aiming, 0.5f, 2 * Time::Delta() + 1e-3f);

        const int dusts = ObjectPool::CountSpawned(dust);
        Vec2 from = blade.WorldPosition();
        // The sword must first be seen to move. It may stand still for a moment as "fly" begins,
        // and the next wait would take that for a landing.
        ASSERT_TRUE(AdvanceUntil([&] { return blade.WorldPosition() != from; }, 1));
        ASSERT_TRUE(AdvanceUntil(
            [&] { return std::exchange(from, blade.WorldPosition()) == blade.WorldPosition(); },
            3));
        // Standing still shows one frame late: the sword reaches its place in one frame and is
        // found unmoved in the next. One frame is therefore taken off.
        const float landed = Time::Now() - Time::Delta();
        EXPECT_GT(ObjectPool::CountSpawned(dust), dusts);
        ASSERT_TRUE(AdvanceUntil([&] { return figure.CurrentClip() == "fade"; }, 2));
        EXPECT_NEAR(Time::Now() - landed, 0.5f, 2 * Time::Delta() + 1e-3f);
        ASSERT_TRUE(AdvanceUntil([&] { return !ObjectPool::IsSpawned(blade); }, 2));
        EXPECT_TRUE(KillAll());
        // Other swords of the same sorcerer may still be out. Left there, they would satisfy the
        // count and be picked by front() in the next round.
        for (const Ref<Node>& left : ObjectPool::GetSpawned(sword)) ObjectPool::Recycle(*left);
    }
}

TEST_F(SummonsTest, ASorcerersSwordOnceAimedFliesThreeDegreesAnticlockwiseOfTheHero) {
    // Given long enough to turn all the way.
    const Template sword = Define("patient", R"(
        <node name="Patient" use="enemies/sorcerer/Sword"><Enemy15Skill durationTarget="3"/></node>)");
    for (const Vec2 start : {Vec2(4, 4), Vec2(-4, 4), Vec2(2, 6)}) {
        SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.y);
        auto& launched = LaunchAttack<Enemy15Skill>(nullptr, sword, Hero().node().position + start);
        launched.Show(Hero().node());
        Node& blade = launched.node();
        const AnimatedFigure& figure = *blade.GetInChildren<AnimatedFigure>();
        ASSERT_TRUE(AdvanceUntil([&] { return figure.CurrentClip() == "fly"; }, 5));
        // Measured from where it stood when it had done aiming.
        const Vec2 from = blade.WorldPosition();
        const Vec2 toHero = Hero().node().position - from;
        ASSERT_TRUE(AdvanceUntil([&] { return blade.WorldPosition() != from; }, 1));
        const Vec2 way = blade.WorldPosition() - from;
        // The flight follows an angle of 315 taken in radians, not degrees.
        const float off = std::atan2(toHero.x * way.y - toHero.y * way.x, glm::dot(toHero, way));
        // 315 radians are 50 full turns and 0.8407 radians, or 48.17 degrees, which is 3.17 more
        // than 45.
        EXPECT_NEAR(off * 180 / std::numbers::pi_v<float>, 3.17f, 0.05f);
        ObjectPool::Recycle(blade);
    }
}

TEST_F(SummonsTest, AnArrowFliesAlongItsAxisAtOnceAndIsGoneSoonAfterItSticks) {
    const Template arrow = Define("arrow", R"(
        <node name="Arrow" use="styles/battle/enemy-attack">
          <ArrowFolowAndMove isAuto="true" speedMove="10" durationTarget="0.5" posYSpawnEffect="Tip"/>
          <Box size="0.2 0.2"/>
          <node name="Tip"/>
        </node>)");
    // Pointing down, from above the hero's head.
    Node& shot = ObjectPool::Spawn(arrow, Hero().node().position + Vec2(2, 4), {.angle = -90});
    Vec2 from = shot.WorldPosition();
    Step();
    const Vec2 step = shot.WorldPosition() - from;
    EXPECT_NEAR(step.x, 0, 1e-4f);
    EXPECT_LE(-step.y, 14 * Time::Delta() + 1e-4f);
    // The definition gives speedMove as 10, so the first frame must already cover that much; 14 a
    // second is the upper limit.
    EXPECT_GE(-step.y, 10 * Time::Delta() - 1e-4f);

    // It stops on the ground, and stands there for durationTarget.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return std::exchange(from, shot.WorldPosition()) == shot.WorldPosition(); }, 2));
    const float landed = Time::Now();
    ASSERT_TRUE(AdvanceUntil([&] { return !shot.IsActive(); }, 2));
    EXPECT_NEAR(Time::Now() - landed, 0.5f, 0.05f);
}

TEST_F(SummonsTest, ASwordThatMeetsNoGroundGoesBackToThePool) {
    const Template sword{"enemies/sorcerer/Sword"};
    Node& mark = Build(R"(<node name="Mark"/>)");
    // The mark is 40 above the hero and the sword starts at 3, so it flies upwards, away from the
    // ground.
    mark.position = Hero().node().position + Vec2(0, 40);
    LaunchAttack<Enemy15Skill>(nullptr, sword, Hero().node().position + Vec2(0, 3)).Show(mark);
    Step(2);
    // Confirms that the sword was really out, or the count of zero below would prove nothing.
    EXPECT_EQ(ObjectPool::CountSpawned(sword), 1);
    EXPECT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(sword) == 0; }, 30));
}

}  // namespace
}  // namespace korvel
