#include <cmath>
#include <optional>
#include <set>

#include "engine/animation/AnimatedFigure.h"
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

class BossesTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Hero().hp = Hero().currentHP = 1'000'000;
    }

    static std::vector<EnemyControl*> Others(const EnemyControl& boss) {
        std::vector<EnemyControl*> others = LivingEnemies();
        std::erase(others, &boss);
        return others;
    }

    /// Lets the illusionist split, and gives its two doubles.
    std::vector<EnemyControl*> AwaitDoubles(EnemyControl& boss) {
        EXPECT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2 && boss.isHide; }, 30));
        auto doubles = Others(boss);
        EXPECT_TRUE(AdvanceUntil([&] { return doubles.front()->canStart; }, 3));
        return doubles;
    }
};

TEST_F(BossesTest, AnIllusionistWhoseDoublesHaveFallenComesBackHittable) {
    for (const int survivors : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << survivors << " doubles left");
        const int counted = Director().countEnemy;
        EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
        Strike(boss, {.damage = boss.hp / 2});
        const float split = boss.currentHP;
        auto doubles = AwaitDoubles(boss);
        ASSERT_EQ(doubles.size(), 2u);
        EXPECT_EQ(Director().countEnemy, counted + 3);
        // Of her health at the split, not of her full health.
        for (const EnemyControl* clone : doubles) EXPECT_FLOAT_EQ(clone->currentHP, 0.8f * split);

        for (size_t slain = 0; slain < doubles.size() - survivors; ++slain)
            EXPECT_TRUE(Kill(*doubles[slain]));
        float share = 0;
        for (size_t left = doubles.size() - survivors; left < doubles.size(); ++left)
            share += 0.6f * doubles[left]->currentHP;
        ASSERT_TRUE(AdvanceUntil([&] { return !boss.isHide; }, 15));
        EXPECT_FLOAT_EQ(boss.currentHP, std::max(1.0f, share));
        EXPECT_TRUE(Others(boss).empty());
        EXPECT_EQ(Director().countEnemy, counted + 1);

        EXPECT_TRUE(Kill(boss));
        EXPECT_TRUE(AwaitRecycled(boss));
        EXPECT_EQ(Director().countEnemy, counted);
    }
}

TEST_F(BossesTest, AnIllusionistsDoublesAreCountedFromTheMomentSheVanishes) {
    const int counted = Director().countEnemy;
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    ASSERT_EQ(Director().countEnemy, counted + 1);
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isHide; }, 30));
    // Her two doubles count as she fades, before either of them is there.
    EXPECT_TRUE(Others(boss).empty());
    EXPECT_EQ(Director().countEnemy, counted + 3);
    // They come out of her fade after its ten steps of a tenth of a second: 0, 0.1 ... 0.9.
    std::set<int> tenths;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (!Others(boss).empty()) return true;
            tenths.insert(static_cast<int>(std::lround(boss.ani->look.fade * 1000)));
            return false;
        },
        1.1f));
    EXPECT_EQ(tenths, (std::set<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    EXPECT_EQ(Director().countEnemy, counted + 3);

    // At the merge she alone counts again, once she has taken shape where her double stood.
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).empty(); }, 15));
    tenths.clear();
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (!boss.isHide) return true;
            tenths.insert(static_cast<int>(std::lround(boss.ani->look.fade * 1000)));
            EXPECT_EQ(Director().countEnemy, counted + 3);
            return false;
        },
        1.1f));
    EXPECT_EQ(tenths, (std::set<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(Director().countEnemy, counted + 1);
    EXPECT_TRUE(Kill(boss));
}

TEST_F(BossesTest, AnIllusionistWhoSplitsOnTheRunFightsOnAfterTheMerge) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 8);
    PlayerControl& hero = Hero();
    // Keep stepping back out of her reach, and into it whenever she walks, so that some move,
    // in the end the split, begins while she is walking.
    const auto keepAt = [&](float distance) {
        hero.node().position.x = boss.node().position.x - distance;
    };
    std::string clip;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (boss.isHide) return true;
            clip = boss.CurrentAnimation();
            keepAt(clip == "walk" ? 4 : 7);
            return false;
        },
        40));
    EXPECT_EQ(clip, "walk");
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 3));

    keepAt(3);
    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isHide && Others(boss).empty(); }, 15));
    const std::set<std::string> moves{"attack", "cut", "shatter", "ward"};
    EXPECT_TRUE(AdvanceUntil([&] { return moves.contains(boss.CurrentAnimation()); }, 10));
    EXPECT_TRUE(Kill(boss));
}

