/*
 * Checks computer-driven fighters by their outward behaviour: where they stand, whose health
 * drops, which clips start. The arena tests meet an opponent during the countdown and record its
 * moves, while the others start with a lone hero and summon or add the fighter themselves. Most
 * steps wait with AdvanceUntil under a limit in seconds, and a false result is often the very
 * thing expected, as proof that something did not happen.
 */
#include "engine/animation/AnimatedFigure.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/heroes/drivers/PlayerAIAutoAtk.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

float Gap(const PlayerControl& one, const BaseCharacterController& other) {
    return std::abs(one.node().position.x - other.node().position.x);
}

class ArenaOpponent : public HeroTest {
protected:
    /// Returns during the countdown.
    PlayerControl& Meet(HeroType type) {
        PlayerControl& opponent = MeetInArena(type);
        // Connected only once the meeting is over, so moves holds nothing from before. Idle and
        // run are left out so that a test can compare the exact list of deliberate moves.
        opponent.ani->started.Connect(opponent, [this](const std::string& clip) {
            if (clip != "idle" && clip != "run") moves.push_back(clip);
        });
        return opponent;
    }

    Clips moves;
};

TEST_F(ArenaOpponent, WaitsForTheCountdownThenClosesInAndOpensWithItsHighestSkill) {
    const PlayerControl& opponent = Meet(HeroType::Player1);
    const float gap = Gap(opponent, Hero());
    ASSERT_TRUE(AdvanceUntil([] { return Hub().isReady; }, 5));
    EXPECT_TRUE(opponent.IsFlipChar());
    EXPECT_NEAR(Gap(opponent, Hero()), gap, 0.01f);

    ASSERT_TRUE(AdvanceUntil([&] { return opponent.isSkill; }, 3));
    EXPECT_EQ(moves, (Clips{"dash", "skill5"}));
    EXPECT_LT(Gap(opponent, Hero()), 3);
    EXPECT_TRUE(AdvanceUntil([&] { return moves.back() == "atk2"; }, 30));
    EXPECT_LT(Hero().currentHP, Hero().hp);
    EXPECT_EQ(opponent.currentHP, opponent.hp);
}

TEST_F(ArenaOpponent, JumpsOnlyWhileThePlayerCasts) {
    PlayerControl& opponent = Meet(HeroType::Player1);
    // The 15 seconds without a jump are the control for the second half, where only the hero's
    // casting flag differs.
    opponent.maxSkill = 0;
    EXPECT_FALSE(AdvanceUntil([&] { return opponent.isJumping; }, 15));
    const auto hasJumped = [&] {
        // Set inside the condition, so the flag is renewed each time AdvanceUntil asks and the
        // hero still counts as casting if his own update clears it.
        Hero().isSkill = true;
        return opponent.isJumping;
    };
    EXPECT_TRUE(AdvanceUntil(hasJumped, 4));
}

class Clone : public HeroTest {
protected:
    void SetUp() override {
        StartAlone();
        // The test of the opponent's clone switches this off again, since it waits for the hero to
        // lose health.
        Hero().isProtectByItem = true;
    }
};

TEST_F(Clone, FollowsItsCasterPastABossAndFightsAnyOtherFoe) {
    const PlayerControl& clone = PlayerAIAutoAtk::Summon(Hero());
    EXPECT_EQ(clone.hp, Hero().hp / 2);
    Node& boss = Build(R"(<node layer="Boss" position="-4 0"><Box size="1 2"/></node>)");
    Hero().node().position.x += 7;
    EXPECT_FALSE(AdvanceUntil([&] { return clone.isAttacking; }, 3));
    EXPECT_NEAR(Gap(clone, Hero()), 3, 0.1f);
    boss.Destroy();

    const EnemyControl& enemy = Spawn(EnemyType::enemy1, -9, 50);
    EXPECT_TRUE(AdvanceUntil([&] { return enemy.currentHP < enemy.hp; }, 10));
}

TEST_F(Clone, StandsStillOutsidePlayAndDiesAfterItsTime) {
    // A Ref, not a plain reference: it turns false once the fighter is destroyed, which the last
    // line relies on.
    const Ref clone = PlayerAIAutoAtk::Summon(Hero());
    const float x = clone->node().position.x;
    Hub().gameState = GameState::win;
    Hero().node().position.x += 7;
    // Together with the 1.6 s below this brackets the lifetime: still alive at 24.9 s, gone by
    // 26.5 s.
    Advance(24.9f);
    EXPECT_NEAR(clone->node().position.x, x, 0.01f);
    EXPECT_FALSE(clone->isDead);
    Advance(1.6f);
    EXPECT_FALSE(clone);
}

TEST_F(Clone, OfTheOpponentHuntsThePlayerAndOutlivesItsCaster) {
    Hero().isProtectByItem = false;
    PlayerControl& opponent = AddOpponent({}, 8);
    const PlayerControl& clone = PlayerAIAutoAtk::Summon(opponent);
    ASSERT_TRUE(AdvanceUntil([] { return Hero().currentHP < Hero().hp; }, 12));
    EXPECT_EQ(opponent.currentHP, opponent.hp);

    // Leaves the clone with neither a caster to follow nor a hero on his usual layer to hunt. The
    // five seconds let it come to rest before its place is noted.
    opponent.node().Destroy();
    Hero().node().layer = 0;
    Advance(5);
    const float x = clone.node().position.x;
    Hero().node().position.x += 6;
    Advance(2);
    EXPECT_NEAR(clone.node().position.x, x, 0.01f);
}

using SimpleOpponent = Clone;

TEST_F(SimpleOpponent, RestsThreeSecondsAfterAComboAndRunsUpMeanwhile) {
    Advance(3);
    const Ref foe = AddOpponent({}, 9);
    foe->listSkillHero = {};
    foe->ReplaceDriver("PlayerAI");
    // A running timerAtk marks the start of the rest. No attack may come in the next 2.9 s and one
    // must come in the 0.4 s after, so the rest lasts between 2.9 and 3.3 s.
    ASSERT_TRUE(AdvanceUntil([&] { return foe->timerAtk > 0; }, 4));
    EXPECT_FALSE(AdvanceUntil([&] { return foe->isAttacking; }, 2.9f));
    EXPECT_NEAR(Gap(*foe, Hero()), 1, 0.15f);
    EXPECT_TRUE(AdvanceUntil([&] { return foe->isAttacking; }, 0.4f));
    EXPECT_TRUE(AdvanceUntil([&] { return !foe; }, 25));
}

TEST_F(SimpleOpponent, LeavesAFriendlyHeroIdle) {
    PlayerControl& ally = AddClone(TypeCharacter::Actor, 5);
    ally.ReplaceDriver("PlayerAI");
    EXPECT_FALSE(AdvanceUntil([&] { return ally.CurrentAnimation() != "idle"; }, 5));
}

}  // namespace
}  // namespace korvel
