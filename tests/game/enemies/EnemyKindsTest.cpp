/*
 * Fights every kind of enemy against a hero who stands still, then pins down single behaviours of
 * the catalogue, melee and ranged attacks and triggers. The table of kinds drives the
 * parameterised fixture: each row is spawned, watched for damage by move, killed and awaited in
 * the pool, then spawned again from the other side, first as a usual enemy and then as a
 * mini-boss. A separate test holds the table against the catalogue, so a new enemy type needs a
 * row here. Simulated time passes only through the advancing and stepping calls, and conditions
 * are polled as it does.
 */
#include "game/battle/camera/CameraControl.h"
#include "game/battle/enemy/EnemyPrefab.h"
#include "game/battle/hero/PlayerControl.h"
#include "support/EnemyTest.h"

#include <set>

namespace korvel {
namespace {

// One row of the table below. Rows are filled by position, so the order of the fields is part of
// the table's format, and a field left out at the end keeps its default.
struct Kind {
    EnemyType type;
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits, as GoogleTest demands.
    const char* name;
    /// The moves by which it must hurt a hero who stands still. A hurt counts for the last move
    /// that the enemy began, since a shot or a summon may land after its clip has ended.
    std::vector<std::string> attacks;
    /// How long it is given to show them all.
    float seconds = 20;
    /// The distances from the hero at which it is put in turn, for one whose moves go by range.
    std::vector<float> ranges{};
    /// The share of its health that it is left with at first, for moves kept for a last stand.
    float health = 1;
};

/// The clips that are no move of their own.
bool IsMove(const std::string& clip) {
    static const std::set<std::string> others{"",    "idle", "run", "walk",  "fly",
                                              "hit", "fall", "up",  "appear"};
    return !others.contains(clip);
}

// A short row such as Grunt gets 20 seconds, no repositioning and full health. Warlord gets 60
// seconds, is put at 3, 5 and 2 in turn, and starts its fight with 35% of its health.
const Kind kinds[] = {
    {EnemyType::enemy1, "Grunt", {"attack"}},
    {EnemyType::enemy2, "Slinger", {"attack"}},
    {EnemyType::enemy3, "Brute", {"smash"}},
    {EnemyType::enemy4, "Roller", {"attack"}},
    {EnemyType::enemy5, "Lancer", {"dash"}},
    {EnemyType::enemy6, "Rootcaller", {"attack"}},
    {EnemyType::enemy7, "Cutthroat", {"attack", "throw"}},
    {EnemyType::enemy8, "Pouncer", {"attack", "land"}},
    {EnemyType::enemy9, "Charger", {"attack", "rush", "gore", "charge"}},
    {EnemyType::enemy10, "Bonecaller", {"attack"}},
    {EnemyType::enemy11, "Shaman", {"attack", "flame"}},
    {EnemyType::enemy12, "Giant", {"claw", "pound", "delve"}},
    {EnemyType::enemy13, "Swooper", {"attack"}},
    {EnemyType::enemy14, "Bomber", {"attack"}},
    {EnemyType::enemy15, "Sorcerer", {"attack"}},
    {EnemyType::boss1, "Burrower", {"attack", "bite", "spikes"}, 60, {5, 2, 6, 3}, 0.9f},
    {EnemyType::boss2, "Warlord", {"attack", "curse"}, 60, {3, 5, 2}, 0.35f},
    {EnemyType::boss3, "WarChief", {"slam", "lunge", "thrust", "ring"}, 60, {4.5, 1, 2.2, 3.5, 1}},
    {EnemyType::boss4, "Illusionist", {"attack", "cut", "shatter"}, 60, {4.5, 2, 5, 1.5}},
    {EnemyType::boss5, "Spider", {"attack", "silk", "charge", "spray"}, 60, {5, 2, 3.5, 1.5}},
};

class EveryKindTest : public EnemyTest, public testing::WithParamInterface<Kind> {
protected:
    // Takes one enemy from spawn to pool and checks that each listed move hurt the hero. The sign
    // of the distance picks the side. The count of enemies must return to what it was before the
    // spawn, whatever the enemy summoned meanwhile.
    EnemyControl* LiveOneLife(float distance, bool isMiniboss) {
        SCOPED_TRACE(testing::Message() << "from " << distance << ", mini-boss " << isMiniboss);
        const int counted = Director().countEnemy;
        EnemyControl& enemy = SpawnReady(GetParam().type, distance, isMiniboss);

        // A health of 0.35 makes this a blow of 65% of hp. It comes before the watch, so that the
        // whole time is spent in the weakened state.
        if (GetParam().health < 1) Strike(enemy, {.damage = enemy.hp * (1 - GetParam().health)});
        const auto damage = DamageByMove(enemy, GetParam().seconds);
        for (const std::string& clip : GetParam().attacks)
            EXPECT_TRUE(damage.contains(clip)) << clip << " never landed";

        // The wait for recycling follows the kill, because the next life in the same test relies
        // on finding the instance in the pool.
        EXPECT_TRUE(KillAll());
        EXPECT_TRUE(AwaitRecycled(enemy));
        EXPECT_EQ(Director().countEnemy, counted);
        return &enemy;
    }