TEST_F(BossesTest, AnIllusionistsShieldIsDownInHerNextLife) {
    EnemyControl& boss = SpawnReady(EnemyType::boss4, 3);
    for (int hit = 0; hit < 3; ++hit) Strike(boss, {.damage = 1});
    ASSERT_TRUE(AdvanceUntil([&] { return boss.isReflect; }, 20));
    Node& ward = *boss.node().Find("Figure/Ward");
    EXPECT_TRUE(ward.IsActive());
    // A blow of 100 costs her 75, and sends 3.75 back to the hero.
    float shielded = boss.currentHP;
    Strike(boss, {.damage = 100});
    EXPECT_FLOAT_EQ(boss.currentHP, shielded - 75);
    const Template blow = Define(
        "blow", R"(<node name="Blow" use="styles/battle/hero-attack"><Circle radius="3"/></node>)");
    PlayerControl& hero = Hero();
    hero.attack = 100;
    hero.currentHP = hero.hp;
    shielded = boss.currentHP;
    LaunchAttack(&hero, blow, boss.node().position + Vec2(0, 1));
    Step(2);
    EXPECT_FLOAT_EQ(boss.currentHP, shielded - 75);
    EXPECT_FLOAT_EQ(hero.hp - hero.currentHP, 3.75f);

    ObjectPool::Recycle(boss);
    EnemyControl& again = SpawnReady(EnemyType::boss4, 3);
    ASSERT_EQ(&again, &boss);
    EXPECT_FALSE(again.isReflect);
    EXPECT_FALSE(ward.IsActive());
    const float health = again.currentHP;
    Strike(again, {.damage = 100});
    EXPECT_FLOAT_EQ(again.currentHP, health - 100);
}

TEST_F(BossesTest, ABurrowerOnceAMiniBossSplitsIntoChildrenOfTheirOwnSize) {
    EnemyControl& big = SpawnReady(EnemyType::boss1, 3, true);
    EXPECT_FLOAT_EQ(big.node().scale.x, 1.5f);
    ObjectPool::Recycle(big);

    EnemyControl& boss = SpawnReady(EnemyType::boss1, 3);
    EXPECT_FLOAT_EQ(boss.node().scale.x, 1);
    EXPECT_FALSE(boss.IsMiniBoss);
    Strike(boss, {.damage = boss.hp});
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 5));
    for (const EnemyControl* child : Others(boss)) {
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
        EXPECT_GT(sign.WorldPosition().y, rising->WorldPosition().y + 0.3f) << "under the ground";
    }
}

TEST_F(BossesTest, ABurrowersFirstDeathIsNoKillAndItsTwoChildrenAreTwo) {
    const Template spit{"enemies/burrower/Spit"};
    RecordReports();
    const int counted = Director().countEnemy;
    // A mini-boss, whose spit is as a burrower's.
    EnemyControl& boss = SpawnReady(EnemyType::boss1, 5, true);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spit) > 0; }, 15));
    EXPECT_FLOAT_EQ(ObjectPool::GetSpawned(spit).back()->scale.x, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return !boss.isAttacking; }, 5));

    const float health = boss.hp;
    const float x = boss.node().position.x;
    Strike(boss, {.damage = health});
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Director().countEnemy, counted + 1);
    ASSERT_TRUE(AdvanceUntil([&] { return Others(boss).size() == 2; }, 5));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Director().countEnemy, counted + 2);
    std::vector<EnemyControl*> children = Others(boss);
    std::ranges::sort(children, {},
                      [](const EnemyControl* child) { return child->node().position.x; });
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
    EXPECT_EQ(std::ranges::count(reports, "SpawnWave"), 1);
    EXPECT_TRUE(Kill(*children[1]));
    EXPECT_EQ(std::ranges::count(reports, "SpawnWave"), 2);
    EXPECT_EQ(std::ranges::count(reports, "LevelUp"), 2);
}

