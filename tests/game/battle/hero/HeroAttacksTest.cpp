/*
 * Checks what normal attacks and skills deal and when they may be used again. The tests set
 * weapon, perks and bonuses straight on a fighter, press the attack or cast a skill, and then read
 * the clips that started, the attack value or the finished DamageAttack. Perks and bonuses have to
 * be set before the press or cast they should affect.
 */
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/core/DataControl.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using enum TypeItemDetail;

class HeroAttacks : public HeroTest {
protected:
    // No time passes between the presses, so those after the first arrive during a running blow
    // and have to be queued.
    static void PressTimes(PlayerControl& hero, int presses) {
        for (int press = 0; press < presses; ++press) hero.NormalAttack();
    }

    static float ComboStep(int hit) {
        return 1 + Hero().dataHero->normalAttacks[hit].attPerMin / 100;
    }
};

TEST_F(HeroAttacks, TheComboIsAsLongAsThePressesAndTheWeaponAllow) {
    StartAlone();
    // The weapon caps the combo at 3, 4 or 5 blows; the last two rows press fewer times than the
    // cap.
    const struct {
        TypeItemDetail weapon;
        int presses;
        size_t hits;
    } cases[] = {{Normal, 9, 3}, {Rare, 9, 4}, {Legendary, 9, 5}, {Legendary, 2, 2}, {Rare, 1, 1}};
    for (const auto& [weapon, presses, hits] : cases) {
        started.clear();
        Hero().typeItemDetail = weapon;
        PressTimes(Hero(), presses);
        ASSERT_TRUE(AwaitRest());
        const auto& all = Hero().clips.atk;
        EXPECT_EQ(started, Clips(all.begin(), all.begin() + hits)) << presses;
    }
}

TEST_F(HeroAttacks, AHitTakesItsStepItsPerksAndItsCriticalBonus) {
    StartAlone();
    PlayerControl& hero = Hero();
    hero.typeItemDetail = Legendary;
    hero.attackStart = 100;
    hero.bonusAttack = 7;
    hero.perks = {.usingFixedDamage = true, .usingEffect = WeaponEffect::strongHits};
    // Four plain presses come first, so that the one with the critical values set takes the fifth
    // step, index 4.
    PressTimes(hero, 4);
    hero.critRate = 100;
    hero.critHit = 50;
    hero.NormalAttack();

    const DamageAttack hit = hero.GetDamageAttack(0);
    // The two perks together give 1.32 and a critHit of 50 gives 1.5. The bonus of 7 is added
    // last, so nothing multiplies it: with a step of 1 the hit would be 100 * 1.32 * 1.5 + 7 =
    // 205.
    EXPECT_NEAR(hit.damage, 100 * ComboStep(4) * 1.32f * 1.5f + 7, 0.01f);
    EXPECT_TRUE(hit.isCrit && hit.isPushBack && hit.canHurt);
}

TEST_F(HeroAttacks, ComputerDrivenHeroesDealAShareOfThePlayersComboSteps) {
    StartAlone();
    PlayerControl& opponent = AddOpponent({.damage = "200"});
    PlayerControl& clone = AddClone(TypeCharacter::Actor);
    Step(2);
    HeroInfo otherHero = *opponent.dataHero;
    // A step of 900 would multiply the attack by 10, so the opponent's result would give it away
    // if its own table were used instead of the player's.
    otherHero.normalAttacks[2].attPerMin = 900;
    opponent.dataHero = &otherHero;

    PressTimes(opponent, 3);
    PressTimes(clone, 3);
    EXPECT_FLOAT_EQ(opponent.attack, 200 * ComboStep(2) * 0.35f);
    // The clone is halved twice: it starts with half the player's attack, and its step then counts
    // for half.
    EXPECT_FLOAT_EQ(clone.attack, Hero().attackStart / 2 * ComboStep(2) * 0.5f);
    EXPECT_FALSE(opponent.isDamagePush);
    EXPECT_TRUE(clone.isDamagePush);
}

TEST_F(HeroAttacks, ASkillHitsByItsLevelAndIgnoresTheAttackBonus) {
    StartAlone();
    const Skill& skill = Hero().listSkillHero[0];
    Prefs::SetInt(skill.LevelKey(HeroType::Player1), 3);
    Hero().perks.usingPowerFull = true;
    Hero().bonusAttack = 1000;
    // Index 4 is beyond the skills the hero can cast, and the call is ignored.
    Hero().UseSkill(4);
    EXPECT_FALSE(Hero().isSkill);

    Hero().UseSkill(0);
    // The saved level 3 picks dataLevel[3], and usingPowerFull adds a fifth. The bonus of 1000
    // must leave no trace.
    EXPECT_NEAR(Hero().GetDamageAttack(0).damage,
                Hero().attackStart * skill.dataLevel[3].attackPer[0] / 100 * 1.2f, 0.01f);
}

TEST_F(HeroAttacks, EveryCutOfACoolDownCountsFromItsFullLength) {
    StartAlone();
    Hero().perks = {
        .usingTimeControl = true, .usingEffect = WeaponEffect::quickSkills, .coolDownForge = 30};
    Hero().UseSkill(0);
    const float cast = Time::Now();
    AwaitRest();
    // Tries the skill again and again; a refused cast leaves isSkill false. The first cast must
    // have ended before this, or its own flag would stop the wait at once.
    AdvanceUntil([] { return Hero().UseSkill(0), Hero().isSkill; }, 20);
    // The cuts add up: 1 - 0.30 - 0.10 - 0.15 = 0.45. Applied one after another they would leave
    // 0.7 * 0.9 * 0.85, about 0.54.
    EXPECT_NEAR(Time::Now() - cast, Hero().listSkillHero[0].timeCoolDown * 0.45f, 0.04f);
}

TEST_F(HeroAttacks, TheOpponentHasClocksOfItsOwn) {
    StartAlone();
    PlayerControl& opponent = AddOpponent({});
    Step(2);
    opponent.UseSkill(0);
    EXPECT_FALSE(opponent.IsSkillReady(0));
    EXPECT_TRUE(Hero().IsSkillReady(0));

    Hero().UseSkill(0);
    // Resetting one fighter's cool-downs must not free the other's skill.
    opponent.ResetCooldownSkill();
    EXPECT_TRUE(opponent.IsSkillReady(0));
    EXPECT_FALSE(Hero().IsSkillReady(0));
}

}  // namespace
}  // namespace korvel