    // Sums the hero's losses under the name of the move last begun. A move that never hurt has no
    // entry, which is what the caller looks for.
    std::map<std::string, float> DamageByMove(EnemyControl& enemy, float seconds) {
        std::map<std::string, float> damage;
        PlayerControl& hero = Hero();
        // The large reserve keeps a heavy blow from killing the hero and ending the fight early.
        hero.hp = hero.currentHP = 100'000;
        std::string move;
        const std::vector<float>& ranges = GetParam().ranges;
        size_t nextRange = 0;
        float putAt = Time::Now();
        AdvanceUntil(
            [&] {
                // Moves the enemy at most once in 5 seconds and never during an attack, which
                // would spoil the move being measured. With ranges 5, 2, 6, 3 the fifth placing is
                // at 5 again.
                if (!ranges.empty() && !enemy.isAttacking && Time::Now() >= putAt + 5) {
                    // Keeps the enemy on the side where it stands: at -7 from the hero, a range of
                    // 5 puts it at -5.
                    const float side =
                        enemy.node().position.x < Hero().node().position.x ? -1.0f : 1.0f;
                    enemy.node().position.x =
                        Hero().node().position.x + side * ranges[nextRange++ % ranges.size()];
                    putAt = Time::Now();
                }
                // Read before the damage, so that a hurt seen together with a new clip counts for
                // the new one. During idle or walking the earlier move stays, and takes the late
                // hits.
                if (IsMove(enemy.CurrentAnimation())) move = enemy.CurrentAnimation();
                if (hero.currentHP < hero.hp) damage[move] += hero.hp - hero.currentHP;
                // Refilled at each check, so the next difference holds only new damage.
                hero.currentHP = hero.hp;
                // Never satisfied, so the watch runs its full time.
                return false;
            },
            seconds);
        return damage;
    }
};

TEST_P(EveryKindTest, FightsDiesAndIsCountedOnceWhenFreshAndWhenReused) {
    // One that never comes, so that a kill counted twice shows.
    ++Director().countEnemy;
    for (const bool isMiniboss : {false, true}) {
        const Template source = Hub().enemyPrefab->GetEnemy(GetParam().type, isMiniboss);
        LiveOneLife(-7, isMiniboss);
        // The next takes an instance from the pool, though not always the same one: a burrower's
        // children take two.
        const int made = ObjectPool::CountSpawned(source) + ObjectPool::CountPooled(source);
        // Without a pooled instance the second life would have to make one, and the comparison of
        // totals would fail for the wrong reason.
        ASSERT_GT(ObjectPool::CountPooled(source), 0);
        LiveOneLife(7, isMiniboss);
        EXPECT_EQ(ObjectPool::CountSpawned(source) + ObjectPool::CountPooled(source), made);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryKindTest, testing::ValuesIn(kinds),
                         [](const auto& row) { return row.param.name; });

TEST_F(EnemyTest, TheTableOfKindsCoversTheCatalogue) {
    // A count of 0 means a type nobody tests, and 2 a type listed twice.
    for (const DictionaryEnemy& row : Hub().enemyPrefab->listEnemy)
        EXPECT_EQ(std::ranges::count(kinds, row.typeEnemy, &Kind::type), 1) << row.prefab.name;
}

// The type enemy3 has two rows to show that the first wins: its mini-boss is the usual "b", not
// the "big c" of the later row. An unknown type gets an empty template, yet still an icon, that of
// the first row.
TEST_F(EnemyTest, TheCatalogueFallsBackOnTheUsualTemplateAndTheFirstIcon) {
    EnemyPrefab catalogue;
    catalogue.listEnemy = {{EnemyType::enemy2, {"a"}, {"big a"}, Picture("first")},
                           {EnemyType::enemy3, {"b"}, {}, Picture("second")},
                           {EnemyType::enemy3, {"c"}, {"big c"}, Picture("third")}};
    EXPECT_EQ(catalogue.GetEnemy(EnemyType::enemy2, false).name, "a");
    EXPECT_EQ(catalogue.GetEnemy(EnemyType::enemy2, true).name, "big a");
    EXPECT_EQ(catalogue.GetEnemy(EnemyType::enemy3, true).name, "b");
    EXPECT_FALSE(catalogue.GetEnemy(EnemyType::boss1, false));
    EXPECT_EQ(catalogue.GetIconEnemy(EnemyType::enemy3).Name(), "second");
    EXPECT_EQ(catalogue.GetIconEnemy(EnemyType::boss1).Name(), "first");
}

TEST_F(EnemyTest, AMeleeCoolDownRunsFromTheBlowAndAgainFromAHitReaction) {
    EnemyControl& grunt = SpawnReady(EnemyType::enemy1, 1.2f);
    const Node& hitBox = *grunt.node().Find("HitBox");
    // Waits out the attack in progress, if there is one, and then the start of the next. The time
    // counts from the call, so the caller chooses the moment from which the cool-down is measured.
    const auto secondsUntilItAttacks = [&] {
        const float from = Time::Now();
        AdvanceUntil([&] { return !grunt.isAttacking; }, 5);
        AdvanceUntil([&] { return grunt.isAttacking; }, 5);
        return Time::Now() - from;
    };

    ASSERT_TRUE(AdvanceUntil([&] { return hitBox.IsActive(); }, 3));
    const float coolDown = secondsUntilItAttacks();
    EXPECT_NEAR(coolDown, 1.8f, 0.05f);
    EXPECT_FLOAT_EQ(Hero().hp - Hero().currentHP, grunt.attack);

    ASSERT_TRUE(AdvanceUntil([&] { return hitBox.IsActive(); }, 3));
    // Struck in mid-blow, with the hit box open. The reaction must close it, and the full
    // cool-down must then run from the reaction's end, not the remainder from the blow.
    Strike(grunt, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return !grunt.isHiting; }, 1));
    EXPECT_FALSE(hitBox.IsActive());
    EXPECT_NEAR(secondsUntilItAttacks(), coolDown, 0.05f);
}

// The effect's box lies to one side of its origin and the hero stands to the caster's left, so the
// blow lands only if the effect is turned with its caster.
TEST_F(EnemyTest, AMeleeAttackCanBeAnEffectThatFacesItsWay) {
    const Template blow = Define("blow", R"(
        <node name="Blow" use="styles/battle/enemy-attack">
          <EffectSkill/><Box size="2 1" offset="1 0"/>
        </node>)");
    const Template caster = Define("caster", R"(
        <node name="Caster" use="enemies/grunt/Grunt">
          <EnemyCloseFight isUseEffect="true" effectSkill="blow" posCallSkill="Chest"/>
        </node>)");
    auto& enemy = ObjectPool::Spawn<EnemyControl>(caster, Hero().node().position + Vec2(1.2f, 0));
    enemy.Init(1, EnemyType::enemy1, 33);

    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(blow) == 1; }, 5));
    // The enemy's own hit box must stay shut, or the hero could lose more than the 33 of a single
    // blow.
    EXPECT_FALSE(enemy.node().Find("HitBox")->IsActive());
    Step(2);
    EXPECT_FLOAT_EQ(Hero().hp - Hero().currentHP, 33);
}