TEST_F(BossesTest, ASpiderLaysHerClutchAtOnceAndBitesOnlyWhenTheHeroIsNear) {
    const Template egg{"enemies/spider/Egg"};
    const Template spiderling{"enemies/spider/Spiderling"};
    const int counted = Director().countEnemy;
    EnemyControl& boss = SpawnReady(EnemyType::boss5, 2);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(egg) > 0; }, 5));
    const int clutch = ObjectPool::CountSpawned(egg);
    EXPECT_GE(clutch, 2);
    EXPECT_EQ(Director().countEnemy, counted + 1 + clutch);

    // Each egg gives one spiderling, which takes its place in the count.
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(egg) == 0; }, 10));
    EXPECT_EQ(ObjectPool::CountSpawned(spiderling), clutch);
    EXPECT_EQ(Director().countEnemy, counted + 1 + clutch);

    std::set<std::string> clips;
    AdvanceUntil(
        [&] {
            boss.node().position.x = Hero().node().position.x + 2;
            clips.insert(boss.CurrentAnimation());
            return false;
        },
        15);
    EXPECT_TRUE(clips.contains("attack"));
    EXPECT_FALSE(clips.contains("charge"));
    EXPECT_FALSE(clips.contains("silk"));

    // Slain in the middle of a bite, she bites no more.
    const Node& bite = *boss.node().Find("Bite");
    ASSERT_TRUE(AdvanceUntil([&] { return bite.IsActive(); }, 10));
    Strike(boss, {.damage = boss.hp});
    EXPECT_FALSE(AdvanceUntil([&] { return bite.IsActive(); }, 1));
    EXPECT_TRUE(KillAll());
    EXPECT_EQ(Director().countEnemy, counted);
}

TEST_F(BossesTest, AnEggLaidAtTheEdgeOfTheFieldStillHatches) {
    const Template spiderling{"enemies/spider/Spiderling"};
    const CameraControl& camera = *GameManager::Ins->cameraControl;
    for (const float x : {Hero().node().position.x + 2, camera.Right() + 1}) {
        SCOPED_TRACE(testing::Message() << "laid at " << x);
        auto& egg = ObjectPool::Spawn<EnemyControl>({"enemies/spider/Egg"}, {x, 0});
        egg.Init(3, EnemyType::boss5);
        EXPECT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spiderling) == 1; }, 6));
        EXPECT_FLOAT_EQ(egg.node().position.x, x);
        EXPECT_TRUE(KillAll());
    }
}

TEST_F(BossesTest, ASpidersChargeEndsWhereTheHeroStoodWhenItBegan) {
    EnemyControl& boss = SpawnReady(EnemyType::boss5, 5);
    PlayerControl& hero = Hero();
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
                moved();
                return false;
            }
            if (!moved()) return false;
            target = hero.node().position.x;
            hero.node().position.x -= 3;
            return true;
        },
        40));
    // Five away, the charge takes half a second; the clip goes on a little longer.
    Advance(0.7f);
    EXPECT_EQ(boss.CurrentAnimation(), "charge");
    EXPECT_NEAR(boss.node().position.x, *target, 0.05f);
    EXPECT_TRUE(KillAll());
}

TEST_F(BossesTest, AWarlordsMinionIsCountedFromItsCall) {
    const Template zealot{"enemies/warlord/Zealot"};
    SpawnReady(EnemyType::boss2, 3);
    const int counted = Director().countEnemy;
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(zealot) == 1; }, 15));
    EXPECT_EQ(Director().countEnemy, counted + 1);
    EXPECT_TRUE(KillAll());
    EXPECT_EQ(Director().countEnemy, counted - 1);
}

}  // namespace
}  // namespace korvel
