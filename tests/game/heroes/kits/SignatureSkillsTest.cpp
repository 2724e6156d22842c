/*
 * Checks what skills of four heroes do in play: damage, movement and what is left in the pool. The
 * fixture names are aliases of one class, so the heroes on the field come from the calls at the
 * head of each test and not from the fixture's name. The tests then let a skill or an attack run,
 * pass time and read health, place or pool count.
 */
#include "KitTest.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/heroes/drivers/PlayerAIAutoAtk.h"

namespace korvel {
namespace {

using Brunna = KitTest;
using Sylwen = KitTest;
using Kaelen = KitTest;
using Vesper = KitTest;

TEST_F(Brunna, HerBulwarkSwallowsShotsAndTurnsBlowsBack) {
    Play(HeroType::Player2);
    BaseCharacterController& enemy = AddDummy(100);
    Cast(Hero(), 2);
    ASSERT_TRUE(AwaitRest());
    const Template dart = Define("Dart", R"(<node use="styles/battle/enemy-attack">
        <BulletControl distance="8"/><Circle radius="0.1"/></node>)");
    LaunchAttack<BulletControl>(&enemy, dart, Hero().node().position + Vec2(4, 1)).MoveX(-1, 20);
    Advance(0.6f);
    EXPECT_EQ(ObjectPool::CountSpawned(dart), 0);
    EXPECT_EQ(Lost(enemy), 0);

    SwingClub(enemy);
    Step(2);
    EXPECT_EQ(Lost(enemy), 50);
    EXPECT_EQ(Lost(Hero()), 0);
}

TEST_F(Brunna, HerWhirlEndsEvenIfTheFightIsWonMeanwhile) {
    Play(HeroType::Player2);
    Cast(Hero(), 1);
    Advance(1);
    // Set while she still whirls. The skill must end by itself and not depend on a fight in
    // progress.
    Hub().gameState = GameState::win;
    EXPECT_TRUE(AwaitRest());
}

TEST_F(Sylwen, HerVolleyCarriesHerForwardsAndTurnsWithHer) {
    Play(HeroType::Player3);
    const PlayerControl& behind = AddTarget(-4);
    Cast(Hero(), 4);
    Advance(0.6f);
    EXPECT_NEAR(HeroX(), 3, 0.5f);
    EXPECT_EQ(Lost(behind), 0);
    // Held from here on, so the rest of the volley goes left and reaches the target behind.
    Press("MoveLeft");
    ASSERT_TRUE(AwaitRest());
    EXPECT_LT(HeroX(), 1);
    EXPECT_GT(Lost(behind), 0);
}

TEST_F(Sylwen, HerStarsFallOnBothSides) {
    Play(HeroType::Player3);
    const PlayerControl& ahead = AddTarget(4.5f);
    const PlayerControl& behind = AddTarget(-2.5f);
    const PlayerControl& beyond = AddTarget(-6);
    Cast(Hero(), 5);
    Advance(6);
    EXPECT_GT(Lost(ahead), 0);
    EXPECT_GT(Lost(behind), 0);
    // The columns reach 4.5 units to each side of the rain point, which leaves -6 dry.
    EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(Sylwen, AsTheOpponentSheKeepsHerDistance) {
    StartAlone({.mode = ModeGame::Arena, .opponent = HeroType::Player3});
    Hero().isProtectByItem = true;
    PlayerControl& archer = *Director().playerControlEnemy;
    archer.maxSkill = 0;
    // One unit is too close for her: she has to back off to about 5 before she shoots.
    Hero().node().position.x = archer.node().position.x + 1;
    ASSERT_TRUE(AdvanceUntil([&] { return archer.isAttacking; }, 8));
    EXPECT_NEAR(HeroX() - archer.node().position.x, 5, 0.3f);
    EXPECT_FALSE(archer.IsFlipChar());
}

TEST_F(Kaelen, HisTwinSummonsNoTwin) {
    Play(HeroType::Player4);
    PlayerControl& twin = PlayerAIAutoAtk::Summon(Hero());
    Step(2);
    Cast(twin, 5);
    ASSERT_TRUE(AwaitRest(twin));
    // Hero and twin come from one prefab, so a third copy would be the twin's twin.
    EXPECT_EQ(ObjectPool::CountSpawned(Hero().dataHero->prefab), 2);
}

TEST_F(Vesper, HerKnivesCutAgainOnTheirWayBack) {
    Play(HeroType::Player5);
    const PlayerControl& target = AddTarget(-2);
    Hero().FlipCharacter(true);
    Cast(Hero(), 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Lost(target) > 0; }, 2));
    // Time for the way out to finish, so what the target loses later comes from the return.
    Advance(0.3f);
    const float outwards = Lost(target);
    Advance(2);
    EXPECT_GT(Lost(target), outwards);
}

TEST_F(Vesper, HerKnivesDoNotOutlastHer) {
    Play(HeroType::Player1);
    PlayerControl& vesper = AddOpponent({.hero_arena = 4});
    const Template knife = vesper.listObjectSkill.back();
    Step(2);
    Cast(vesper, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(knife) > 0; }, 2));
    // Destroyed with blades in the air, which must go with her.
    vesper.node().Destroy();
    Advance(2);
    EXPECT_EQ(ObjectPool::CountSpawned(knife), 0);
}

}  // namespace
}  // namespace korvel