TEST_F(EnemyTest, ASlingerHitsAHeroWhoStandsStillFromEveryRangeAndEitherSide) {
    for (const bool isMiniboss : {false, true}) {
        for (const float distance : {-4.5f, -3.5f, -1.5f, 1.f, 1.9f, 3.5f, 4.5f}) {
            EnemyControl& slinger = SpawnReady(EnemyType::enemy2, distance, isMiniboss);
            // Three throws, back to back.
            const float damage = DamageByClip(slinger, 6.5f)["attack"];
            // Dividing by the slinger's own attack turns damage into a number of hits, so one
            // expectation serves usual enemies and mini-bosses.
            EXPECT_NEAR(damage / slinger.attack, 3, 0.01f) << distance << " " << isMiniboss;
            // Leaves a single slinger at a time, so that no other adds to the next count.
            ObjectPool::Recycle(slinger);
        }
    }
    EXPECT_EQ(ObjectPool::CountSpawned({"enemies/slinger/Coal"}), 0);
}

TEST_F(EnemyTest, ASlingerBacksOffAfterTwoHitsAndThenThrowsAgain) {
    EnemyControl& slinger = SpawnReady(EnemyType::enemy2, 1.5f);
    Strike(slinger, {.damage = 1});
    Advance(1);
    EXPECT_FALSE(slinger.isAttacking);
    EXPECT_NEAR(DistanceToHero(slinger), 1.5f, 0.01f);

    // The second hit is what sets off the retreat, from 1.5 to about 3, and the next attack starts
    // from there.
    Strike(slinger, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return slinger.isAttacking; }, 3));
    EXPECT_NEAR(DistanceToHero(slinger), 3, 0.1f);
}

