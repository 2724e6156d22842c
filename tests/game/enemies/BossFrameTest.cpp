#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/core/services/ObjectPool.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

struct Boss {
    EnemyType type;
    const char* name;
    /// Whether it plays a die clip, rather than going at once.
    bool hasDieClip = true;
};

const Boss bosses[] = {
    // A burrower's child, whose death is the final one.
    {EnemyType::boss1, "Burrower", false}, {EnemyType::boss2, "Warlord"},
    {EnemyType::boss3, "WarChief"},        {EnemyType::boss4, "Illusionist"},
    {EnemyType::boss5, "Spider"},
};

class BossFrameTest : public EnemyTest, public testing::WithParamInterface<Boss> {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Hero().hp = Hero().currentHP = 1'000'000;
    }

    /// The boss, or for the burrower one of the two children of its first death.
    EnemyControl& SpawnBoss(float distance = 3) {
        EnemyControl& boss = SpawnReady(GetParam().type, distance);
        if (GetParam().type != EnemyType::boss1) return boss;
        Strike(boss, {.damage = boss.hp});
        EXPECT_TRUE(AdvanceUntil([&] { return LivingEnemies().size() == 2; }, 5));
        EnemyControl& child = *LivingEnemies().front();
        EXPECT_TRUE(AdvanceUntil([&] { return child.canStart; }, 2));
        return child;
    }

    static void Touch(EnemyControl& boss, DamageAttack hit) {
        hit.characterController = Hero();
        boss.TakeDamage(hit);
    }

    static int Combo() { return Hub().uiGamePlay->CountComboHit(); }
};

TEST_P(BossFrameTest, ADeathReportsInOrderAtOnceAndSlowsTheBattleForTwoSeconds) {
    EnemyControl& boss = SpawnBoss();
    RecordReports();
    // Exactly what it has left.
    Strike(boss, {.damage = boss.currentHP});
    EXPECT_EQ(boss.currentHP, 0);
    // A burrower's child goes back to the pool at once.
    EXPECT_FALSE(boss.IsAlive());
    EXPECT_EQ(reports, (std::vector<std::string>{"Quest", "DailyQuest", "LevelUp", "SpawnWave"}));
    if (GetParam().hasDieClip) {
        EXPECT_EQ(boss.CurrentAnimation(), "die");
    }
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    const double slowed = Time::RealNow();
    ASSERT_TRUE(AdvanceUntil([] { return Time::Scale() == 1; }, 3));
    EXPECT_NEAR(Time::RealNow() - slowed, 2, 0.05);
    EXPECT_TRUE(AwaitRecycled(boss));
    EXPECT_EQ(reports.size(), 4u);
}

