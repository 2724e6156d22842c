/*
 * Launches a bare hazard from the object pool and checks whose hit it deals, how often it lands,
 * and what a shield or hiding does to it. Where a hit has to land, the hazard starts at the
 * dummy's chest, frames are run so that contact can be made, and the result is read as health
 * lost.
 */
#include "game/battle/damage/DamageController.h"

#include "engine/animation/AnimatedFigure.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

class DamageControllerTest : public EnemyTest {
protected:
    static Template Hazard(const std::string& fields = "") {
        return Define("hazard", R"(<node name="Hazard" use="styles/battle/hero-attack">
                                     <Circle/><DamageController )" +
                                    fields + "/></node>");
    }

    static Vec2 ChestOf(const Component& fighter) { return fighter.node().position + Vec2(0, 1); }
};

TEST_F(DamageControllerTest, AnObjectAddsItsOwnEffectsToItsAttackersHit) {
    const Template hazard = Hazard(R"(notDamage="true" isAutoShock="true" isDecreaseJump="true")");
    EnemyControl& enemy = SpawnDummy();
    enemy.timeShock = 2;
    const DamageAttack hit = LaunchAttack<DamageController>(&enemy, hazard, {}).GetDamage();
    EXPECT_EQ(hit.damage, 0);
    EXPECT_TRUE(hit.canHurt && hit.isShock && hit.isDecreaseJump);
    // The hazard switches on two effects and leaves this one alone, while the 2 seconds of shock
    // below come from the attacker.
    EXPECT_FALSE(hit.isDecreaseSpeed);
    EXPECT_EQ(hit.timeShock, 2);
    EXPECT_EQ(hit.characterController, &enemy);
}

TEST_F(DamageControllerTest, APooledObjectHurtsForWhoeverLaunchedItLast) {
    const Template hazard = Hazard();
    EnemyControl& enemy = SpawnDummy(0);
    Hero().attack = 60;
    const auto launchBy = [&](BaseCharacterController* attacker) {
        Node& object = LaunchAttack(attacker, hazard, ChestOf(enemy));
        Step(2);
        ObjectPool::Recycle(object);
        return Vec2(Hero().hp - Hero().currentHP, enemy.hp - enemy.currentHP);
    };
    // Losses add up over the three launches: the second changes only the enemy's part, from 0 to
    // 60, and the third, launched by nobody, leaves both as they were.
    EXPECT_EQ(launchBy(&enemy), Vec2(enemy.attack, 0));
    EXPECT_EQ(launchBy(&Hero()), Vec2(enemy.attack, 60));
    EXPECT_EQ(launchBy(nullptr), Vec2(enemy.attack, 60));
}

TEST_F(DamageControllerTest, TheCloneOfAnOpponentAttacksForTheEnemySide) {
    Hero().isAI = true;
    Hero().typeCharacter = TypeCharacter::Enemy;
    auto& damage = ObjectPool::Spawn<DamageController>(Hazard());
    damage.characterController = Hero();
    damage.GetDamage();
    EXPECT_EQ(damage.node().tag, "AttackEnemy");
    EXPECT_EQ(damage.typeChar, TypeCharacter::Enemy);
}

TEST_F(DamageControllerTest, APulsingObjectHitsAgainEveryPeriod) {
    EnemyControl& enemy = SpawnDummy();
    Hero().attack = 10;
    LaunchAttack(&Hero(), Hazard(R"(isDamagePerTime="true")"), ChestOf(enemy));
    // One round lasts 0.1 + 0.45 + 0.05 = 0.6 seconds. The first wait lets the hit land, the
    // second stays just short of the next hit, and the third completes the period.
    for (const float left : {990, 980, 970}) {
        Advance(0.1f);
        EXPECT_EQ(enemy.currentHP, left);
        Advance(0.45f);
        EXPECT_EQ(enemy.currentHP, left);
        Advance(0.05f);
    }
}

TEST_F(DamageControllerTest, AShieldedEnemySendsHalfBackAndAHiddenOneIsNotTouched) {
    const Template hazard = Hazard();
    EnemyControl& enemy = SpawnDummy();
    Hero().attack = 60;
    enemy.isReflect = true;
    LaunchAttack(&Hero(), hazard, ChestOf(enemy));
    Step(2);
    EXPECT_EQ(Hero().hp - Hero().currentHP, 30);

    // With the shield still on, an enemy that keeps its health could not be told from one that
    // sent the hit back.
    enemy.isReflect = false;
    enemy.Hide(true);
    LaunchAttack(&Hero(), hazard, ChestOf(enemy));
    Step(2);
    EXPECT_EQ(enemy.currentHP, enemy.hp);
    EXPECT_FALSE(enemy.ani->visible);
}

}  // namespace
}  // namespace korvel
