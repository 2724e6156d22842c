/*
 * Plays Aldric's combo and skills on an otherwise empty field and checks what they do to foes, to
 * him and to the screen. Each test starts him at x 0, puts others on the field where it needs
 * them, casts by list index and lets frames pass until a condition holds. Targets carry so much
 * health that what they lack is the sum of the hits they took. Screen checks read the overlay, the
 * buff mark and the camera's field of view, which rests at 43.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/DataControl.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

// Indexes into listSkillHero, not clip numbers: rush is 1 but starts skill2, and rain is 3 but
// starts skill5.
enum Button { wave, rush, rekindle, rain };

class Aldric : public HeroTest {
protected:
    void SetUp() override {
        StartAlone();
        Hero().node().position.x = 0;
    }

    /// A foe that stands still and outlasts anything.
    PlayerControl& AddTarget(float distance) {
        PlayerControl& target = AddClone(TypeCharacter::Enemy, distance);
        // Both must be set, since Lost is their difference and has to begin at 0. Floats near a
        // million lie 0.0625 apart, so sums of hits need a tolerance.
        target.currentHP = target.hp = 1e6f;
        Step(2);
        return target;
    }

    static float Lost(const PlayerControl& target) { return target.hp - target.currentHP; }
    static bool IsDark() { return Hub().screen->imgDark->IsActiveSelf(); }
    static bool ShowsBuff() { return Hub().uiGamePlay->effectBuff->IsActiveSelf(); }

    /// A skill that no button of the catalogue casts.
    void Teach(Skill skill) {
        taught = {std::move(skill)};
        // One level only, at index 0. With 100 here, one pass of a wave takes attackMagic from its
        // target.
        taught[0].dataLevel = {{{100}}};
        Hero().listSkillHero = taught;
    }

    std::vector<Skill> taught;
};

TEST_F(Aldric, EveryHitOfTheComboLandsOnceAndCarriesHimForwards) {
    Hero().typeItemDetail = TypeItemDetail::Legendary;
    for (const int sign : {1, -1}) {
        Hero().node().position.x = 0;
        Hero().FlipCharacter(sign < 0);
        PlayerControl& target = AddTarget(1.5f * sign);
        // All five presses come before the next frame, so the combo has to remember them.
        for (int press = 0; press < 5; ++press) Hero().NormalAttack();
        // Besides testing for the end, this puts the target back 1.5 units ahead of him at each
        // check, so neither his advance nor a push can make a later hit miss.
        const auto isOver = [&] {
            target.node().position.x = HeroX() + 1.5f * sign;
            return !Hero().isAttacking;
        };
        ASSERT_TRUE(AdvanceUntil(isOver, 5));
        EXPECT_NEAR(Lost(target), 5 * Hero().attack, 1);
        EXPECT_GT(HeroX() * sign, 0.2f);
        target.node().Destroy();
    }
}

// Presses run ahead of the clips, so an early hit may already push like a later one.
TEST_F(Aldric, AHeldAttackKeepsAnEnemyWithinReachOfTheWholeCombo) {
    Hero().isProtectByItem = true;
    for (const TypeItemDetail weapon : rarities) {
        Hero().typeItemDetail = weapon;
        Hero().node().position.x = -5;
        EnemyControl& enemy = Spawn(EnemyType::enemy1, 4, 80);
        const auto isNear = [&] { return enemy.node().position.x < HeroX() + 2.1f; };
        ASSERT_TRUE(AdvanceUntil(isNear, 5));

        Input::Press("Attack");
        const std::string& last = Hero().clips.atk[ComboHitsOf(weapon) - 1];
        ASSERT_TRUE(AdvanceUntil([&] { return Hero().CurrentAnimation() == last; }, 5));
        // Let go as the last clip begins, so that no second combo adds to the count.
        Input::Release("Attack");
        ASSERT_TRUE(AwaitRest());
        EXPECT_EQ(Hub().uiGamePlay->CountComboHit(), ComboHitsOf(weapon));
        ObjectPool::Recycle(enemy);
        Advance(3);
    }
}

TEST_F(Aldric, TheWaveFliesTheWayHeFacesAndPierces) {
    const PlayerControl& near = AddTarget(-3);
    const PlayerControl& far = AddTarget(-6);
    const PlayerControl& behind = AddTarget(3);
    Hero().FlipCharacter(true);
    Hero().UseSkill(wave);
    Advance(3);
    EXPECT_NEAR(Lost(near), Hero().attackMagic, 0.1f);
    EXPECT_NEAR(Lost(far), Hero().attackMagic, 0.1f);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(Hero().listObjectSkill[0]), 0);
}

TEST_F(Aldric, ALoopingWaveFiresInEveryPassUntilItsTimeIsUp) {
    const PlayerControl& target = AddTarget(5);
    // Passes start at 0, 1 and 2 clip lengths, the third before the 2.5 are up, which gives three
    // hits.
    Teach({.typeName = 1, .isLoop = true, .time = Hero().ani->ClipLength("skill1") * 2.5f});
    Hero().UseSkill(0);
    ASSERT_TRUE(AwaitRest());
    EXPECT_NEAR(Lost(target), 3 * Hero().attackMagic, 0.5f);
}

TEST_F(Aldric, TheRushPassesUnseenThroughAFoeAndStunsIt) {
    // Far enough from the wall for the whole rush.
    Hero().node().position.x = -2;
    const PlayerControl& target = AddTarget(4);
    Hero().UseSkill(rush);
    ASSERT_TRUE(AdvanceUntil([&] { return target.isShocked; }, 3));
    EXPECT_FALSE(Hero().ani->visible);
    EXPECT_TRUE(IsDark());
    ASSERT_TRUE(AwaitRest());
    EXPECT_GE(HeroX(), 5.99f);
    EXPECT_TRUE(Hero().ani->visible);
    EXPECT_FALSE(IsDark());
}

TEST_F(Aldric, TheFirstBuffToRunOutEndsBoth) {
    Teach({.typeName = 3});
    Hero().UseSkill(0);
    Advance(4);
    Hero().UseSkill(0);
    Advance(3.9f);
    EXPECT_EQ(started, (Clips{"skill3", "skill3"}));
    // Now 7.9 seconds after the first cast and 3.9 after the second: the bonus is still one half,
    // not two added up. By 8.1 the first buff has run out and takes the younger one with it.
    EXPECT_EQ(Hero().bonusAttack, Hero().attackStart / 2);
    EXPECT_TRUE(ShowsBuff());
    Advance(0.2f);
    EXPECT_EQ(Hero().bonusAttack, 0);
    EXPECT_FALSE(ShowsBuff());
}

TEST_F(Aldric, HeHealsByHisOwnSkillWhoeverThePlayerIs) {
    PlayerControl& opponent = AddOpponent({.hp = "1000"});
    const Skill& heal = opponent.listSkillHero[rekindle];
    Prefs::SetInt(heal.LevelKey(HeroType::Player1), 5);
    // The skill level was stored under Player1's key. The player now carries Player2's data, so a
    // heal that asked for the player's hero would read another level.
    Hero().dataHero = DataControl::Ins->FindHero(HeroType::Player2);
    opponent.currentHP = 100;
    Step(2);
    opponent.UseSkill(rekindle);
    // One percent of 1000 health is 10, so a value of 20 would lift him from 100 to 300. No frame
    // passes in between: the heal acts within the call.
    EXPECT_NEAR(opponent.currentHP, 100 + 10 * heal.dataLevel[5].attackPer[0], 1);
    EXPECT_TRUE(AwaitRest(opponent));
}

TEST_F(Aldric, TheRainStrikesAheadUnderADarkZoomedSky) {
    const PlayerControl& target = AddTarget(3);
    Hero().UseSkill(rain);
    ASSERT_TRUE(AdvanceUntil([&] { return Lost(target) > 0; }, 3));
    EXPECT_TRUE(IsDark());
    EXPECT_LT(Camera::Main()->fieldOfView, 43);
    ASSERT_TRUE(AwaitRest());
    EXPECT_EQ(started, (Clips{"skill5", "skill5End"}));
    Advance(2);
    EXPECT_FALSE(IsDark());
    EXPECT_EQ(Camera::Main()->fieldOfView, 43);
    EXPECT_EQ(ObjectPool::CountSpawned(Hero().listObjectSkill[1]), 0);
}

TEST_F(Aldric, AsTheOpponentHeLeavesTheScreenAlone) {
    PlayerControl& opponent = AddOpponent({}, -3);
    Step(2);
    opponent.UseSkill(rain);
    ASSERT_TRUE(AdvanceUntil([] { return Lost(Hero()) > 0; }, 3));
    EXPECT_FALSE(IsDark());
    EXPECT_EQ(Lost(opponent), 0);
}

TEST_F(Aldric, ACatchUndoesTheSkillThatItCutsShort) {
    Hero().UseSkill(rush);
    ASSERT_TRUE(AdvanceUntil([] { return HeroX() > 2; }, 3));
    Hero().Catch(1);
    const float caughtAt = HeroX();
    EXPECT_TRUE(Hero().ani->visible);
    EXPECT_FALSE(IsDark());
    EXPECT_FALSE(Hero().node().Find("Rush")->IsActive());
    Advance(1.5f);
    EXPECT_NEAR(HeroX(), caughtAt, 0.01f);

    Hero().UseSkill(rain);
    ASSERT_TRUE(AdvanceUntil(IsDark, 3));
    Hero().Catch(0.1f);
    EXPECT_FALSE(IsDark());
    Advance(4);
    // Neither skill2End nor skill5End is listed: a caught skill must not go on to its closing
    // clip.
    EXPECT_EQ(started, (Clips{"skill2", "skill5"}));
    EXPECT_FALSE(Hero().isSkill);
}

TEST_F(Aldric, ARestartInMidSkillLeavesNothingBehind) {
    Hero().UseSkill(rain);
    ASSERT_TRUE(AdvanceUntil([] { return Camera::Main()->fieldOfView < 42; }, 3));
    Restart();
    EXPECT_FALSE(IsDark());
    EXPECT_EQ(Camera::Main()->fieldOfView, 43);
    EXPECT_TRUE(Hero().IsSkillReady(rain));
}

}  // namespace
}  // namespace korvel