TEST_P(BossFrameTest, OnlyAHitThatCanHurtCostsHealthAndOnlyOneThatIsNoSkillCountsInTheCombo) {
    const Template number{"frontend/battle/texts/Damage"};
    EnemyControl& boss = SpawnBoss();
    struct Case {
        float damage;
        bool canHurt;
        bool isSkill;
        int combo;
        float cost;
    };
    for (const Case& row :
         {Case{10, false, false, 1, 0}, Case{10, false, true, 0, 0}, Case{10, true, false, 1, 10},
          Case{10, true, true, 0, 10}, Case{0, true, false, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "damage " << row.damage << ", canHurt " << row.canHurt
                                        << ", skill " << row.isSkill);
        for (const Ref<Node>& shown : ObjectPool::GetSpawned(number)) ObjectPool::Recycle(*shown);
        const float health = boss.currentHP;
        const int combo = Combo();
        Touch(boss, {.damage = row.damage, .canHurt = row.canHurt, .isSkill = row.isSkill});
        Step();
        EXPECT_EQ(Combo(), combo + row.combo);
        EXPECT_FLOAT_EQ(health - boss.currentHP, row.cost);
        // A number floats up only for health lost.
        const auto shown = ObjectPool::GetSpawned(number);
        ASSERT_EQ(shown.size(), row.cost > 0 ? 1u : 0u);
        if (row.cost > 0) {
            EXPECT_EQ(shown.front()->GetInChildren<Text>()->PlainText(), "-10");
        }
    }
}

TEST_P(BossFrameTest, ABossActsAtOnceButTakesNoHitWhileItAppearsOrOnceTheHeroIsDead) {
    if (GetParam().type == EnemyType::boss1) GTEST_SKIP() << "its children are fought below";
    // Close to the hero, it begins a move in its first frames.
    EnemyControl& boss = Spawn(GetParam().type, 1.2f);
    const float health = boss.currentHP;
    Strike(boss, {.damage = 10});
    Step();
    EXPECT_EQ(boss.currentHP, health);
    EXPECT_TRUE(AdvanceUntil([&] { return boss.isAttacking; }, 0.3f));
    EXPECT_FALSE(boss.canStart);

    ASSERT_TRUE(AdvanceUntil([&] { return boss.canStart; }, 1));
    Hero().isDead = true;
    Strike(boss, {.damage = 10});
    Step();
    EXPECT_EQ(boss.currentHP, health);
    Hero().isDead = false;
    Strike(boss, {.damage = 10});
    Step();
    EXPECT_EQ(boss.currentHP, health - 10);
}

INSTANTIATE_TEST_SUITE_P(, BossFrameTest, testing::ValuesIn(bosses),
                         [](const auto& row) { return row.param.name; });

struct SkillHit {
    EnemyType type;
    const char* name;
    /// The skill's base damage in the template.
    float base;
    float distance;
    /// The share of its health that it is left with, for a skill kept for a last stand.
    float health = 1;
};

class BossSkillTest : public EnemyTest, public testing::WithParamInterface<SkillHit> {};

TEST_P(BossSkillTest, ASkillHitsWithItsBaseDamageOnTheHerosCurveAtTheBossLevel) {
    constexpr int level = 3;
    // (base + 8 %) x 1.08 for each level above the first.
    const float expected = (GetParam().base + GetParam().base * 8 / 100) * std::pow(1.08f, 2.0f);
    Advance(std::max(0.0f, 10.5f - Time::Now()));
    EnemyControl& boss = SpawnReady(GetParam().type, GetParam().distance, false, level);
    if (GetParam().health < 1) Strike(boss, {.damage = boss.hp * (1 - GetParam().health)});
    PlayerControl& hero = Hero();
    hero.hp = hero.currentHP = 1'000'000;
    std::vector<float> hits;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            if (!boss.isAttacking)
                boss.node().position.x = hero.node().position.x + GetParam().distance;
            if (hero.currentHP < hero.hp) hits.push_back(hero.hp - hero.currentHP);
            hero.currentHP = hero.hp;
            return std::ranges::any_of(
                hits, [&](float hit) { return std::abs(hit - expected) < 1e-3f * expected; });
        },
        40))
        << "wanted " << expected << ", took " << testing::PrintToString(hits);
    ObjectPool::Recycle(boss);
    EXPECT_TRUE(KillAll());
}

const SkillHit skillHits[] = {
    {EnemyType::boss1, "BurrowerSpikes", 40, 2},
    {EnemyType::boss2, "WarlordCurse", 60, 1.5f, 0.35f},
    {EnemyType::boss3, "WarChiefLunge", 50, 3},
    {EnemyType::boss4, "IllusionistMirrors", 40, 2},
    {EnemyType::boss5, "SpiderSpray", 30, 2},
};

INSTANTIATE_TEST_SUITE_P(, BossSkillTest, testing::ValuesIn(skillHits),
                         [](const auto& row) { return row.param.name; });

class BossDropsTest : public EnemyTest {
protected:
    // In survival every roll may drop gold or a buff.
    void SetUp() override { OpenField({.mode = ModeGame::Servival}); }

    /// The drops on the field, gold counting once for each heap of a boss's `coinDrop` coins (a
    /// number drawn for each life, which may be none).
    static int Drops(const EnemyControl& boss) {
        const PrefabControl& prefabs = *Hub().prefabControl;
        const int coins = ObjectPool::CountSpawned(prefabs.itemCoin);
        int count = boss.coinDrop > 0 ? coins / boss.coinDrop : coins;
        for (const Template* buff : {&prefabs.itemDamage, &prefabs.itemShield, &prefabs.itemHP})
            count += ObjectPool::CountSpawned(*buff);
        return count;
    }
};

TEST_F(BossDropsTest, TheWarlordAndTheSpiderRollTwiceForDropsAndTheOthersOnce) {
    for (const auto& [type, rolls] :
         {std::pair{EnemyType::boss2, 2}, std::pair{EnemyType::boss3, 1},
          std::pair{EnemyType::boss4, 1}, std::pair{EnemyType::boss5, 2}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type));
        int most = 0;
        for (int death = 0; death < 40; ++death) {
            EnemyControl& boss = SpawnReady(type, 3);
            // Those of the last death have gone or been picked up.
            ASSERT_TRUE(AdvanceUntil([&] { return Drops(boss) == 0; }, 10));
            Strike(boss, {.damage = boss.hp});
            most = std::max(most, Drops(boss));
            EXPECT_TRUE(AwaitRecycled(boss));
            EXPECT_TRUE(KillAll());
        }
        EXPECT_EQ(most, rolls);
    }
}

}  // namespace
}  // namespace korvel