TEST_F(EnemyTest, ASlingerBeyondAWallComesBackAndIsThenCornered) {
    EnemyControl& slinger = SpawnReady(EnemyType::enemy2, 1.5f);
    Hero().isProtect = true;
    const CameraControl& field = *GameManager::Ins->cameraControl;
    const auto inside = [&] {
        const Rect body = slinger.Body();
        return body.min.x >= field.Left() && body.max.x <= field.Right();
    };
    // The same slinger is used for both walls, the second pass mirroring the first.
    for (const float side : {1.0f, -1.0f}) {
        Hero().node().position.x = 6.4f * side;
        slinger.node().position.x = 12 * side;
        Advance(5);
        EXPECT_TRUE(inside()) << side;
        const float cornered = slinger.node().position.x;

        // Two hits would normally make it retreat, but here the wall is behind it, so it may shift
        // by no more than 0.3.
        for (int hit = 0; hit < 2; ++hit) Strike(slinger, {.damage = 1});
        Advance(1.5f);
        EXPECT_TRUE(inside()) << side;
        EXPECT_NEAR(slinger.node().position.x, cornered, 0.3f) << side;
    }
}

// The box of 6 by 6 is centred on the hero and so covers him, his slash and the dart at once. Only
// the dart may vanish.
TEST_F(EnemyTest, ASwallowerTakesProjectilesButNoPartOfTheHero) {
    Node& mouth = Build(R"(
        <node name="Mouth" layer="Enemy"><Box size="6 6"/><CollistionEnemy/></node>)");
    mouth.position = Hero().node().position;
    const Ref<Node> slash = Hero().node().Find("Slash");
    slash->SetActive(true);
    const Template dart =
        Define("dart", R"(<node name="Dart" use="styles/battle/hero-attack"><Circle/></node>)");
    LaunchAttack(&Hero(), dart, mouth.position);

    Step(3);
    EXPECT_EQ(ObjectPool::CountSpawned(dart), 0);
    EXPECT_TRUE(slash);
}

TEST_F(EnemyTest, ATriggerBurstsOnlyOnItsTag) {
    const Template puff = Define("puff", R"(<node name="Puff"/>)");
    const Template mine = Define("mine", R"(
        <node name="Mine" layer="EnemyAttack">
          <Circle/><TriggerEnemy tagTarget="Player" eff="puff"/>
        </node>)");
    Node& planted = ObjectPool::Spawn(mine, Hero().node().position + Vec2(3, 0));
    Step(2);
    EXPECT_TRUE(planted.IsActive());

    // Changing x is enough, since the mine was spawned at the hero's height.
    planted.position.x = Hero().node().position.x;
    Step(2);
    EXPECT_FALSE(planted.IsActive());
    EXPECT_EQ(ObjectPool::CountSpawned(puff), 1);
}

}  // namespace
}  // namespace korvel
