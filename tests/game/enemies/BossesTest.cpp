/*
 * Plays the boss enemies through simulated battle time and checks their moves, timings, positions,
 * health and place in the enemy count. A test puts a boss some distance to the right of the hero,
 * then steps the game with AdvanceUntil, whose predicate runs as the frames pass and so doubles as
 * a hook: it holds the boss at a distance, notes the clip it plays or lets Arrivals look for new
 * spawns. Moves are recognised by clip name, and what a move leaves in the field by its pool
 * template. Anything measured against a point of the figure is read before the boss moves on,
 * since those points travel with it. Tests take countEnemy as a baseline and compare differences,
 * and mostly end by recycling or killing what they spawned.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <set>

#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/services/ObjectPool.h"
#include "game/devtools/BattleShortcut.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

/// Spawns as they appear: when, and where. The pool may hand out the same node again.
struct Arrivals {
    explicit Arrivals(Template source) : source(std::move(source)) {}

    /// Call once a frame.
    void Look() {
        // Builds the list of nodes out in this frame while comparing it with the list from the
        // look before. On the first look `last` is empty, so whatever is already out counts as
        // arriving now.
        std::vector<const Node*> now;
        for (const Ref<Node>& node : ObjectPool::GetSpawned(source)) {
            now.push_back(node.get());
            // A node that was also out at the previous look is no arrival. The match is by
            // address, so one that leaves and returns between two looks goes unnoticed, which is
            // why a look is due in each frame.
            if (std::ranges::find(last, node.get()) != last.end()) continue;
            times.push_back(Time::Now());
            places.push_back(node->WorldPosition());
        }
        // Replaces the old list instead of adding to it, so that a pooled node seen to be gone for
        // a look is a fresh arrival when it comes out again.
        last = std::move(now);
    }

    Template source;
    std::vector<const Node*> last;
    // Runs parallel to `places`: entry i of both belongs to the same arrival, in the order in
    // which they were seen. The time is that of the look, so it is exact only to a frame.
    std::vector<float> times;
    std::vector<Vec2> places;
};

// Fixture shared by the boss tests. Its helpers take the field to hold nothing but the boss under
// test and what that boss brings, so a test that spawns a second boss clears the first one away
// before it.
class BossesTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The base set-up comes first, as it is what the hero is fetched from. Full and current
        // health are raised together, so he starts unhurt and outlasts fights of up to 200
        // seconds.
        Hero().hp = Hero().currentHP = 1'000'000;
    }

    // Gives the living enemies apart from this one. Its size is how tests learn that a boss has
    // split (2) or that its doubles are gone (0). Erasing is harmless when the boss itself is not
    // in the list.
    static std::vector<EnemyControl*> Others(const EnemyControl& boss) {
        std::vector<EnemyControl*> others = LivingEnemies();
        std::erase(others, &boss);
        return others;
    }

    /// Lets the illusionist split, and gives its two doubles.
    std::vector<EnemyControl*> AwaitDoubles(EnemyControl& boss) {
        // Waits for both signs of a finished split, since she hides before the doubles are out.
        // These are EXPECTs because ASSERT needs a function returning void; the callers check the
        // size of the result themselves.
        EXPECT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2 && boss.isHide; }, 30));
        auto doubles = Others(boss);
        EXPECT_TRUE(AdvanceUntil([&] { return doubles.front()->canStart; }, 3));
        return doubles;
    }

    /// Steps until the copy has gone back to its pool, for at most the time, keeping in `last`
    /// where it stood in each frame that it was out. Says whether it went.
    bool AwaitPooled(Node& copy, float seconds, Vec2& last) {
        // The pool is asked before the position is read, so `last` keeps the place from the last
        // frame in which the copy was still out. If it is gone at the first check `last` is left
        // as it was, so callers fill it beforehand.
        return AdvanceUntil(
            [&] {
                if (!ObjectPool::IsSpawned(copy)) return true;
                last = copy.WorldPosition();
                return false;
            },
            seconds);
    }

    /// The clips the boss plays for the time, held this far to the right of the hero.
    std::set<std::string> ClipsHeldAt(EnemyControl& boss, float distance, float seconds) {
        // The predicate returns false throughout, so the full time is played. The boss is put back
        // in place even in the middle of a move, and the set keeps which clips were seen but not
        // their order or number.
        std::set<std::string> clips;
        AdvanceUntil(
            [&] {
                boss.node().position.x = Hero().node().position.x + distance;
                clips.insert(boss.CurrentAnimation());
                return false;
            },
            seconds);
        return clips;
    }
};

// Runs the split and merge with none, one and both doubles surviving. She must come back with 60 %
// of the health her surviving doubles have left, but with at least 1.
TEST_F(BossesTest, AnIllusionistWhoseDoublesHaveFallenComesBackHittable) {
    for (const int survivors : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << survivors << " doubles left");
        // Read afresh in each round and before the spawn, so that the later checks are
        // differences: three more with her doubles, one more after the merge, none once she is
        // gone.
        const int counted = Director().countEnemy;
        EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
        // Halving her health first makes health at the split differ from full health; otherwise
        // the clones' 80 % could be of either and the check would not tell.
        Strike(boss, {.damage = boss.hp / 2});
        const float split = boss.currentHP;
        auto doubles = AwaitDoubles(boss);
        ASSERT_EQ(doubles.size(), 2u);
        EXPECT_EQ(Director().countEnemy, counted + 3);
        // Of her health at the split, not of her full health.
        for (const EnemyControl* clone : doubles) EXPECT_FLOAT_EQ(clone->currentHP, 0.8f * split);

        // Kills from the front and leaves the last `survivors` doubles: with one survivor, index 0
        // falls and index 1 stays. The subtraction is unsigned, and the assertion of two doubles
        // above keeps it from wrapping.
        for (size_t slain = 0; slain < doubles.size() - survivors; ++slain)
            EXPECT_TRUE(Kill(*doubles[slain]));
        // Summed before the merge, while the doubles are still out and their health can be read.
        float share = 0;
        for (size_t left = doubles.size() - survivors; left < doubles.size(); ++left)
            share += 0.6f * doubles[left]->currentHP;
        ASSERT_TRUE(AdvanceUntil([&] { return !boss.isHide; }, 15));
        // Two unhurt survivors give 2 x 0.6 x 0.8 = 0.96 of her health at the split, one gives
        // 0.48. With none the share is 0, and she comes back with 1.
        EXPECT_FLOAT_EQ(boss.currentHP, std::max(1.0f, share));
        EXPECT_TRUE(Others(boss).empty());
        EXPECT_EQ(Director().countEnemy, counted + 1);

        EXPECT_TRUE(Kill(boss));
        // Waits until she is back in the pool before reading the count, so that the next round
        // starts from the same baseline.
        EXPECT_TRUE(AwaitRecycled(boss));
        EXPECT_EQ(Director().countEnemy, counted);
    }
}

// Follows the enemy count through the fade before the split and the fade after the merge. The
// count must hold at three through both, though at times no double or no visible boss is there.
TEST_F(BossesTest, AnIllusionistsDoublesAreCountedFromTheMomentSheVanishes) {
    const int counted = Director().countEnemy;
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    ASSERT_EQ(Director().countEnemy, counted + 1);
    // Waits for isHide alone, not for the doubles, because the stretch between the two is what is
    // being watched.
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isHide; }, 30));
    // Her two doubles count as she fades, before either of them is there.
    EXPECT_TRUE(Others(boss).empty());
    EXPECT_EQ(Director().countEnemy, counted + 3);
    // They come out of her fade after its ten steps of a tenth of a second: 0, 0.1 ... 0.9.
    std::set<int> tenths;
    // The time limit of 1.1 s leaves a tenth over the ten steps, so a fade that ran one step too
    // long would fail here as well as in the set below.
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (!Others(boss).empty()) return true;
            // Fades are kept as whole thousandths so that float steps compare exactly: a fade near
            // 0.3 becomes 300. Frames that share a step fall together in the set.
            tenths.insert(static_cast<int>(std::lround(boss.ani->look.fade * 1000)));
            return false;
        },
        1.1f));
    EXPECT_EQ(tenths, (std::set<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    EXPECT_EQ(Director().countEnemy, counted + 3);

    // At the merge she alone counts again, once she has taken shape where her double stood.
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).empty(); }, 15));
    // The same set serves for the fade back, so the values of the first fade have to go.
    tenths.clear();
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (!boss.isHide) return true;
            tenths.insert(static_cast<int>(std::lround(boss.ani->look.fade * 1000)));
            EXPECT_EQ(Director().countEnemy, counted + 3);
            return false;
        },
        1.1f));
    // Here 1000 is in the set and 0 is not, the reverse of the first fade: values are noted only
    // while isHide is set, and the wait ends in the frame that clears it.
    EXPECT_EQ(tenths, (std::set<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(Director().countEnemy, counted + 1);
    EXPECT_TRUE(Kill(boss));
}

// A split that begins in mid-walk must not leave her stuck. The test steers her into that case,
// proves by the last clip that it happened, and then asks for one more attack after the merge.
TEST_F(BossesTest, AnIllusionistWhoSplitsOnTheRunFightsOnAfterTheMerge) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 8);
    PlayerControl& hero = Hero();
    // Keep stepping back out of her reach, and into it whenever she walks, so that some move,
    // in the end the split, begins while she is walking.
    const auto keepAt = [&](float distance) {
        // Moves the hero and not the boss, so that her own walking is left undisturbed.
        hero.node().position.x = boss.node().position.x - distance;
    };
    std::string clip;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Checked before the clip is noted, so on leaving the loop `clip` holds what she
            // played in the last frame before she vanished.
            if (boss.isHide) return true;
            clip = boss.CurrentAnimation();
            // At 7 she has to walk; as soon as she walks the hero is put at 4, so that her next
            // move starts from the walk and not from standing.
            keepAt(clip == "walk" ? 4 : 7);
            return false;
        },
        40));
    EXPECT_EQ(clip, "walk");
    // The doubles follow the vanishing only after the fade, so this wait must pass first. Without
    // it the merge condition below could be met too early, as Others is empty during the fade.
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 3));

    keepAt(3);
    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isHide && Others(boss).empty(); }, 15));
    // The four clips that count as a move of her own; one of them is enough to show that she is
    // acting again.
    const std::set<std::string> moves{"attack", "cut", "shatter", "ward"};
    EXPECT_TRUE(AdvanceUntil([&] { return moves.contains(boss.CurrentAnimation()); }, 10));
    EXPECT_TRUE(Kill(boss));
}

// First proves what the raised shield does, then recycles her with it still up and checks that
// none of it reaches the next spawn of the same object.
TEST_F(BossesTest, AnIllusionistsShieldIsDownInHerNextLife) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    // Three plain hits are what it takes to make her raise the ward; damage of 1 leaves her health
    // practically whole.
    for (int hit = 0; hit < 3; ++hit) Strike(boss, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isReflect; }, 20));
    // Kept as a reference across the recycling below. It still belongs to the boss that returns,
    // because the test insists on getting the same object back.
    Node& ward = *boss.node().Find("Figure/Ward");
    EXPECT_TRUE(ward.IsActive());
    // A blow of 100 costs her 75, and sends 3.75 back to the hero.
    float shielded = boss.currentHP;
    // This direct hit checks her side alone. The blow launched by the hero further down repeats it
    // with an attacker, whose own loss can then be measured.
    Strike(boss, {.damage = 100});
    EXPECT_FLOAT_EQ(boss.currentHP, shielded - 75);
    const Template blow = Define(
        "blow", R"(<node name="Blow" use="styles/battle/hero-attack"><Circle radius="3"/></node>)");
    PlayerControl& hero = Hero();
    hero.attack = 100;
    // Filled up first, so that hp minus currentHP afterwards is just what the shield sent back.
    hero.currentHP = hero.hp;
    shielded = boss.currentHP;
    LaunchAttack(&hero, blow, boss.node().position + Vec2(0, 1));
    Step(2);
    EXPECT_FLOAT_EQ(boss.currentHP, shielded - 75);
    EXPECT_FLOAT_EQ(hero.hp - hero.currentHP, 3.75f);

    ObjectPool::Recycle(boss);
    EnemyControl& again = SpawnReady(EnemyType::boss4, 3);
    // If the pool handed out a different object, the checks below would pass without saying
    // anything about state left over from the former life.
    ASSERT_EQ(&again, &boss);
    EXPECT_FALSE(again.isReflect);
    EXPECT_FALSE(ward.IsActive());
    const float health = again.currentHP;
    Strike(again, {.damage = 100});
    EXPECT_FLOAT_EQ(again.currentHP, health - 100);
}

// Checks her opening strike mirror by mirror, then the choice between doing nothing, cutting and
// casting that depends on her distance from the hero.
TEST_F(BossesTest, AnIllusionistStrikesTwiceAlongHerMirrorsAndNoneTooCloseToHer) {
    const Template mirror{"enemies/illusionist/Mirror"};
    // Watched from her first frame: her strike is ready at once.
    EnemyControl& boss = Spawn(EnemyType::boss4, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isAttacking; }, 1));
    EXPECT_EQ(boss.CurrentAnimation(), "shatter");
    // World positions taken as the strike begins. The mirrors are compared with these, and not
    // with where the points are four seconds later, when she may have moved.
    std::vector<Vec2> points;
    for (const char* name : {"Mirror1", "Mirror2", "Mirror3", "Mirror4"})
        points.push_back(boss.node().Find(std::string("Figure/") + name)->WorldPosition());
    Arrivals mirrors{mirror};
    AdvanceUntil(
        [&] {
            mirrors.Look();
            return false;
        },
        4);
    // Two passes over her four points, a tenth to a fifth of a second apart.
    ASSERT_EQ(mirrors.times.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // Taking i modulo 4 makes the second pass start again at the first point: the fifth
        // mirror, i = 4, belongs at Mirror1.
        EXPECT_NEAR(mirrors.places[i].x, points[i % 4].x, 1e-3f) << i;
        if (i == 0) continue;
        // The 0.02 on both bounds allows for arrival times that are known only to the frame.
        EXPECT_GE(mirrors.times[i] - mirrors.times[i - 1], 0.1f - 0.02f) << i;
        EXPECT_LE(mirrors.times[i] - mirrors.times[i - 1], 0.2f + 0.02f) << i;
    }

    // Closer than ofssetAtk2 (1 in her template), and with no skill ready, she does nothing.
    ASSERT_FALSE(boss.isAttacking);
    EXPECT_FALSE(AdvanceUntil(
        [&] {
            boss.node().position.x = Hero().node().position.x + 0.5f;
            return boss.isAttacking;
        },
        5));
    // Within her reach she cuts; beyond it she casts.
    for (const auto& [distance, move] :
         {std::pair{2.0f, "cut"}, std::pair{boss.Reach() + 0.5f, "attack"}}) {
        EXPECT_TRUE(AdvanceUntil(
            [&] {
                // She is shifted only between moves, so a move that has begun runs from where it
                // started, and she is back at the distance for her next decision.
                if (!boss.isAttacking) boss.node().position.x = Hero().node().position.x + distance;
                return boss.CurrentAnimation() == move;
            },
            5))
            << move;
        // Lets the move end before the next distance is tried, so that the following clip comes
        // from a new decision.
        ASSERT_TRUE(AdvanceUntil([&] { return !boss.isAttacking; }, 3));
    }
    ObjectPool::Recycle(boss);
}

// Covers the whole life of the ward: which hits raise it, how long it stays up, that she fights
// behind it, and how her strike's cool-down relates to its end.
TEST_F(BossesTest, AnIllusionistWardsAfterThreePlainHitsForHerTimeAndStrikesAgainItsCoolDownLater) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    // Gets her opening strike out of the way first. It is ready from the start and would otherwise
    // mix with the waits for the ward.
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "shatter"; }, 2));
    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isAttacking; }, 3));
    // Holds her 3 from the hero for at most the given time and says whether the ward clip came up.
    const auto wards = [&](float seconds) {
        return AdvanceUntil(
            [&] {
                boss.node().position.x = Hero().node().position.x + 3;
                return boss.CurrentAnimation() == "ward";
            },
            seconds);
    };
    // Skills' hits count for nothing towards it, and two plain ones are not enough.
    for (int hit = 0; hit < 3; ++hit) Strike(boss, {.damage = 1, .isSkill = true});
    // That makes five hits in all, of which two count, so three seconds must pass without a ward.
    // The single hit after them is the third plain one.
    for (int hit = 0; hit < 2; ++hit) Strike(boss, {.damage = 1});
    EXPECT_FALSE(wards(3));
    Strike(boss, {.damage = 1});
    ASSERT_TRUE(wards(3));
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isReflect; }, 2));
    // Taken when isReflect is seen to be set, not when the clip begins, because the duration is
    // measured between the two changes of that flag.
    const float raised = Time::Now();
    std::set<std::string> clips;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            clips.insert(boss.CurrentAnimation());
            return !boss.isReflect;
        },
        10));
    // durationSkill3 is 6 in her template; she goes on fighting meanwhile.
    EXPECT_NEAR(Time::Now() - raised, 6, 0.03f);
    EXPECT_FALSE(boss.node().Find("Figure/Ward")->IsActive());
    EXPECT_TRUE(clips.contains("cut") || clips.contains("attack"));
    // Her strike's cool-down (9 s) runs again from the moment the ward drops, or from the end of
    // a strike that was under way.
    const float dropped = Time::Now();
    // A split may come first, and hide her for a while.
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() != "shatter"; }, 3));
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (!boss.isAttacking) boss.node().position.x = Hero().node().position.x + 3;
            return boss.CurrentAnimation() == "shatter";
        },
        35));
    // A lower bound alone: a split or another move may put the strike off, but it may not come
    // earlier than the nine seconds.
    EXPECT_GE(Time::Now() - dropped, 9 - 0.02f);
    ObjectPool::Recycle(boss);
}

// Checks the doubles' places and attack at the split, their choice of moves over eight seconds,
// and that the death of one is reported like that of a boss.
TEST_F(BossesTest, AnIllusionistsDoublesStandBesideHerUseOnlyThePlainAttacksAndDieAsBosses) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    const float x = boss.node().position.x;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Holds her at her starting place between moves, but leaves her alone while she
            // attacks or is hidden, so the split itself is not disturbed.
            if (!boss.isAttacking && !boss.isHide) boss.node().position.x = x;
            return Others(boss).size() == 2;
        },
        30));
    std::vector<EnemyControl*> doubles = Others(boss);
    // Sorted from left to right, so that index 0 is the double expected at her own place and index
    // 1 the one 1.5 to its right.
    std::ranges::sort(doubles, {}, [](const EnemyControl* one) { return one->node().position.x; });
    const float split = boss.node().position.x;
    EXPECT_NEAR(doubles[0]->node().position.x, split, 1e-3f);
    EXPECT_NEAR(doubles[1]->node().position.x, split + 1.5f, 1e-3f);
    // Of her template's 32.
    for (const EnemyControl* one : doubles) EXPECT_FLOAT_EQ(one->attack, 0.8f * 32);

    std::set<std::string> clips;
    AdvanceUntil(
        [&] {
            for (EnemyControl* one : doubles) {
                clips.insert(one->CurrentAnimation());
                // One is held at 2 and the other at 4, so that eight seconds cover a near and a
                // farther distance.
                if (!one->isAttacking)
                    one->node().position.x = Hero().node().position.x + (one == doubles[0] ? 2 : 4);
            }
            return false;
        },
        8);
    EXPECT_FALSE(clips.contains("shatter"));
    EXPECT_FALSE(clips.contains("ward"));
    // Guards the two checks above: doubles that did nothing would pass those as well.
    EXPECT_TRUE(clips.contains("cut") || clips.contains("attack"));

    // Recording starts right before the killing blow, so the list holds the reports of this one
    // death. It is compared as a vector, so their order counts too.
    RecordReports();
    Strike(*doubles[0], {.damage = doubles[0]->currentHP});
    EXPECT_EQ(reports, (std::vector<std::string>{"Quest", "DailyQuest", "LevelUp", "SpawnWave"}));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // The boss goes straight back to the pool, still hidden if she has not merged; the second
    // double is left for KillAll.
    ObjectPool::Recycle(boss);
    EXPECT_TRUE(KillAll());
}

// The place of the merge is followed frame by frame, because the doubles are gone by the time she
// can be seen again.
TEST_F(BossesTest, AnIllusionistComesBackWhereHerSecondDoubleStoodAtTheMerge) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    auto doubles = AwaitDoubles(boss);
    ASSERT_EQ(doubles.size(), 2u);
    std::ranges::sort(doubles, {}, [](const EnemyControl* one) { return one->node().position.x; });
    EnemyControl& second = *doubles[1];
    Vec2 last = second.node().position;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // The position is taken only while the double lives, so that after the merge `last`
            // still holds its final place in the field.
            if (second.IsLive()) last = second.node().position;
            return Others(boss).empty();
        },
        15));
    // She is hidden for a while after the doubles have left, so her position is compared only once
    // isHide is cleared.
    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isHide; }, 3));
    EXPECT_NEAR(boss.node().position.x, last.x, 1e-3f);
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, ABurrowerOnceAMiniBossSplitsIntoChildrenOfTheirOwnSize) {
    // The mini-boss life comes first and is recycled, so that a size or flag left on the pooled
    // object would show in the ordinary burrower after it.
    EnemyControl& big = SpawnReady(EnemyType::boss1, 3, true);
    EXPECT_FLOAT_EQ(big.node().scale.x, 1.5f);
    ObjectPool::Recycle(big);

    EnemyControl& boss = SpawnReady(EnemyType::boss1, 3);
    EXPECT_FLOAT_EQ(boss.node().scale.x, 1);
    EXPECT_FALSE(boss.IsMiniBoss);
    Strike(boss, {.damage = boss.hp});
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 5));
    for (const EnemyControl* child : Others(boss)) {
        // Children are 0.7 whatever went before; a leftover mini-boss scale of 1.5 would show as
        // 1.5, or as 1.05 if the two were multiplied.
        EXPECT_FLOAT_EQ(child->node().scale.x, 0.7f);
        EXPECT_FALSE(child->IsMiniBoss);
    }
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, ABurrowersSpikesAreSignalledOnTheGroundWhereTheyRise) {
    // The ground is the bottom of the field; below it lie the hero's buttons.
    const Template spike{"enemies/burrower/Spike"};
    SpawnReady(EnemyType::boss1, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spike) > 0; }, 20));
    for (const Ref<Node>& rising : ObjectPool::GetSpawned(spike)) {
        const Node& sign = *rising->Find("Warning/Sign");
        ASSERT_TRUE(sign.IsActive());
        EXPECT_NEAR(sign.WorldPosition().x, rising->WorldPosition().x, 0.01f);
        // A larger y is higher up, so the sign must stand more than 0.3 above the origin of its
        // spike, while the check before it keeps the two in one vertical line.
        EXPECT_GT(sign.WorldPosition().y, rising->WorldPosition().y + 0.3f) << "under the ground";
    }
}

// Follows the reports and the enemy count from the burrower's first death to that of its second
// child. The first death reports nothing; the children report one kill each.
TEST_F(BossesTest, ABurrowersFirstDeathIsNoKillAndItsTwoChildrenAreTwo) {
    const Template spit{"enemies/burrower/Spit"};
    RecordReports();
    const int counted = Director().countEnemy;
    // A mini-boss, whose spit is as a burrower's.
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 5, true);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spit) > 0; }, 15));
    // The spit keeps a scale of 1 although a mini-boss stands at 1.5, whereas a child's spit
    // further down does shrink with it.
    EXPECT_FLOAT_EQ(ObjectPool::GetSpawned(spit).back()->scale.x, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isAttacking; }, 5));

    // Health and place are noted before the blow; the children are measured against them
    // afterwards.
    const float health = boss.hp;
    const float x = boss.node().position.x;
    Strike(boss, {.damage = health});
    EXPECT_TRUE(reports.empty());
    // The dying burrower keeps its one place in the count until the split, when two children take
    // it over and the count rises by one.
    EXPECT_EQ(Director().countEnemy, counted + 1);
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 5));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Director().countEnemy, counted + 2);
    std::vector<EnemyControl*> children = Others(boss);
    std::ranges::sort(children, {},
                      [](const EnemyControl* child) { return child->node().position.x; });
    // The left child, at x - 2, is index 0 after sorting and the right one, at x + 2, is index 1.
    // Each has half of the parent's full health as its own full health.
    for (const float side : {-2.0f, 2.0f}) {
        const EnemyControl& child = *children[side < 0 ? 0 : 1];
        EXPECT_FLOAT_EQ(child.node().position.x, x + side);
        EXPECT_FLOAT_EQ(child.hp, health / 2);
        EXPECT_FLOAT_EQ(child.currentHP, health / 2);
    }

    // A child's spit is as small as it is.
    for (const Ref<Node>& shot : ObjectPool::GetSpawned(spit)) ObjectPool::Recycle(*shot);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spit) > 0; }, 15));
    EXPECT_FLOAT_EQ(ObjectPool::GetSpawned(spit).back()->scale.x, 0.7f);

    EXPECT_TRUE(Kill(*children[0]));
    // Counted after each kill, so it shows one report per child and not two at the second death.
    EXPECT_EQ(std::ranges::count(reports, "SpawnWave"), 1);
    EXPECT_TRUE(Kill(*children[1]));
    EXPECT_EQ(std::ranges::count(reports, "SpawnWave"), 2);
    EXPECT_EQ(std::ranges::count(reports, "LevelUp"), 2);
}

// Takes the four points as the dive starts and checks that the breaches come up there, moved by
// the burrower's distance to the hero, and that it surfaces at the third.
TEST_F(BossesTest, ABurrowerHurtDivesAndBreachesAlongItsPointsShiftedByItsDistanceToTheHero) {
    // Both skills are ready ten seconds into the battle.
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 3);
    // Whatever it is doing, its next decision answers the wound.
    Strike(boss, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "dive"; }, 5));
    const Vec2 hero = Hero().node().position;
    // The distance, signed towards the hero. Standing level with him and 3 to his right gives -3,
    // so a point at x = 4 is expected to breach at x = 1.
    const float offset = glm::distance(boss.node().position, hero) *
                         (boss.node().position.x < hero.x ? 1.0f : -1.0f);
    std::vector<Vec2> points;
    for (const char* name : {"Point1", "Point2", "Point3", "Point4"})
        points.push_back(boss.node().Find(std::string("Figure/") + name)->WorldPosition());

    Arrivals breaches{Template{"enemies/burrower/Breach"}};
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            breaches.Look();
            // The burst clip ends the watch, which also makes Time::Now() after the loop the
            // moment of surfacing.
            return boss.CurrentAnimation() == "burst";
        },
        5));
    ASSERT_EQ(breaches.times.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(breaches.places[i].x, points[i].x + offset, 1e-3f) << i;
        EXPECT_NEAR(breaches.places[i].y, points[i].y, 1e-3f) << i;
        if (i == 0) continue;
        EXPECT_NEAR(breaches.times[i] - breaches.times[i - 1], 0.4f, 0.02f) << i;
    }
    // It comes up at the second-to-last point, 0.4 s after the last breach.
    EXPECT_NEAR(Time::Now() - breaches.times.back(), 0.4f, 0.02f);
    // Index 2 is Point3, the last but one of the four, with the same shift as the breaches.
    EXPECT_NEAR(boss.node().position.x, points[2].x + offset, 1e-3f);
    EXPECT_TRUE(KillAll());
}

// Measures the hold before the spikes, the gaps between them, their places and how long each one
// stays.
TEST_F(BossesTest, ABurrowersSpikesRiseAlongItsPointsThreeTenthsApartAfterItsHold) {
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    // Watched from its first frame, in which it already begins.
    EnemyControl& boss = Spawn(EnemyType::boss1, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "shake"; }, 3));
    const float held = Time::Now();
    std::vector<Vec2> points;
    for (const char* name : {"Point1", "Point2", "Point3", "Point4"})
        points.push_back(boss.node().Find(std::string("Figure/") + name)->WorldPosition());
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "spikes"; }, 3));
    // timeSkill1 is 1.5 in its template.
    EXPECT_NEAR(Time::Now() - held, 1.5f, 0.02f);

    Arrivals spikes{Template{"enemies/burrower/Spike"}};
    // Spikes in the order of their first sighting; `gone` runs parallel to it, with 0 meaning that
    // the spike of that index is still out.
    std::vector<const Node*> risen;
    std::vector<float> gone(4, 0);
    AdvanceUntil(
        [&] {
            spikes.Look();
            for (const Node* spike : spikes.last) {
                if (std::ranges::find(risen, spike) == risen.end()) risen.push_back(spike);
            }
            for (size_t i = 0; i < risen.size(); ++i) {
                // Written once per spike: the test for 0 keeps the first frame in which it was
                // found back in the pool.
                if (gone[i] == 0 && !ObjectPool::IsSpawned(*risen[i])) gone[i] = Time::Now();
            }
            // Ends when the fourth spike has gone. All four last equally long, so the last to rise
            // is also the last to go.
            return risen.size() == 4 && gone.back() > 0;
        },
        6);
    ASSERT_EQ(spikes.times.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(spikes.places[i].x, points[i].x, 1e-3f) << i;
        // Its clip of 0.7 s, then four blinks of 0.4 s.
        EXPECT_NEAR(gone[i] - spikes.times[i], 0.7f + 1.6f, 0.04f) << i;
        if (i == 0) continue;
        EXPECT_NEAR(spikes.times[i] - spikes.times[i - 1], 0.3f, 0.02f) << i;
    }
    EXPECT_TRUE(KillAll());
}

// Starts late enough for a grown burrower to have both skills ready and keeps wounding the
// children, so that neither readiness nor a lack of wounds can explain the missing skills.
TEST_F(BossesTest, ABurrowersChildrenNeverUseASkillHoweverTheyAreHurt) {
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 3);
    Strike(boss, {.damage = boss.hp});
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 5));
    const std::vector<EnemyControl*> children = Others(boss);
    std::set<std::string> clips;
    AdvanceUntil(
        [&] {
            for (EnemyControl* child : children) {
                clips.insert(child->CurrentAnimation());
                // A light wound every twentieth frame, and only once the child has started, so
                // that it keeps having a fresh one to answer.
                if (child->canStart && Time::Frame() % 20 == 0) Strike(*child, {.damage = 1});
                child->node().position.x =
                    Hero().node().position.x + (child == children[0] ? 2 : 5);
            }
            return false;
        },
        25);
    for (const char* skill : {"gather", "shake", "spikes", "dive", "burst"})
        EXPECT_FALSE(clips.contains(skill)) << skill;
    // Shows that the children did fight in these 25 seconds; idle ones would pass the checks above
    // as well.
    EXPECT_TRUE(clips.contains("attack") || clips.contains("bite"));
    EXPECT_TRUE(KillAll());
}

// Reads the order of moves after a wound that finds the dive cooling down and the spikes ready:
// the end of the old dive, a plain attack, then the spikes skill.
TEST_F(BossesTest, ABurrowerHurtWhileItsDiveCoolsDownSpendsTheWoundOnAPlainAttack) {
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 3);
    // Several wounds before one decision arm the dive once.
    for (int hit = 0; hit < 3; ++hit) Strike(boss, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "dive"; }, 5));
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "burst"; }, 5));
    // Its spikes are ready, and its dive is not: the wound goes on a plain attack, and only the
    // decision after that raises spikes.
    Strike(boss, {.damage = 1});
    // Moves in order, with repeats in a row noted once. The burrower is still in its burst when
    // the watch begins, which is why that clip is the first entry.
    std::vector<std::string> moves;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (moves.size() == 3) return true;
            if (!boss.isAttacking) boss.node().position.x = Hero().node().position.x + 3;
            const std::string now = boss.CurrentAnimation();
            // Clips are noted only during an attack, so walking or standing between two moves does
            // not get into the list.
            if (boss.isAttacking && (moves.empty() || moves.back() != now)) moves.push_back(now);
            return false;
        },
        10));
    EXPECT_EQ(moves[0], "burst");
    EXPECT_TRUE(moves[1] == "attack" || moves[1] == "bite") << moves[1];
    // The spikes skill is recognised by its gather clip.
    EXPECT_EQ(moves[2], "gather");
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, ABurrowerSlainInItsDiveBreachesNoMoreAndSplitsWhereItFell) {
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 3);
    Strike(boss, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "dive"; }, 5));
    Arrivals breaches{Template{"enemies/burrower/Breach"}};
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            breaches.Look();
            // Stops after two of the four breaches, so that two more are still due when the
            // killing blow falls.
            return breaches.times.size() == 2;
        },
        3));
    const float x = boss.node().position.x;
    Strike(boss, {.damage = boss.hp});
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Looking goes on until the split, so a breach that came after the death would raise
            // the number above two.
            breaches.Look();
            return Others(boss).size() == 2;
        },
        5));
    EXPECT_EQ(breaches.times.size(), 2u);
    std::vector<float> places;
    for (const EnemyControl* child : Others(boss)) places.push_back(child->node().position.x);
    std::ranges::sort(places);
    EXPECT_NEAR(places[0], x - 2, 1e-3f);
    EXPECT_NEAR(places[1], x + 2, 1e-3f);
    EXPECT_TRUE(KillAll());
}

// Measures one frame of the spit's flight, works out the line and speed it should have, and checks
// both again after it has passed its target.
TEST_F(BossesTest, ABurrowersSpitFliesAtTwentyTowardsAPointAboveTheHeroAndOnPastHim) {
    const Template spit{"enemies/burrower/Spit"};
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 6);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spit) > 0; }, 15));
    Node& shot = *ObjectPool::GetSpawned(spit).back();
    // Aimed one above the hero, over the time that the way to the hero himself takes at 20.
    const Vec2 hero = Hero().node().position;
    // Out of its way, so that it flies on past where he stood.
    Hero().node().position.x -= 5;
    // The hero has already stepped aside and the shot is measured over a single frame; `from` is
    // needed again below to work back to where it was launched.
    Vec2 from = shot.WorldPosition();
    Step();
    const Vec2 step = shot.WorldPosition() - from;
    // It has made one such step already in the frame that launched it.
    const Vec2 toHero = hero - (from - step);
    // Aimed one above the hero, over the time that the way to the hero himself takes at 20.
    const Vec2 aim = toHero + Vec2(0, 1);
    // The way is longer than the one that sets the time, so the speed is a little over 20. With
    // the launch 6 away and level with the hero, the aim is about 6.08 long and the speed about
    // 20.3.
    const float speed = 20 * glm::length(aim) / glm::length(toHero);
    const Vec2 target = hero + Vec2(0, 1);
    // Where it left the mouth is known only to within a frame.
    EXPECT_NEAR(glm::length(step) / Time::Delta(), speed, 0.02f * speed);
    // A cross product, which is 0 when the step lies along the aim. It would be 0 for a shot
    // flying backwards too, and the dot product after it rules that out.
    EXPECT_NEAR(step.x * aim.y - step.y * aim.x, 0, 1e-3f) << "off the line";
    EXPECT_GT(glm::dot(step, aim), 0);
    // Waits until the shot is 0.2 beyond the target, on the far side from the boss, before
    // measuring the second step.
    ASSERT_TRUE(AdvanceUntil([&] { return shot.WorldPosition().x < target.x - 0.2f; }, 2));
    from = shot.WorldPosition();
    Step();
    const Vec2 later = shot.WorldPosition() - from;
    EXPECT_NEAR(glm::length(later), glm::length(step), 1e-4f);
    EXPECT_NEAR(later.x * aim.y - later.y * aim.x, 0, 1e-3f);
    ObjectPool::Recycle(boss);
}

// Runs a table of distances and waiting times, each with a fresh war chief, and compares the move
// chosen in the single frame after it is put in place.
TEST_F(BossesTest, AWarChiefChoosesItsMoveByItsDistanceFromTheHero) {
    // Its reach (offsetXAtt, drawn a little longer for each life), a near band to 2.6, a far band
    // to 5 and a stomp to 4 (its template). A fresh one has its lunge ready, its stomp a whole
    // cool-down (12 s) away, and no ring until it has stomped.
    struct Case {
        float distance;
        float waited;
        const char* move;
    };
    /// A distance up to this is one from its reach.
    constexpr float reach = 0.5f;
    const Case cases[] = {
        {0, 0, "thrust"},       {2.0f, 0, "thrust"}, {2.6f, 0, "thrust"},    {3.0f, 0, "lunge"},
        {5.0f, 0, "lunge"},     {6.0f, 0, "walk"},   {3.0f, 12.5f, "stomp"}, {4.0f, 12.5f, "stomp"},
        {4.5f, 12.5f, "lunge"}, {-0.01f, 0, "slam"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.distance << " away after " << row.waited << " s");
        Hero().node().position.x = 0;
        EnemyControl& boss = Spawn(EnemyType::boss3, 8);
        const auto keepAt = [&](float distance) {
            boss.node().position.x = Hero().node().position.x + distance;
        };
        // Out of reach of everything, where it can only walk.
        AdvanceUntil(
            [&] {
                // Beyond the far band of 5, so the wait uses up no move and the lunge is still
                // ready in the rows of 12.5 s.
                keepAt(8);
                return false;
            },
            row.waited);
        // Placed once and followed by one step, so the outcome belongs to this distance and not to
        // one the boss walked to.
        keepAt(row.distance > reach ? row.distance : boss.Reach() + row.distance);
        // Its next decision.
        Step();
        EXPECT_EQ(boss.isAttacking ? boss.CurrentAnimation() : "walk", row.move);
        ObjectPool::Recycle(boss);
    }
}

// Holds the boss out of reach until its stomp is ready, with one dummy inside the box and one
// outside it, then follows who is strengthened and for how long.
TEST_F(BossesTest, AWarChiefsStompStrengthensTheOthersInItsBoxAndMakesItsOwnBlowsStun) {
    EnemyControl& boss = Spawn(EnemyType::boss3, 8);
    // The stomp's box is 16 by 8 about it.
    EnemyControl& near = SpawnDummy(-2);
    EnemyControl& far = SpawnDummy(-12);
    AdvanceUntil(
        [&] {
            boss.node().position.x = Hero().node().position.x + 8;
            // The box reaches 8 to either side of the boss, so the dummy at 6 is inside and the
            // one at 9 is outside.
            near.node().position.x = boss.node().position.x - 6;
            far.node().position.x = boss.node().position.x - 9;
            return false;
        },
        12.5f);
    boss.node().position.x = Hero().node().position.x + 3;
    // The dummies are placed by the boss's position, so they have to move again after it has been
    // brought to within stomping distance.
    near.node().position.x = boss.node().position.x - 6;
    far.node().position.x = boss.node().position.x - 9;
    ASSERT_TRUE(AdvanceUntil([&] { return boss.CurrentAnimation() == "stomp"; }, 1));
    EXPECT_EQ(boss.attack, 0);
    // What its hits carry above its own attack.
    const auto bonus = [](EnemyControl& enemy) {
        // Subtracting the enemy's own attack leaves just the bonus, which is 0 for one that has
        // not been strengthened.
        return enemy.GetDamageAttack(0).damage - enemy.attack;
    };
    ASSERT_TRUE(AdvanceUntil([&] { return bonus(near) > 0; }, 2));
    const float stomped = Time::Now();
    // 150 % of its base attack (a grunt's, 20), for 8 s.
    EXPECT_FLOAT_EQ(bonus(near), 20 * 1.5f);
    EXPECT_EQ(bonus(far), 0);
    // The boss does not strengthen itself: its own blow keeps a damage of 0 during the stomp and
    // carries a stun of 2 s instead.
    EXPECT_EQ(bonus(boss), 0);
    EXPECT_TRUE(boss.isShock);
    EXPECT_FLOAT_EQ(boss.timeShock, 2);
    const DamageAttack blow = boss.GetDamageAttack(0);
    EXPECT_FLOAT_EQ(blow.damage, 0);
    EXPECT_TRUE(blow.isShock);
    EXPECT_FLOAT_EQ(blow.timeShock, 2);

    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isAttacking; }, 3));
    // The stun belongs to the stomp alone and is cleared with the end of the move, while the
    // dummy's bonus runs on.
    EXPECT_FALSE(boss.isShock);
    ASSERT_TRUE(AdvanceUntil([&] { return bonus(near) == 0; }, 10));
    EXPECT_NEAR(Time::Now() - stomped, 8, 0.05f);
    ObjectPool::Recycle(boss);
}

// Collects the directions of two rings as whole degrees and compares them with two sets, the
// second turned by 15.
TEST_F(BossesTest, AWarChiefsRingsAreTenBulletsThirtyDegreesApartEachTurnedFifteenFromTheLast) {
    const Template shard{"enemies/warchief/Shard"};
    EnemyControl& boss = Spawn(EnemyType::boss3, 8);
    // Below 35 % of its health every hit allows the ring again.
    Strike(boss, {.damage = 0});
    ASSERT_TRUE(AdvanceUntil([&] { return boss.canStart; }, 1));
    // Takes 70 % off and so leaves 30 %, under the limit of 35 %.
    Strike(boss, {.damage = boss.hp * 0.7f});
    std::vector<std::set<int>> rings;
    float lastRing = 0;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (rings.size() == 2) return true;
            boss.node().position.x = Hero().node().position.x + 8;
            // The ring clip lasts for many frames; the three seconds since the last reading keep
            // one ring from being read twice.
            if (boss.CurrentAnimation() != "ring" || Time::Now() - lastRing < 3) return false;
            const auto shards = ObjectPool::GetSpawned(shard);
            // Reads the ring only when its ten bullets are out, and does not mark it as read
            // before that.
            if (shards.size() < 10) return false;
            lastRing = Time::Now();
            const Vec2 gun = boss.node().Find("Figure/Cleaver")->WorldPosition();
            std::set<int> angles;
            for (const Ref<Node>& bullet : shards) {
                const Vec2 out = bullet->WorldPosition() - gun;
                // The first step has begun: still on its way out along the same line.
                EXPECT_LT(glm::length(out), 1.5f);
                // The bullets start 1 from the cleaver, so no distance may be shorter than that,
                // apart from rounding.
                EXPECT_GE(glm::length(out), 1 - 1e-3f);
                // Clockwise from straight up.
                const float degrees = std::atan2(out.x, out.y) * 180 / std::numbers::pi_v<float>;
                // Adding 360 before the remainder turns negative angles positive: -30 becomes 330.
                angles.insert(static_cast<int>(std::lround(degrees + 360)) % 360);
            }
            EXPECT_EQ(angles.size(), 10u);
            rings.push_back(angles);
            // One more hit after the first ring, since below the limit it is a hit that lets the
            // boss use the ring again.
            Strike(boss, {.damage = 1});
            return rings.size() == 2;
        },
        40));
    std::set<int> first;
    std::set<int> second;
    // The first ring runs from 0 to 270 and the second from 15 to 285, so neither is a closed
    // circle.
    for (int k = 0; k < 10; ++k) {
        first.insert(30 * k);
        second.insert(30 * k + 15);
    }
    EXPECT_EQ(rings[0], first);
    EXPECT_EQ(rings[1], second);
    ObjectPool::Recycle(boss);
}

// Follows one bullet from its first unit, under slow motion, through its steady flight at two time
// scales to the place where it is pooled.
TEST_F(BossesTest, AWarChiefsBulletsFlyOutAtTwentyAndTheirFirstStepIgnoresSlowMotion) {
    const Template shard{"enemies/warchief/Shard"};
    EnemyControl& boss = Spawn(EnemyType::boss3, 8);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.canStart; }, 1));
    Strike(boss, {.damage = boss.hp * 0.7f});
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            boss.node().position.x = Hero().node().position.x + 8;
            return ObjectPool::CountSpawned(shard) > 0;
        },
        20));
    Node& bullet = *ObjectPool::GetSpawned(shard).front();
    const Vec2 gun = boss.node().Find("Figure/Cleaver")->WorldPosition();
    const Vec2 way = glm::normalize(bullet.WorldPosition() - gun);
    // The bullet has already begun to move when it is first seen, so its distance so far is needed
    // to know how much of the first unit is left.
    const float out = glm::length(bullet.WorldPosition() - gun);
    Time::SetScale(0.2f);
    // Its first unit takes 0.05 s of real time, whatever the time scale.
    AdvanceUntil([&] { return glm::length(bullet.WorldPosition() - gun) >= 2 - 1e-3f; },
                 0.05f - (out - 1) / 20 + 1e-3f);
    EXPECT_NEAR(glm::length(bullet.WorldPosition() - gun), 2, 0.05f);
    Step(2);
    Vec2 from = bullet.WorldPosition();
    Step();
    EXPECT_NEAR(glm::length(bullet.WorldPosition() - from), 20 * Time::Delta(), 1e-3f);
    // The dot product of two unit vectors is 1 on the same line; with abs a step either way along
    // that line passes.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(bullet.WorldPosition() - from), way)), 1, 1e-4f);
    Time::SetScale(1);
    from = bullet.WorldPosition();
    Step();
    EXPECT_NEAR(glm::length(bullet.WorldPosition() - from), 20 * Time::Delta(), 1e-3f);
    // Gone once 15 across or 10 up or down from the boss.
    ASSERT_TRUE(AwaitPooled(bullet, 2, from));
    // The last place seen is from the frame before the bullet went, hence bounds of 14 and 9, one
    // short of the limits of 15 and 10.
    const Vec2 last = from - boss.node().position;
    EXPECT_TRUE(std::abs(last.x) > 14 || std::abs(last.y) > 9) << last.x << " " << last.y;
    ObjectPool::Recycle(boss);
}

// Checks that the chant is its opening move and that the zealot appears at the Near point with its
// type and level but a share of its stats.
TEST_F(BossesTest, AWarlordChantsFirstAndItsZealotHasThirtyPercentOfItsBaseStats) {
    const Template zealot{"enemies/warlord/Zealot"};
    // Watched from its first frame.
    EnemyControl& boss = Spawn(EnemyType::boss2, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isAttacking; }, 1));
    EXPECT_EQ(boss.CurrentAnimation(), "chant");
    const Vec2 near = boss.node().Find("Figure/Near")->WorldPosition();
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(zealot) == 1; }, 3));
    EnemyControl& minion = *ObjectPool::GetSpawned(zealot).front()->Get<EnemyControl>();
    EXPECT_NEAR(minion.node().position.x, near.x, 1e-3f);
    // Started a tenth of a second after it is placed.
    Advance(0.15f);
    EXPECT_EQ(minion.enemyType, EnemyType::boss2);
    EXPECT_EQ(minion.level, boss.level);
    // Its template's 34 and 4800, with no curve.
    EXPECT_FLOAT_EQ(minion.attack, 34 * 0.3f);
    EXPECT_FLOAT_EQ(minion.hp, 4800 * 0.3f);
    EXPECT_TRUE(KillAll());
}

// The first boss is kept just above the limit for 25 seconds; a second one is put right on it. The
// zealots are left alive because the fall of the last one can bring on a curse as well.
TEST_F(BossesTest, AWarlordCursesOnlyOnceItIsDownToFortyPercentAndThenBeforeAllElse) {
    const Template curse{"enemies/warlord/Curse"};
    EnemyControl& boss = Spawn(EnemyType::boss2, 8);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.canStart; }, 1));
    // Its zealots left alive, and above 40 %: no curse, however long.
    Strike(boss, {.damage = boss.hp * 0.59f});
    const std::set<std::string> clips = ClipsHeldAt(boss, 3, 25);
    EXPECT_TRUE(clips.contains("chant"));
    EXPECT_FALSE(clips.contains("curse"));
    ObjectPool::Recycle(boss);
    // Removes the zealots of the first boss, so that the second part starts from an empty field.
    EXPECT_TRUE(KillAll());

    // Down to 40 %, the curse comes before its chant, which is ready too.
    EnemyControl& again = Spawn(EnemyType::boss2, 8);
    ASSERT_TRUE(AdvanceUntil([&] { return again.canStart; }, 1));
    Strike(again, {.damage = again.hp * 0.6f});
    again.node().position.x = Hero().node().position.x + 3;
    ASSERT_TRUE(AdvanceUntil([&] { return again.isAttacking; }, 1));
    EXPECT_EQ(again.CurrentAnimation(), "curse");

    // Three curses, 0.4 s apart, at its three points.
    std::vector<Vec2> points;
    for (const char* name : {"Near", "Middle", "Far"})
        points.push_back(again.node().Find(std::string("Figure/") + name)->WorldPosition());
    Arrivals curses{curse};
    AdvanceUntil(
        [&] {
            curses.Look();
            // Ends with the third curse; the assertion after the loop makes the indexing below
            // valid even if the time ran out first.
            return curses.times.size() == 3;
        },
        4);
    ASSERT_EQ(curses.times.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(curses.places[i].x, points[i].x, 1e-3f) << i;
        if (i == 0) continue;
        EXPECT_NEAR(curses.times[i] - curses.times[i - 1], 0.4f, 0.02f) << i;
    }
    EXPECT_TRUE(KillAll());
}

// Each trial uses a boss at full health, so its low-health curse cannot be the cause; a curse
// within four seconds of the zealot's fall is put down to that fall.
TEST_F(BossesTest, AWarlordWhoseLastZealotFallsCursesOneTimeInTwo) {
    const Template zealot{"enemies/warlord/Zealot"};
    int cursed = 0;
    constexpr int trials = 24;
    for (int trial = 0; trial < trials; ++trial) {
        EnemyControl& boss = SpawnReady(EnemyType::boss2, 3);
        ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(zealot) == 1; }, 5));
        ASSERT_TRUE(AdvanceUntil([&] { return !boss.isAttacking; }, 3));
        EnemyControl& minion = *ObjectPool::GetSpawned(zealot).front()->Get<EnemyControl>();
        ASSERT_TRUE(Kill(minion));
        // It posts its fall at the end of its die clip.
        ASSERT_TRUE(AwaitRecycled(minion));
        const bool curses = AdvanceUntil(
            [&] {
                boss.node().position.x = Hero().node().position.x + 3;
                return boss.CurrentAnimation() == "curse";
            },
            4);
        cursed += curses ? 1 : 0;
        ObjectPool::Recycle(boss);
        EXPECT_TRUE(KillAll());
    }
    // At even odds 12 of 24 are to be expected. Fewer than 5 or more than 19 would come up by
    // chance in about one run in 650.
    EXPECT_GE(cursed, 5);
    EXPECT_LE(cursed, trials - 5);
}

// Watches sixteen leaps with their landings: the landing area is off as a leap begins, on as the
// landing begins and off during other clips, and the stuns are counted.
TEST_F(BossesTest, AWarlordsLandingHurtsOnlyFromTheEndOfItsLeapAndStunsOneTimeInTwo) {
    EnemyControl& boss = SpawnReady(EnemyType::boss2, 1);
    const Node& landing = *boss.node().Find("Figure/Landing");
    int stuns = 0;
    int landings = 0;
    std::string clip;
    AdvanceUntil(
        [&] {
            const std::string now = boss.CurrentAnimation();
            // std::exchange stores the new clip and returns the old one, so `began` is true only
            // in the first frame of a clip.
            const bool began = now != std::exchange(clip, now);
            if (!boss.isAttacking) boss.node().position.x = Hero().node().position.x + 1;
            if (now == "leap" && began) {
                EXPECT_FALSE(landing.IsActive());
            }
            if (now == "land" && began) {
                ++landings;
                EXPECT_TRUE(landing.IsActive());
                // Its leap wrote an attack of 0.
                const DamageAttack blow = boss.GetDamageAttack(0);
                EXPECT_EQ(blow.damage, 0);
                stuns += blow.isShock ? 1 : 0;
                if (blow.isShock) {
                    EXPECT_FLOAT_EQ(blow.timeShock, 1.5f);
                }
            }
            if (now != "land" && now != "leap") {
                EXPECT_FALSE(landing.IsActive()) << now;
            }
            // Also waits for the sixteenth landing to be over, so the boss is not left in the
            // middle of it.
            return landings == 16 && now != "land";
        },
        200);
    EXPECT_EQ(landings, 16);
    // At even odds 8 of 16 are to be expected; a result outside 3 to 13 would come up by chance in
    // about one run in 240.
    EXPECT_GE(stuns, 3);
    EXPECT_LE(stuns, 13);
    EXPECT_TRUE(KillAll());
}

// The hero stands 1 away and the leap is 2.5 long, so the boss must land 1.5 beyond him instead of
// stopping at him.
TEST_F(BossesTest, AWarlordLeapsItsWholeLengthTowardsTheHeroHoweverCloseHeStands) {
    EnemyControl& boss = SpawnReady(EnemyType::boss2, 1);
    std::vector<std::pair<float, float>> track;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (boss.CurrentAnimation() != "leap") {
                // Kept one from the hero until it leaps.
                if (!boss.isAttacking) boss.node().position.x = Hero().node().position.x + 1;
                return false;
            }
            return true;
        },
        30));
    // Its place in the first frame of the leap clip; the jump is measured from here.
    const float x = boss.node().position.x;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            track.emplace_back(Time::Now(), boss.node().position.x);
            return boss.CurrentAnimation() == "land";
        },
        3));
    // offsetJumpAtk2 2.5 to the left, where the hero is, in timeJump (0.4 s).
    EXPECT_NEAR(boss.node().position.x, x - 2.5f, 1e-3f);
    // Index of the first frame in which the boss has moved. The clip runs for a while before the
    // jump, and that part must not count towards its 0.4 s.
    size_t begun = 0;
    while (begun < track.size() && track[begun].second == x) ++begun;
    // At least one resting frame is needed, since the time is taken from the entry before the
    // first movement.
    ASSERT_GT(begun, 0u);
    ASSERT_LT(begun, track.size());
    EXPECT_NEAR(track.back().first - track[begun - 1].first, 0.4f, 0.02f);
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, AWarlordsOrbFliesToWhereTheHeroStoodInSixTenths) {
    const Template orb{"enemies/warlord/CurseOrb"};
    SpawnReady(EnemyType::boss2, 3.5f);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(orb) == 1; }, 20));
    const float thrown = Time::Now();
    Node& shot = *ObjectPool::GetSpawned(orb).front();
    // Noted before the hero is moved 4 away, so an orb that followed him would end far from this
    // point.
    const Vec2 aim = Hero().node().position;
    Hero().node().position.x -= 4;
    Vec2 last = shot.WorldPosition();
    ASSERT_TRUE(AwaitPooled(shot, 2, last));
    EXPECT_NEAR(Time::Now() - thrown, 0.6f, 0.03f);
    EXPECT_NEAR(last.x, aim.x, 0.05f);
    EXPECT_NEAR(last.y, aim.y, 0.05f);
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, ASpiderLaysHerClutchAtOnceAndBitesOnlyWhenTheHeroIsNear) {
    const Template egg{"enemies/spider/Egg"};
    const Template spiderling{"enemies/spider/Spiderling"};
    const int counted = Director().countEnemy;
    EnemyControl& boss = SpawnReady(EnemyType::boss5, 2);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(egg) > 0; }, 5));
    // The size of the clutch is read in the frame of the first egg and used for the later counts,
    // so the test holds for any clutch of two or more.
    const int clutch = ObjectPool::CountSpawned(egg);
    EXPECT_GE(clutch, 2);
    // Eggs count as enemies as soon as they are laid, next to the boss herself.
    EXPECT_EQ(Director().countEnemy, counted + 1 + clutch);

    // Each egg gives one spiderling, which takes its place in the count.
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(egg) == 0; }, 10));
    EXPECT_EQ(ObjectPool::CountSpawned(spiderling), clutch);
    EXPECT_EQ(Director().countEnemy, counted + 1 + clutch);

    const std::set<std::string> clips = ClipsHeldAt(boss, 2, 15);
    EXPECT_TRUE(clips.contains("attack"));
    EXPECT_FALSE(clips.contains("charge"));
    EXPECT_FALSE(clips.contains("silk"));

    // Slain in the middle of a bite, she bites no more.
    const Node& bite = *boss.node().Find("Bite");
    // Waits for the bite area to switch on, so that the killing blow falls during the bite.
    ASSERT_TRUE(AdvanceUntil([&] { return bite.IsActive(); }, 10));
    Strike(boss, {.damage = boss.hp});
    EXPECT_FALSE(AdvanceUntil([&] { return bite.IsActive(); }, 1));
    EXPECT_TRUE(KillAll());
    // Boss, eggs and spiderlings have all left the count again.
    EXPECT_EQ(Director().countEnemy, counted);
}

TEST_F(BossesTest, ASpiderLaysFirstAWholeClutchInOneFrameAlongHerSpan) {
    const Template egg{"enemies/spider/Egg"};
    const int counted = Director().countEnemy;
    // Watched from her first frame.
    EnemyControl& boss = Spawn(EnemyType::boss5, 3, 2);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isAttacking; }, 1));
    EXPECT_EQ(boss.CurrentAnimation(), "lay");
    const Vec2 from = boss.node().Find("Figure/EggsFrom")->WorldPosition();
    const Vec2 to = boss.node().Find("Figure/EggsTo")->WorldPosition();
    // The wait ends in the first frame with an egg, so finding four right after it shows that they
    // were laid together.
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(egg) > 0; }, 3));
    // numOfEgg is 4 in her template.
    ASSERT_EQ(ObjectPool::CountSpawned(egg), 4);
    EXPECT_EQ(Director().countEnemy, counted + 1 + 4);
    for (const Ref<Node>& laid : ObjectPool::GetSpawned(egg)) {
        // The lower and upper ends are sorted by min and max, so the check does not depend on
        // which way her figure is turned.
        EXPECT_GE(laid->position.x, std::min(from.x, to.x) - 1e-3f);
        EXPECT_LE(laid->position.x, std::max(from.x, to.x) + 1e-3f);
        EXPECT_NEAR(laid->position.y, from.y, 1e-3f);
        const EnemyControl& one = *laid->Get<EnemyControl>();
        EXPECT_EQ(one.enemyType, EnemyType::boss5);
        EXPECT_EQ(one.level, 2);
    }
    EXPECT_TRUE(KillAll());
}

// Twelve eggs are put down by hand, one after the other, and followed from their appearance to the
// spiderling that replaces them.
TEST_F(BossesTest, AnEggIdlesOneOrTwoSecondsAndHatchesOneSpiderlingInItsPlace) {
    const Template spiderling{"enemies/spider/Spiderling"};
    std::set<int> idles;
    for (int egg = 0; egg < 12; ++egg) {
        auto& one = ObjectPool::Spawn<EnemyControl>({"enemies/spider/Egg"},
                                                    Hero().node().position + Vec2(3, 0));
        // These eggs are not laid by a boss, so the test gives them the level and type itself. The
        // spiderling must carry both on.
        one.Init(3, EnemyType::boss5);
        const int counted = Director().countEnemy;
        // Hits are refused while it appears.
        const float health = one.currentHP;
        Strike(one, {.damage = 1});
        Step();
        EXPECT_EQ(one.currentHP, health);
        ASSERT_TRUE(AdvanceUntil([&] { return one.CurrentAnimation() == "idle"; }, 2));
        const float idling = Time::Now();
        ASSERT_TRUE(AdvanceUntil([&] { return one.CurrentAnimation() == "hatch"; }, 3));
        idles.insert(static_cast<int>(std::lround(Time::Now() - idling)));
        // The idle time must itself lie near a whole second; the rounding in the line before would
        // hide a time such as 1.4.
        EXPECT_NEAR(Time::Now() - idling, std::round(Time::Now() - idling), 0.05f);
        const Vec2 place = one.node().position;
        ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spiderling) == 1; }, 2));
        EXPECT_FALSE(ObjectPool::IsSpawned(one.node()));
        const EnemyControl& hatched =
            *ObjectPool::GetSpawned(spiderling).front()->Get<EnemyControl>();
        EXPECT_NEAR(hatched.node().position.x, place.x, 1e-3f);
        EXPECT_EQ(hatched.enemyType, EnemyType::boss5);
        EXPECT_EQ(hatched.level, 3);
        // No kill: the spiderling takes its place in the count.
        EXPECT_EQ(Director().countEnemy, counted);
        EXPECT_TRUE(KillAll());
    }
    // Both lengths must have occurred among the twelve. At even odds one of them would be missing
    // in about one run in 2000.
    EXPECT_EQ(idles, (std::set<int>{1, 2}));
}

TEST_F(BossesTest, AnEggSlainWhileItIdlesNeverHatchesAndGivesItsOwnExperienceOnly) {
    const Template spiderling{"enemies/spider/Spiderling"};
    auto& one = ObjectPool::Spawn<EnemyControl>({"enemies/spider/Egg"},
                                                Hero().node().position + Vec2(3, 0));
    one.Init(3, EnemyType::boss5);
    // Waits for canStart as well as the clip, because a hit on an egg that has not started yet is
    // refused.
    ASSERT_TRUE(AdvanceUntil([&] { return one.CurrentAnimation() == "idle" && one.canStart; }, 2));
    const int kills = Hero().countEnemy;
    const int score = Hero().score;
    RecordReports();
    Strike(one, {.damage = one.currentHP});
    EXPECT_EQ(reports, (std::vector<std::string>{"Quest", "DailyQuest", "LevelUp", "SpawnWave"}));
    // Its template's 4.
    EXPECT_FLOAT_EQ(reportedExp, 4);
    // The death is reported like others, but the hero's own kills and score stay as they were, and
    // time is not slowed although the egg carries a boss's type.
    EXPECT_EQ(Hero().countEnemy, kills);
    EXPECT_EQ(Hero().score, score);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_EQ(one.CurrentAnimation(), "burst");
    EXPECT_TRUE(AdvanceUntil([&] { return !ObjectPool::IsSpawned(one.node()); }, 2));
    // Longer than the longest idle time of two seconds, so a hatching that had merely been put off
    // would have come by now.
    Advance(3);
    EXPECT_EQ(ObjectPool::CountSpawned(spiderling), 0);
}

TEST_F(BossesTest, ASpiderWebCatchesTheHeroOnceAndOnlyIfHeIsWhatItTouchesFirst) {
    const Template web{"enemies/spider/Web"};
    // A bare strand of the test's own, with a box and the trigger, so that it can be dropped on
    // the hero without a boss having to shoot it.
    const Template strand = Define("strand", R"(
        <node name="Strand" use="styles/battle/enemy-attack">
          <Box size="0.6 0.6"/><Boss5Trigger catchPlayer="enemies/spider/Web"/>
        </node>)");
    PlayerControl& hero = Hero();
    // One that meets the hero first holds him for 1.5 s, in a web where he stands.
    ObjectPool::Spawn(strand, hero.node().position + Vec2(0, 0.9f));
    ASSERT_TRUE(AdvanceUntil([&] { return hero.isCatching; }, 0.2f));
    const float caught = Time::Now();
    ASSERT_EQ(ObjectPool::CountSpawned(web), 1);
    EXPECT_NEAR(ObjectPool::GetSpawned(web).front()->position.x, hero.node().position.x, 1e-3f);
    // A second one, while he is held, neither holds him again nor spins another web.
    ObjectPool::Spawn(strand, hero.node().position + Vec2(0, 0.9f));
    Step(3);
    EXPECT_EQ(ObjectPool::CountSpawned(web), 1);
    ASSERT_TRUE(AdvanceUntil([&] { return !hero.isCatching; }, 3));
    EXPECT_NEAR(Time::Now() - caught, 1.5f, 0.05f);
    for (const Ref<Node>& one : ObjectPool::GetSpawned(strand)) ObjectPool::Recycle(*one);
    // The web of the first part must be gone, since the last check expects to find none.
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(web) == 0; }, 5));

    // One that touches the ground first is spent.
    Node& spent = ObjectPool::Spawn(strand, hero.node().position + Vec2(3, -0.3f));
    Step(2);
    spent.position = hero.node().position + Vec2(0, 0.9f);
    Step(3);
    EXPECT_FALSE(hero.isCatching);
    EXPECT_EQ(ObjectPool::CountSpawned(web), 0);
}

TEST_F(BossesTest, ASpiderBeyondHerBiteLaysThenSpitsPoisonThenChargesThenShootsSilk) {
    // Ten seconds in, everything is ready: her eggs and her charge at once on enable, her poison
    // (10 s) and silk (6 s) from the start of the battle.
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    // Held 3.5 away between moves, beyond her bite, so that the order of the list comes from her
    // skills alone.
    EnemyControl& boss = Spawn(EnemyType::boss5, 3.5f);
    std::vector<std::string> moves;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (moves.size() == 4) return true;
            if (!boss.isAttacking) {
                boss.node().position.x = Hero().node().position.x + 3.5f;
                return false;
            }
            // A move is noted when its clip differs from the last one, so one that runs for many
            // frames gives a single entry.
            if (moves.empty() || moves.back() != boss.CurrentAnimation())
                moves.push_back(boss.CurrentAnimation());
            return false;
        },
        20));
    EXPECT_EQ(moves, (std::vector<std::string>{"lay", "spray", "charge", "silk"}));
    EXPECT_TRUE(KillAll());
}

// Both moves put out the same template, and the clips it plays tell them apart. The test follows
// one copy of it from its appearance until it is pooled.
TEST_F(BossesTest, ASpidersSilkAndPoisonPlayTheirThreeClipsAndAreGone) {
    const Template silk{"enemies/spider/Silk"};
    for (const auto& [move, chain] :
         {std::pair{"silk", std::vector<std::string>{"cast", "strung", "reel"}},
          std::pair{"spray", std::vector<std::string>{"splash", "burn", "dry"}}}) {
        SCOPED_TRACE(move);
        // The silk is tried from 5 away and the poison from 2; the distance is then read back and
        // held between her moves.
        EnemyControl& boss = SpawnReady(EnemyType::boss5, move == std::string("silk") ? 5 : 2);
        const float distance = DistanceToHero(boss);
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                if (!boss.isAttacking) boss.node().position.x = Hero().node().position.x + distance;
                return boss.CurrentAnimation() == move && ObjectPool::CountSpawned(silk) > 0;
            },
            40));
        Node& strand = *ObjectPool::GetSpawned(silk).front();
        const AnimatedFigure& figure = *strand.GetInChildren<AnimatedFigure>();
        std::vector<std::string> clips;
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                // Checked first, so that no clip is noted from a copy already back in the pool.
                if (!ObjectPool::IsSpawned(strand)) return true;
                if (clips.empty() || clips.back() != figure.CurrentClip())
                    clips.push_back(figure.CurrentClip());
                return false;
            },
            4));
        std::erase(clips, "");
        EXPECT_EQ(clips, chain);
        ObjectPool::Recycle(boss);
        EXPECT_TRUE(KillAll());
    }
}

TEST_F(BossesTest, AnEggLaidAtTheEdgeOfTheFieldStillHatches) {
    const Template spiderling{"enemies/spider/Spiderling"};
    const CameraControl& camera = *GameManager::Ins->cameraControl;
    // One place near the hero for comparison, and one a unit beyond the right edge of the camera's
    // view.
    for (const float x : {Hero().node().position.x + 2, camera.Right() + 1}) {
        SCOPED_TRACE(testing::Message() << "laid at " << x);
        auto& egg = ObjectPool::Spawn<EnemyControl>({"enemies/spider/Egg"}, {x, 0});
        egg.Init(3, EnemyType::boss5);
        EXPECT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spiderling) == 1; }, 6));
        // The egg must not have been drawn back into view; it hatches where it was put.
        EXPECT_FLOAT_EQ(egg.node().position.x, x);
        EXPECT_TRUE(KillAll());
    }
}

TEST_F(BossesTest, ASpidersChargeEndsWhereTheHeroStoodWhenItBegan) {
    EnemyControl& boss = SpawnReady(EnemyType::boss5, 5);
    PlayerControl& hero = Hero();
    // Says whether the boss has moved since the last call. It keeps its own copy of x, which
    // std::exchange renews, hence the mutable.
    auto moved = [&, x = boss.node().position.x]() mutable {
        const float last = std::exchange(x, boss.node().position.x);
        return last != x;
    };
    std::optional<float> target;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (target) return true;
            if (boss.CurrentAnimation() != "charge") {
                if (!boss.isAttacking) boss.node().position.x = hero.node().position.x + 5;
                // Called for its side effect: it takes in the shift made by the test, which would
                // otherwise look like the start of the charge.
                moved();
                return false;
            }
            // The charge clip is up before the boss sets off, so the hero's place is noted at the
            // first real movement. He is then moved 3 away, and a charge that followed him would
            // miss the target.
            if (!moved()) return false;
            target = hero.node().position.x;
            hero.node().position.x -= 3;
            return true;
        },
        40));
    // Five away, the charge takes half a second; the clip goes on a little longer.
    Advance(0.7f);
    // Still in the same clip, so the position checked next is the end of the charge and not the
    // start of another move.
    EXPECT_EQ(boss.CurrentAnimation(), "charge");
    EXPECT_NEAR(boss.node().position.x, *target, 0.05f);
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, ASpidersChargeTakesItsDistanceOverTenSeconds) {
    for (const float distance : {3.5f, 6.0f}) {
        SCOPED_TRACE(testing::Message() << distance << " away");
        EnemyControl& boss = SpawnReady(EnemyType::boss5, distance);
        const float heroX = Hero().node().position.x;
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                if (!boss.isAttacking) boss.node().position.x = heroX + distance;
                return boss.CurrentAnimation() == "charge";
            },
            40));
        const float from = boss.node().position.x;
        ASSERT_TRUE(AdvanceUntil([&] { return boss.node().position.x != from; }, 1.2f));
        // The first movement is seen at the end of the frame in which it was made, so the charge
        // began one frame earlier.
        const float began = Time::Now() - Time::Delta();
        ASSERT_TRUE(
            AdvanceUntil([&] { return std::abs(boss.node().position.x - heroX) < 1e-3f; }, 1.2f));
        // 3.5 away takes 0.35 s and 6 away takes 0.6 s; the slack is one frame.
        EXPECT_NEAR(Time::Now() - began, distance / 10, Time::Delta() + 1e-3f);
        ObjectPool::Recycle(boss);
        EXPECT_TRUE(KillAll());
    }
}

TEST_F(BossesTest, AWarlordsMinionIsCountedFromItsCall) {
    const Template zealot{"enemies/warlord/Zealot"};
    SpawnReady(EnemyType::boss2, 3);
    // Taken after the boss is in the field, so it includes her. That is why the count ends one
    // below it once both are dead.
    const int counted = Director().countEnemy;
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(zealot) == 1; }, 15));
    EXPECT_EQ(Director().countEnemy, counted + 1);
    EXPECT_TRUE(KillAll());
    EXPECT_EQ(Director().countEnemy, counted - 1);
}

}  // namespace
}  // namespace korvel
