/*
 * Drops coins and buffs into a running battle and checks when they can be picked up, who gains
 * from them, how they fly and when they vanish. Pickups come straight from the pool or through the
 * director, which applies the drop rules. The timed tests look shortly before and shortly after a
 * limit, so a change of the delay in either direction shows up.
 */
#include "game/battle/drops/CoinInGame.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"

#include "game/battle/hub/PrefabControl.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/ObjectPool.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

class CoinInGameTest : public HeroTest {
protected:
    CoinInGameTest() { StartBattle(); }

    static int CoinsOnField() { return ObjectPool::CountSpawned(Hub().prefabControl->itemCoin); }
    // The pickup starts half a unit above the hero's position, so he is already touching it when
    // it becomes collectable.
    static void DropOnHero(const Template& pickup, const PlayerControl& hero = Hero()) {
        ObjectPool::Spawn<CoinInGame>(pickup, hero.node().position + Vec2(0, 0.5f)).ThrowItem();
    }
};

TEST_F(CoinInGameTest, IsCollectedOnlyAfterHalfASecond) {
    DropOnHero(Hub().prefabControl->itemCoin);
    Advance(0.45f);
    EXPECT_EQ(Hero().coinCollect, 0);
    Advance(0.15f);
    EXPECT_EQ(Hero().coinCollect, 3);
    EXPECT_EQ(CoinsOnField(), 0);

    // Starting from 1 health leaves room for the whole gain, so the heart's share of about 35
    // percent can be read directly.
    Hero().currentHP = 1;
    DropOnHero(Hub().prefabControl->itemHP);
    Advance(0.6f);
    EXPECT_NEAR(Hero().GetPerHp(), 0.35, 0.02);
}

TEST_F(CoinInGameTest, ABuffThatAHelperPicksUpIsThePlayersHeros) {
    DisarmCheckpoint();
    const PlayerControl& clone = AddClone(TypeCharacter::Actor);
    DropOnHero(Hub().prefabControl->itemShield);
    Advance(0.6f);
    ASSERT_TRUE(Hero().isProtectByItem);

    // The hero already has a shield here, so the one the helper picks up must leave it on and not
    // cancel it.
    DropOnHero(Hub().prefabControl->itemShield, clone);
    DropOnHero(Hub().prefabControl->itemDamage, clone);
    Advance(0.6f);
    EXPECT_TRUE(Hero().isProtectByItem);
    EXPECT_GT(Hero().bonusAttack, 0);
    EXPECT_FALSE(clone.isProtectByItem);
    EXPECT_EQ(clone.bonusAttack, 0);
}

TEST_F(CoinInGameTest, ComesToRestOnTheGroundAndIsGoneAfterSixSeconds) {
    Director().SpawnCoinInMap({6, 0});
    // The two waits add up to 6.1 seconds, on either side of the six after which the coin goes.
    Advance(5.9f);
    ASSERT_EQ(CoinsOnField(), 1);
    EXPECT_NEAR(ObjectPool::GetSpawned(Hub().prefabControl->itemCoin)[0]->position.y, -1.5, 0.15);
    Advance(0.2f);
    EXPECT_EQ(CoinsOnField(), 0);
}

TEST_F(CoinInGameTest, ALevelDropsItsBudgetAndAtMostOneDropMore) {
    const int budget = DataControl::Ins->GetDataItemDrop().Find(0, 0)->maxCoin;
    const EnemyControl& enemy = Spawn(EnemyType::enemy1);
    for (int i = 0; i < 500; ++i) Director().ThrowCoinInMap(enemy);
    EXPECT_GT(CoinsOnField(), budget);
    // A drop is still allowed while the coins out equal the budget, and a common enemy drops 6 at
    // most, so the total can end up to 6 above it.
    EXPECT_LE(CoinsOnField(), budget + 6);
}

