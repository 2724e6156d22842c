/*
 * Drives the hero through pressed inputs and simulated time, then checks where he ends up and
 * which state flags are left. Each test begins its own battle with StartAlone. Step counts frames
 * while Advance counts seconds, so the expected distances follow from fps.
 */
#include "engine/input/Input.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using HeroMovement = HeroTest;

TEST_F(HeroMovement, WalksAndJumpsAlikeAtEveryFrameRate) {
    StartAlone();
    std::vector<float> heights;
    for (const double rate : {30, 60, 144}) {
        fps = rate;
        Hero().node().position.x = -5;
        Step();
        Input::Press("MoveRight");
        // As many frames as the rate has per second make one second, so he covers moveSpeed2 units
        // whether that takes 30 steps or 144.
        Step(static_cast<int>(rate));
        EXPECT_NEAR(HeroX(), -5 + Hero().moveSpeed2, 0.01f) << rate;

        const float ground = Hero().node().position.y;
        float top = ground;
        Press("Jump");
        ASSERT_TRUE(AdvanceUntil([] { return Hero().isJumping; }, 0.1f));
        Input::Release("MoveRight");
        const float takeOff = HeroX();
        // AdvanceUntil polls this while time passes, so it doubles as the sampler that records the
        // highest point of the jump.
        const auto landed = [&] {
            top = std::max(top, Hero().node().position.y);
            return !Hero().isJumping;
        };
        ASSERT_TRUE(AdvanceUntil(landed, 2));
        EXPECT_GT(HeroX(), takeOff + 3) << "a running jump carries on";
        heights.push_back(top - ground);
        Advance(0.5f);
    }
    EXPECT_GT(heights[0], 2);
    EXPECT_NEAR(heights[0], heights[2], 0.05f);
}

TEST_F(HeroMovement, OnlyThePlayersOwnHeroStandsOnAFootingAndOnlyOnTheGround) {
    StartAlone();
    PlayerControl& opponent = AddOpponent({});
    PlayerControl& clone = AddClone(TypeCharacter::Actor);
    Step(2);
    const auto onFooting = [](const PlayerControl& hero) {
        return Ref(hero.node().Find("Footing"))->IsActive();
    };
    EXPECT_TRUE(onFooting(Hero()));
    EXPECT_FALSE(onFooting(opponent));
    EXPECT_FALSE(onFooting(clone));

    Press("Jump");
    ASSERT_TRUE(AdvanceUntil([] { return Hero().isJumping; }, 0.1f));
    Step();
    EXPECT_FALSE(onFooting(Hero())) << "it would float under him";
    ASSERT_TRUE(AdvanceUntil([] { return !Hero().isJumping; }, 2));
    Step();
    EXPECT_TRUE(onFooting(Hero()));
}

TEST_F(HeroMovement, ADashIsSafeStopsAtWallsAndHasToCoolDown) {
    StartAlone();
    Hero().node().position.x = 0;
    Press("Dash");
    // The blow falls during the dash, so full health afterwards shows that the dash shields him.
    // The shield flag has to be gone once he rests.
    Strike(Hero(), AddDummy(50));
    AwaitRest();
    EXPECT_NEAR(HeroX(), 6, 0.01f);
    EXPECT_EQ(Hero().currentHP, Hero().hp);
    EXPECT_FALSE(Hero().isProtect);

    // Two seconds after the first dash another is refused, 0.3 s later it is accepted. It covers
    // about 1.1 units instead of 6 because a wall stops him.
    Advance(2);
    Press("Dash");
    EXPECT_FALSE(Hero().isDashing);
    Advance(0.3f);
    Press("Dash");
    AwaitRest();
    EXPECT_NEAR(HeroX(), 7.1f, 0.1f);
}

TEST_F(HeroMovement, ASlowReplacesHasteAndASecondOneStartsAfresh) {
    StartAlone();
    // One frame of walking from x 0, scaled by 60 frames a second and divided by moveSpeed2,
    // leaves the bare speed factor, such as 1.2 for haste.
    const auto pace = [this] {
        Hero().node().position.x = 0;
        Input::Press("MoveRight");
        Step();
        Input::Release("MoveRight");
        return HeroX() * 60 / Hero().moveSpeed2;
    };
    DamageAttack slow = Hit(1);
    slow.isDecreaseSpeed = true;

    Hero().AddSpeed();
    EXPECT_NEAR(pace(), 1.2f, 0.001f);
    Hero().TakeDamage(slow);
    Advance(3);
    Hero().TakeDamage(slow);
    // Now six seconds after the first slow but three after the second, so 0.85 shows that the
    // second restarted the time. Haste merely multiplied in would give 1.02.
    Advance(3);
    EXPECT_NEAR(pace(), 0.85f, 0.001f);
    Advance(0.6f);
    EXPECT_NEAR(pace(), 1, 0.001f);
}

TEST_F(HeroMovement, AnAirAttackEndsInALandingStrikeThatCannotBeJumpedOutOf) {
    StartAlone();
    Press("Jump", 0.1f);
    Press("Attack", 0.05f);
    EXPECT_GT(Hero().GetDamageAttack(0).damage, 0) << "even as the battle's first blow";
    ASSERT_TRUE(AdvanceUntil([] { return Hero().isJumpDownAtk; }, 2));
    Press("Jump");
    ASSERT_TRUE(AwaitRest());
    // The jumping clip is dropped however often it started. A jump accepted during the descent
    // would still show as a second jumpUp.
    std::erase(started, "jumping");
    EXPECT_EQ(started, (Clips{"jumpUp", "airAttack", "airLand"}));
}

TEST_F(HeroMovement, ASkillCastWhileTakingOffStillEnds) {
    StartAlone();
    Hero().Jump();
    Hero().UseSkill(0);
    ASSERT_TRUE(AwaitRest());
    EXPECT_FALSE(Hero().isSkill);
}

}  // namespace
}  // namespace korvel