TEST_F(CoinInGameTest, GlowsOnceCollectableAndLeavesASparkleWhereItWasTaken) {
    DisarmCheckpoint();
    const Vec2 at = Hero().node().position + Vec2(4, 0.5f);
    auto& coin = ObjectPool::Spawn<CoinInGame>(Hub().prefabControl->itemCoin, at);
    coin.ThrowCoin();
    const Node& glow = *coin.node().Find("Glow");
    EXPECT_FALSE(glow.IsActiveSelf());
    Advance(0.45f);
    EXPECT_FALSE(glow.IsActiveSelf());
    Advance(0.1f);
    EXPECT_TRUE(glow.IsActiveSelf());

    // The place is noted before the coin is taken, since taking it sends its node back to the
    // pool.
    const Vec2 takenAt = coin.node().position;
    coin.GetCoin(Hero());
    EXPECT_FALSE(Audio::IsPlaying("sounds/itemPick")) << "a coin makes no sound";
    EXPECT_EQ(Hero().coinCollect, 3);
    EXPECT_EQ(CoinsOnField(), 0);
    const auto sparkles = ObjectPool::GetSpawned(Hub().prefabControl->effectCoin);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_NEAR(sparkles[0]->position.x, takenAt.x, 0.01f);
    EXPECT_NEAR(sparkles[0]->position.y, takenAt.y, 0.01f);
    // The coin is already back in the pool, and a second contact in the same moment must not pay
    // again.
    coin.GetCoin(Hero());
    EXPECT_EQ(Hero().coinCollect, 3) << "taken once";
}

TEST_F(CoinInGameTest, IsThrownUpAndToEitherSideByUpToFourUnits) {
    // The sideways extremes start at 0 because the range lies on both sides of it. The upward ones
    // start outside 3 to 4, so the first throw replaces both.
    float left = 0;
    float right = 0;
    float low = 10;
    float high = 0;
    for (int i = 0; i < 600; ++i) {
        auto& coin = ObjectPool::Spawn<CoinInGame>(Hub().prefabControl->itemCoin, {0, 2});
        coin.ThrowCoin();
        const Rigidbody& body = *coin.node().Get<Rigidbody>();
        ASSERT_FALSE(body.kinematic);
        // A body thrown from rest has a velocity of impulse divided by mass, so multiplying by the
        // mass gives the impulse back whatever the coin weighs.
        const Vec2 impulse = body.Velocity() * body.mass;
        left = std::min(left, impulse.x);
        right = std::max(right, impulse.x);
        low = std::min(low, impulse.y);
        high = std::max(high, impulse.y);
        ObjectPool::Recycle(coin.node());
    }
    EXPECT_NEAR(left, -4, 0.05f);
    EXPECT_NEAR(right, 4, 0.05f);
    EXPECT_NEAR(low, 3, 0.02f);
    EXPECT_NEAR(high, 4, 0.02f);
}

TEST_F(CoinInGameTest, ABuffIsPickedUpWithASound) {
    DisarmCheckpoint();
    DropOnHero(Hub().prefabControl->itemDamage);
    Advance(0.45f);
    EXPECT_FALSE(Audio::IsPlaying("sounds/itemPick"));
    Advance(0.1f);
    EXPECT_TRUE(Audio::IsPlaying("sounds/itemPick"));
}

TEST_F(CoinInGameTest, NoEnemyDropsAnythingInTheArena) {
    const EnemyControl& enemy = Spawn(EnemyType::enemy1);
    // The mode changes only after the battle and the enemy are set up, so the arena affects
    // nothing but the drops.
    MapControl::Ins->modeGame = ModeGame::Arena;
    for (int i = 0; i < 200; ++i) Director().ThrowCoinInMap(enemy);
    Step();
    EXPECT_EQ(CoinsOnField(), 0);
    for (const Template& buff : {Hub().prefabControl->itemDamage, Hub().prefabControl->itemShield,
                                 Hub().prefabControl->itemHP})
        EXPECT_EQ(ObjectPool::CountSpawned(buff), 0);
}

}  // namespace
}  // namespace korvel
